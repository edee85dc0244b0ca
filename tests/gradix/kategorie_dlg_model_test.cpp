// The models of the category editors of the material dialog: the category
// choice, the prefix of the over- and undersize category, the category of
// the intermediate sieves, the general sieve requirement and the composition
// choice.
#include "gradix/kategorie_dlg_model.h"

#include <gtest/gtest.h>

#include "common/record_string.h"
#include "gradix/allg_siebanforderung_model.h"
#include "gradix/comboauswahl_model.h"
#include "gradix/kategorie_listen.h"
#include "gradix/kategorie_listen_dlg_model.h"

namespace {

using Liste = std::vector<std::string>;

const std::map<std::string, std::string> kGruppenNamen = {{"gg", "grobe Gesteinsk\xF6rnung"}, {"fg", "feine"}};

// --- Category choice -----------------------------------------------------------

struct Kategoriewahl : ::testing::Test {
  CKategorieDlgModel Model(const char* eigenschaft, std::string_view wert = {}) {
    CKategorieDlgModel model(zeilen, kGruppenNamen);
    model.eigenschaft = eigenschaft;
    model.vorschriftId = "0002";
    model.LoadFrom(wert);
    return model;
  }
  std::string Store(const CKategorieDlgModel& model) {
    std::string wert = "alt", fehler;
    EXPECT_TRUE(model.StoreTo(wert, fehler)) << fehler;
    return wert;
  }

  Liste zeilen = {
      "#soll_x\xBF[A|]\xBF[|LE_5]",
      "#soll_p!gg\xBF[C<t>XXX<n>|GE_YYY][D|LE_2]\xBF[|LE_ZZZ]",
      "#soll_p!fg\xBF[F|LE_9]\xBF",
      "#ist_p!gg#0002\xBF[D|LE_2][C<t>5<n>|GE_5]",
      "#soll_grobeorgbestandteile!fg\xBF[m<t>LPC<n>0.25|LE_0.25]\xBF",
      "#soll_bruchflaechigkeit\xBF[C<t>90/1<n>|-|GE_90|LE_1]\xBF[|- GE_XXX LE_YYY]",
  };
};

TEST_F(Kategoriewahl, ASingleLineWithoutGroups) {
  CKategorieDlgModel model = Model("x");
  EXPECT_FALSE(model.HasGruppen());
  ASSERT_EQ(model.Gruppen().size(), 1u);
  EXPECT_EQ(model.Gruppen()[0].code, "");
  EXPECT_EQ(model.Kategorien(), (Liste{"|", "A|"}));
  EXPECT_EQ(model.Anforderungen(), (Liste{"", "|LE_5"}));
  EXPECT_EQ(model.Kategorie(), -1);
  EXPECT_EQ(model.Titel(), "Kategorie oder Anforderung ausw\xE4hlen");

  model.ChooseAnforderung(1);
  EXPECT_EQ(Store(model), "|1||LE_5||[@@@@LE_5]");
  // Nothing beyond the first entries: no requirement.
  model.ChooseKategorie(0);
  EXPECT_EQ(model.Anforderung(), -1) << "a choice in one list clears the other";
  EXPECT_EQ(Store(model), "");
  model.nurIstwert = true;
  EXPECT_EQ(Store(model), "||NURERMITTELN|NURERMITTELN|");
}

TEST_F(Kategoriewahl, GroupsPlaceholdersAndTheRecordShownAgain) {
  CKategorieDlgModel model = Model("p");
  model.bezeichnung = "Kornformkennzahl";
  EXPECT_EQ(model.Titel(), "Kategorie oder Anforderung ausw\xE4hlen f\xFCr   \"Kornformkennzahl\"");
  ASSERT_TRUE(model.HasGruppen());
  EXPECT_EQ(model.Gruppen()[0].text, "gg    grobe Gesteinsk\xF6rnung");
  EXPECT_EQ(model.Kategorien(), (Liste{"|", "C<t>XXX<n>|GE_YYY", "D|LE_2"}));
  model.ChooseGruppe(1);
  EXPECT_EQ(model.Kategorien(), (Liste{"|", "F|LE_9"}));
  model.ChooseGruppe(0);

  model.ChooseKategorie(1);
  EXPECT_TRUE(model.PlatzhalterOffen(0));
  EXPECT_TRUE(model.PlatzhalterOffen(1));
  EXPECT_FALSE(model.PlatzhalterOffen(2));
  model.werte = {"10", "", ""};
  std::string wert = "alt", fehler;
  EXPECT_FALSE(model.StoreTo(wert, fehler));
  EXPECT_EQ(fehler, "F\xFCr mind. einen der Platzhalter XXX, YYY und ZZZ fehlt noch eine Wertangabe!");
  EXPECT_EQ(wert, "alt");
  model.werte.yyy = "20";
  wert = Store(model);
  EXPECT_EQ(wert, "gg|0|C<t>10<n>|GE_20|[D@LE_2][C<t>5<n>@GE_5]|[10@20@@C<t>XXX<n>@GE_YYY]");

  // Opened again: the group, the entry it was made from and its values.
  CKategorieDlgModel wieder = Model("p", wert);
  EXPECT_EQ(wieder.Gruppe(), 0);
  EXPECT_EQ(wieder.Kategorie(), 1);
  EXPECT_EQ(wieder.Anforderung(), -1);
  EXPECT_EQ(wieder.werte.xxx, "10");
  EXPECT_EQ(wieder.werte.yyy, "20");
  EXPECT_EQ(Store(wieder), wert);

  // A requirement of the second group, a placeholder at its very end.
  wieder.ChooseAnforderung(1);
  EXPECT_TRUE(wieder.PlatzhalterOffen(2));
  wieder.werte.zzz = "3|]";
  EXPECT_EQ(Store(wieder), "gg|1||LE_3;)||[10@20@3;)@@LE_ZZZ]") << "typed text cannot break the record";
  EXPECT_TRUE(Model("p", "||NURERMITTELN|NURERMITTELN|").nurIstwert);
  CKategorieDlgModel fg = Model("p", "fg|0|F|LE_9||[@@@F@LE_9]");
  EXPECT_EQ(fg.Gruppe(), 1);
  EXPECT_EQ(fg.Kategorie(), 1);
}

TEST_F(Kategoriewahl, FixedEntriesOfSomeProperties) {
  CKategorieDlgModel organisch = Model("grobeorgbestandteile");
  EXPECT_EQ(organisch.Kategorien(),
            (Liste{"|", "m<t>LPC<n>0.10|*** augenscheinlich ***", "m<t>LPC<n>0.25|*** augenscheinlich ***",
                   "m<t>LPC<n>0.50|*** augenscheinlich ***", "m<t>LPC<n>0.25|LE_0.25"}));
  EXPECT_EQ(organisch.Anforderungen(), (Liste{"", "0.00|*** augenscheinlich ***"}));

  // Crushed surfaces: the three criterion parts in the layout the judging reads.
  CKategorieDlgModel bruch = Model("bruchflaechigkeit");
  EXPECT_EQ(bruch.Kategorien(), (Liste{"|",
                                       "C<t>100/0<n>|*** ohne Pr\xFC"
                                       "fung ***",
                                       "C<t>90/1<n>|- GE_90 LE_1"}));
  EXPECT_EQ(bruch.Anforderungen(), (Liste{"", "|- GE_XXX LE_YYY"}));
  bruch.ChooseKategorie(2);
  EXPECT_EQ(GetField(Store(bruch), '|', 3), "- GE_90 LE_1");
}

// --- Prefix of the over- and undersize category ---------------------------------------

TEST(KategorieUeberUnter, PrefixesOfTheFileAndTheValue) {
  const Liste praefixe =
      ParseUnterUeberPraefixe("Kommentar\r\nSTART\r\n[A]\r\nx\r\n[]\r\n[B<t>1<n>]\r\nSTOPP\r\n[C]\r\n");
  CKategorieUeberUnterDlgModel model(praefixe);
  EXPECT_EQ(model.Eintraege(), (Liste{"", "A", "B<t>1<n>"}));
  model.LoadFrom("a|85/20");
  EXPECT_EQ(model.auswahl, 1) << "letter case ignored";
  model.auswahl = 2;
  std::string wert;
  ASSERT_TRUE(model.StoreTo(wert));
  EXPECT_EQ(wert, "B<t>1<n>|85/20");
  model.auswahl = 0;
  ASSERT_TRUE(model.StoreTo(wert));
  EXPECT_EQ(wert, "|85/20") << "the prefix cleared";
  model.auswahl = -1;
  wert = "alt";
  EXPECT_FALSE(model.StoreTo(wert)) << "no choice: the dialog stays open";
  EXPECT_EQ(wert, "alt");
  EXPECT_EQ(CKategorieUeberUnterDlgModel(ParseUnterUeberPraefixe("[A]\r\n")).Eintraege(), Liste{""});
}

// --- Category of the intermediate sieves ------------------------------------------------

TEST(ZwSiebeKategorie, ChoiceAndValue) {
  CZwSiebeKategorieDlgModel model(ParseZwischensiebKategorien("START\n[G<t>T15<n>]\n[G<t>25/15<n>]\n"));
  EXPECT_EQ(model.Eintraege(), (Liste{"", "G<t>T15<n>", "G<t>25/15<n>"}));
  struct {
    const char* wert;
    int auswahl;
  } faelle[] = {{"", -1}, {"g<t>25/15<n>", 2}, {"G<t>T17,5<n>", -1}};
  for (const auto& f : faelle) {
    model.LoadFrom(f.wert);
    EXPECT_EQ(model.auswahl, f.auswahl) << f.wert;
    std::string wert = "alt";
    model.StoreTo(wert);
    EXPECT_EQ(wert, f.auswahl < 0 ? "" : model.Eintraege()[static_cast<size_t>(f.auswahl)]) << f.wert;
  }
}

// --- General sieve requirement ------------------------------------------------------------

CAllgSiebanforderungModel Sieb(std::string_view wert, bool mdv = false, bool differenz = false) {
  CAllgSiebanforderungModel model;
  model.siebturm = "0.063 1 2 4 8 11.2 16 22.4 31.5";
  model.zwischensiebMdv = mdv;
  model.siebdifferenz = differenz;
  model.LoadFrom(wert);
  return model;
}

int Index(const CAllgSiebanforderungModel& model, const char* sieb) {
  for (size_t i = 0; i < model.Siebe().size(); ++i)
    if (model.Siebe()[i] == sieb) return static_cast<int>(i);
  return -1;
}

TEST(AllgSiebanforderung, AnEmptyCellAndTheMessagesOfOk) {
  CAllgSiebanforderungModel model = Sieb("");
  EXPECT_EQ(model.Siebe().front(), "");
  EXPECT_EQ(model.Siebe().size(), 10u);
  EXPECT_EQ(model.sieb, -1);
  EXPECT_EQ(CAllgSiebanforderungModel::Operatoren()[static_cast<size_t>(model.op)], "<");
  EXPECT_FALSE(model.WertLinksOffen());
  EXPECT_FALSE(model.druckGeoSeite || model.druckGrafik || model.keineAnforderung);
  EXPECT_TRUE(Sieb("", true).druckGeoSeite) << "Zwischensieb MDV: always on the geometry page";

  std::string wert = "alt", fehler;
  EXPECT_FALSE(model.StoreTo(wert, fehler));
  EXPECT_EQ(fehler, "Bitte noch Sieb ausw\xE4hlen!");
  model.keineAnforderung = true;
  ASSERT_TRUE(model.StoreTo(wert, fehler));
  EXPECT_EQ(wert, "0||||LT||0|0");

  CAllgSiebanforderungModel differenz = Sieb("", false, true);
  for (const char* zweites : {"8", "4"}) {
    differenz.sieb = Index(differenz, "8");
    differenz.sieb2 = Index(differenz, zweites);
    EXPECT_FALSE(differenz.StoreTo(wert, fehler)) << zweites;
    EXPECT_EQ(fehler,
              "Das zweite Sieb muss 'gr\xF6\xDF"
              "er' sein als das erste!");
  }
  differenz.keineAnforderung = true;
  EXPECT_TRUE(differenz.StoreTo(wert, fehler)) << "not checked without a requirement";
}

TEST(AllgSiebanforderung, RecordsOfTheOperators) {
  struct {
    const char* name;
    const char* sieb;
    const char* op;
    const char *links, *rechts;
    const char* record;
  } faelle[] = {
      {"range", "4", "-", "40", "60", "1|4||40|SP|60|0|1"},
      {"at most", "8", "<=", "40", "85", "1|8|||LE|85|0|1"},
      {"blank operator", "2", " ", "", "5", "1|2||||5|0|1"},
      {"typed separators", "2", "-", "4|0", "6\xBF]", "1|2||4;0|SP|6 )|0|1"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    CAllgSiebanforderungModel model = Sieb("");
    model.sieb = Index(model, f.sieb);
    for (size_t i = 0; i < CAllgSiebanforderungModel::Operatoren().size(); ++i)
      if (CAllgSiebanforderungModel::Operatoren()[i] == f.op) model.ChooseOperator(static_cast<int>(i));
    model.wertLinks = f.links;
    model.wertRechts = f.rechts;
    model.druckGrafik = true;
    std::string wert, fehler;
    ASSERT_TRUE(model.StoreTo(wert, fehler)) << fehler;
    EXPECT_EQ(wert, f.record);
  }
  // Reopened: the range with its values; another operator empties the left one.
  CAllgSiebanforderungModel model = Sieb("1|4||40|SP|60|1|0");
  EXPECT_EQ(model.Siebe()[static_cast<size_t>(model.sieb)], "4");
  EXPECT_EQ(model.wertLinks, "40");
  EXPECT_TRUE(model.WertLinksOffen());
  EXPECT_TRUE(model.druckGeoSeite);
  model.ChooseOperator(1);
  EXPECT_EQ(model.wertLinks, "");
  // A sieve the tower does not hold and an unknown operator.
  CAllgSiebanforderungModel fremd = Sieb("1|5.6||x|QQ|3|0|0");
  EXPECT_EQ(fremd.sieb, -1);
  EXPECT_EQ(fremd.op, 0);
  EXPECT_EQ(fremd.wertLinks, "");
}

// --- Composition choice ----------------------------------------------------------------------

CComboauswahlModel Zusammensetzung(std::string_view wert) {
  CComboauswahlModel model;
  model.schluessel = kZusammensetzungSchluessel;
  model.vorschriftId = "0005";
  model.LoadFrom(wert);
  return model;
}

TEST(Comboauswahl, SetsAndTheirValues) {
  struct {
    const char* wert;
    int typ;
  } faelle[] = {{"", -1},
                {"||RC_BAUSTOFFE|RC_BAUSTOFFE", 1},
                {"||HMVA|HMVA", 2},
                {"||RdErl_MWV_MU_2005_LSA|RdErl_MWV_MU_2005_LSA", 3},
                {"{||ARS_2016_06|ARS_2016_06}{|0|Rc<t>90<n>|GE_90||}", 4},
                {"||RC_BAUSTOFFE|RC_BAUSTOFFE{ARS_2016_06}", 1}};
  for (const auto& f : faelle) EXPECT_EQ(Zusammensetzung(f.wert).typ, f.typ) << f.wert;

  CComboauswahlModel model = Zusammensetzung("||HMVA|HMVA");
  EXPECT_EQ(model.Typen().size(), 5u);
  EXPECT_FALSE(model.ZeilenOffen());
  model.typ = 1;
  std::string wert;
  model.StoreTo(wert);
  EXPECT_EQ(wert, "||RC_BAUSTOFFE|RC_BAUSTOFFE");
  model.typ = 0;
  model.StoreTo(wert);
  EXPECT_EQ(wert, "");

  CComboauswahlModel andere;
  andere.schluessel = "ANDERS";
  andere.LoadFrom("||HMVA|HMVA");
  EXPECT_EQ(andere.Typen(), Liste{""});
  EXPECT_EQ(andere.typ, -1);
}

TEST(Comboauswahl, TheConstituentRowsOfTheFourthSet) {
  CComboauswahlModel model = Zusammensetzung("");
  model.typ = CComboauswahlModel::kArs;
  EXPECT_TRUE(model.ZeilenOffen());
  model.SetZeilenWert(4, "|0|Rb<t>10<n>|LE_10||");
  EXPECT_EQ(model.Kategorie(4), "Rb<t>10<n>");
  std::string wert;
  model.StoreTo(wert);
  EXPECT_EQ(wert, "{||ARS_2016_06|ARS_2016_06}{}{}{}{}{|0|Rb<t>10<n>|LE_10||}");
  EXPECT_EQ(CComboauswahlModel::Bestandteile()[4].eigenschaft, std::string("rc_kat_bk"));

  // Another set replaces the whole value, rows and all.
  CComboauswahlModel wieder = Zusammensetzung(wert);
  EXPECT_EQ(wieder.Kategorie(4), "Rb<t>10<n>");
  wieder.typ = 1;
  wieder.StoreTo(wert);
  EXPECT_EQ(wert, "||RC_BAUSTOFFE|RC_BAUSTOFFE");
}

}  // namespace
