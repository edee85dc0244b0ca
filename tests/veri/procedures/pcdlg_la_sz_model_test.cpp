#include "veri/procedures/pcdlg_la_sz_model.h"

#include <gtest/gtest.h>

#include <map>

#include "common/record_string.h"
#include "veri/dialogs/ergebnis_record.h"
#include "veri/specs/material.h"
#include "veri/specs/pruefkriterium.h"

namespace {

// The heat-stress and sunburn dialog of a criterion on a material of two
// specifications; requirements for the main and the partner criterion are
// set per test.
class LaSzModel : public ::testing::Test {
 protected:
  void SetUp() override {
    material.SetValue("GESTEINSKOERNUNG_AUSDRUCK", "8/11 Splitt");
    vorschriften = {{"V1", "TL V1", "EN V1", "Asphalt", ""}, {"V2", "TL V2", "EN V2", "Beton", ""}};
  }

  C_PCDlg_la_szModel& Open(int id, const std::string& ergebnis = "") {
    model = std::make_unique<C_PCDlg_la_szModel>(id, id - 1);
    model->pruefkriteriumZeile = FormatPruefkriteriumZeile(FindPruefkriterium(id));
    model->ergebnis = ergebnis;
    model->material = &material;
    model->vorschriften = &vorschriften;
    model->Load();
    return *model;
  }

  void Anforderung(const std::string& vorschrift, int id, const std::string& text) {
    material.SetAnforderung(vorschrift, FindPruefkriterium(id).code, text);
  }

  void Werte(std::map<int, const char*> werte) {
    for (const auto& [i, wert] : werte) model->einzelwerte[static_cast<size_t>(i)] = wert;
    model->Recalculate();
  }

  CMaterial material;
  VorschriftListe vorschriften;
  std::unique_ptr<C_PCDlg_la_szModel> model;
};

TEST_F(LaSzModel, LaModeChangeOfStrength) {
  struct Fall {
    int id;
    const char *oben, *zweite, *dritte;
    const char *mittelOben, *aenderung;
  };
  const Fall faelle[] = {
      {17, "2,46", "24", "18", "2.5", "6"},                                     // LA2 - LA1
      {19, "", "24", "18", "", "33"},                                           // (LA1 - LA0) / LA0 * 100 = 33.33
      {27, "1", "24,4", "18", "1.0", "33"},                                     // 24 and 18 as whole numbers
      {17, "", "24", "0", "", ""},                                              // no LA0: no change
      {19, "", "24", "", "", ""},           {17, "x", "24", "18", "0.0", "6"},  // not a number: 0
  };
  for (const Fall& fall : faelle) {
    Open(fall.id);
    ASSERT_TRUE(model->laModus);
    Werte({{0, fall.oben}, {3, fall.zweite}, {6, fall.dritte}});
    EXPECT_EQ(model->mittelwerte[0], fall.mittelOben) << fall.id << " " << fall.oben;
    EXPECT_EQ(model->aenderung, fall.aenderung) << fall.id << " " << fall.zweite << "/" << fall.dritte;
  }
}

TEST_F(LaSzModel, LaModeRecordWritesDashesForTheUnusedValuesAndFlagsRealData) {
  Open(17);
  model->pruefdatum = "06.2024";
  model->pruefkoernung = "8/11";
  Werte({{3, "24"}, {6, "18"}});
  model->BuildRecord();
  // No upper value: it stays empty, and the record has no result.
  EXPECT_EQ(model->einzelwerte[0], "");
  EXPECT_EQ(model->ergebnis,
            "[0][8/11 Splitt{{ERGAENZENDE_BEZ}}|06.2024|8/11| - - 24 - - 18 - -  24 18][6][]"
            "[{{SOLL}}|{{IST}}|{{ERFUELLT}}]");

  model->einzelwerte[0] = "2,5";  // confirmed with Enter: OK takes it in
  model->BuildRecord();
  EXPECT_EQ(model->ergebnis,
            "[1][8/11 Splitt{{ERGAENZENDE_BEZ}}|06.2024|8/11|2.5 - - 24 - - 18 - - 2.5 24 18][6][]"
            "[{{SOLL}}|{{IST}}|{{ERFUELLT}}]");

  // Read back: the same values; the dashes stay in the unused fields.
  C_PCDlg_la_szModel wieder(17, 16);
  wieder.pruefkriteriumZeile = model->pruefkriteriumZeile;
  wieder.ergebnis = model->ergebnis;
  wieder.Load();
  EXPECT_EQ(wieder.einzelwerte, (std::array<std::string, 9>{"2.5", "-", "-", "24", "-", "-", "18", "-", "-"}));
  EXPECT_EQ(wieder.aenderung, "6");
  EXPECT_EQ(wieder.pruefdatum, "06.2024");
}

TEST_F(LaSzModel, SzModeMeansOfTheValuesEntered) {
  Open(22);
  ASSERT_FALSE(model->laModus);
  // Empty values stay empty; a row of two values is their mean.
  Werte({{0, "1,2"}, {1, "1.4"}, {3, "30"}, {4, "30"}, {6, "25"}, {7, "26"}, {8, "27"}});
  EXPECT_EQ(model->einzelwerte,
            (std::array<std::string, 9>{"1.2", "1.4", "", "30.00", "30.00", "", "25.00", "26.00", "27.00"}));
  EXPECT_EQ(model->mittelwerte, (std::array<std::string, 3>{"1.3", "30.0", "26.0"}));
  EXPECT_EQ(model->aenderung, "4.0");

  // A row of zeros has no mean, and so there is no change.
  Werte({{6, "0"}, {7, "0"}, {8, ""}});
  EXPECT_EQ(model->mittelwerte[2], "");
  EXPECT_EQ(model->aenderung, "");

  // Group 0 follows the upper row only.
  Werte({{0, ""}, {1, ""}, {6, "25"}});
  model->BuildRecord();
  EXPECT_EQ(GetErgebnisGruppe(model->ergebnis, 0), "0");
  EXPECT_EQ(GetErgebnisGruppe(model->ergebnis, 2), "17.5");  // 30.0 - (25 + 0) / 2
  EXPECT_EQ(GetErgebnisFeld(model->ergebnis, 1, 3), "   30.00 30.00  25.00 0.00   30.0 12.5");
}

TEST_F(LaSzModel, EveryItemCarriesThePartnerVerdictOfItsOwnSpecification) {
  Anforderung("V1", 17, "m|1|V1|LE_10||");
  Anforderung("V2", 17, "m|1|V2|LE_5||");
  Anforderung("V1", 16, "p|1|P1|LE_1||");
  Anforderung("V2", 16, "p|1|P2|LE_5||");
  Open(17);
  Werte({{0, "2.5"}, {3, "24"}, {6, "18"}});
  model->BuildRecord();
  const std::string& text = model->ergebnisAusgewertet;
  const std::string v1 = GetEnclosedText(text, "<\xBF<", ">\xBF>", 0);
  const std::string v2 = GetEnclosedText(text, "<\xBF<", ">\xBF>", 1);
  EXPECT_EQ(GetField(v1, '\xBF', 0), "V1");
  EXPECT_EQ(GetField(v2, '\xBF', 0), "V2");
  EXPECT_EQ(GetEnclosedText(text, "<\xBF<", ">\xBF>", 2), "");
  // The record's five groups filled per specification, then the partner's.
  EXPECT_EQ(GetEnclosed(v1, '[', ']', 5), "P1||nein");
  EXPECT_EQ(GetEnclosed(v2, '[', ']', 5), "P2||ja");
  EXPECT_NE(GetEnclosed(v1, '[', ']', 4).find("|ja"), std::string::npos) << v1;
  EXPECT_NE(GetEnclosed(v2, '[', ']', 4).find("|nein"), std::string::npos) << v2;
  EXPECT_EQ(model->erfuelltStatus, "2");
}

TEST_F(LaSzModel, OutcomeCodeTakesThePartnersWhenItFailsOrTheMainHasNone) {
  struct Fall {
    const char *haupt, *partner;  // criteria of V1 (empty: no requirement)
    const char* status;
  };
  const Fall faelle[] = {
      {"LE_10", "LE_5", "1"},  // both met
      {"LE_10", "LE_1", "2"},  // partner not met
      {"LE_5", "LE_5", "2"},   // main not met
      {"", "LE_5", "1"},       // no main requirement: the partner's
      {"", "", "9"},
  };
  for (const Fall& fall : faelle) {
    material = CMaterial();
    if (*fall.haupt) Anforderung("V1", 17, std::string("m|1|V1|") + fall.haupt + "||");
    if (*fall.partner) Anforderung("V1", 16, std::string("p|1|P1|") + fall.partner + "||");
    Open(17);
    Werte({{0, "2.5"}, {3, "24"}, {6, "18"}});
    model->BuildRecord();
    EXPECT_EQ(model->erfuelltStatus, fall.status) << fall.haupt << " " << fall.partner;
  }
}

TEST_F(LaSzModel, WithoutPartnerRequirementsTheGroupIsEmpty) {
  Anforderung("V1", 17, "m|1|V1|LE_10||");
  Open(17);
  Werte({{0, "2.5"}, {3, "24"}, {6, "18"}});
  model->BuildRecord();
  const std::string v1 = GetEnclosedText(model->ergebnisAusgewertet, "<\xBF<", ">\xBF>", 0);
  EXPECT_EQ(v1.substr(v1.size() - 2), "[]");
}

// A starter that types the inputs into the sheet and confirms or cancels.
BlattStarter Tippe(std::map<int, std::string> eingaben, bool ok = true) {
  return [eingaben, ok](CPCBerDlgModel& blatt) {
    for (const auto& [id, text] : eingaben) blatt.SetZelle(id, text);
    return ok;
  };
}

TEST_F(LaSzModel, RowSheetsInLaMode) {
  Open(17);
  EXPECT_EQ(model->ComputeZeile(0, Tippe({{1147, "2000"}, {1145, "1950"}, {1410, "99"}})), BlattAufruf::Bestaetigt);
  EXPECT_EQ(model->berechnungen[0], "[2000.0;1950.0;]") << "one row in LA mode";
  EXPECT_EQ(model->einzelwerte[0], "2.5");

  EXPECT_EQ(model->ComputeZeile(1, Tippe({{1033, "5000"}, {1034, "3800"}})), BlattAufruf::Bestaetigt);
  EXPECT_EQ(model->ComputeZeile(2, Tippe({{1033, "5000"}, {1034, "4100"}})), BlattAufruf::Bestaetigt);
  EXPECT_EQ(model->berechnungen[1], "[5000.0;3800.0]");
  EXPECT_EQ(model->einzelwerte[3], "24");
  EXPECT_EQ(model->einzelwerte[6], "18");
  EXPECT_EQ(model->aenderung, "6");

  // Cancel changes nothing; OK without a result gives back only the readings.
  EXPECT_EQ(model->ComputeZeile(1, Tippe({{1033, "1"}, {1034, "1"}}, false)), BlattAufruf::Abgebrochen);
  EXPECT_EQ(model->ComputeZeile(2, Tippe({{1034, ""}})), BlattAufruf::Bestaetigt);
  EXPECT_EQ(model->berechnungen[1], "[5000.0;3800.0]");
  EXPECT_EQ(model->berechnungen[2], "[5000.0;]");
  EXPECT_EQ(model->einzelwerte[6], "18");
  EXPECT_EQ(model->ComputeZeile(0, Tippe({{1145, ""}})), BlattAufruf::Bestaetigt);
  EXPECT_EQ(model->berechnungen[0], "[2000.0;;]");
  EXPECT_EQ(model->einzelwerte[0], "2.5");
}

TEST_F(LaSzModel, RowSheetsInSzMode) {
  Open(24);
  EXPECT_EQ(
      model->ComputeZeile(
          0, Tippe({{1147, "2000"}, {1145, "1950"}, {1410, "2000"}, {1411, "1960"}, {1430, "2000"}, {1431, "1940"}})),
      BlattAufruf::Bestaetigt);
  EXPECT_EQ(model->berechnungen[0], "[2000.0;1950.0;2000.0;1960.0;2000.0;1940.0;]");
  EXPECT_EQ(model->einzelwerte[0], "2.5");
  EXPECT_EQ(model->einzelwerte[1], "2.0");
  EXPECT_EQ(model->einzelwerte[2], "3.0");
  EXPECT_EQ(model->mittelwerte[0], "2.5");

  // The impact sheet's three trial values, also when empty.
  const std::map<int, std::string> versuch1 = {{1006, "100"}, {1007, "200"}, {1008, "300"},
                                               {1009, "200"}, {1010, "100"}, {1034, "100"}};
  model->einzelwerte[4] = "20.00";
  EXPECT_EQ(model->ComputeZeile(1, Tippe(versuch1)), BlattAufruf::Bestaetigt);
  EXPECT_EQ(model->einzelwerte[3], "46.00");
  EXPECT_EQ(model->einzelwerte[4], "");
  EXPECT_EQ(model->mittelwerte[1], "46.0");
  EXPECT_EQ(GetField(GetEnclosed(model->berechnungen[1], '[', ']', 1), ';', 0), "100.0");

  EXPECT_EQ(model->ComputeZeile(2, Tippe(versuch1, false)), BlattAufruf::Abgebrochen);
  EXPECT_EQ(model->berechnungen[2], "");
  EXPECT_EQ(model->einzelwerte[6], "");
}

TEST_F(LaSzModel, CaptionsFollowTheCriterion) {
  Open(24);
  EXPECT_STREQ(model->Beschriftungen().festigkeit,
               "Zunahme des Schlagzertr\xFCmmerungswertes nach Kochen (SB<t>SZ<n>)");
  EXPECT_STREQ(model->Beschriftungen().zeile2, "SZ<t>1");
  EXPECT_TRUE(model->IsWertAktiv(1)) << "three values per row in SZ mode";
  Open(27);
  EXPECT_STREQ(model->Beschriftungen().formel, "S<t>LA35/45<n> = ((LA<t>1<n> - LA<t>0<n>) / LA<t>0<n>) * 100");
  EXPECT_TRUE(model->IsWertAktiv(3));
  EXPECT_FALSE(model->IsWertAktiv(4));
}

TEST(FormatLaSzWert, SeparatorsAndEmptyTexts) {
  EXPECT_EQ(FormatLaSzWert("12,34", 1), "12.3");
  EXPECT_EQ(FormatLaSzWert("12;35", 1), "12.4");
  EXPECT_EQ(FormatLaSzWert("12:3", 2), "12.30");
  EXPECT_EQ(FormatLaSzWert("abc", 2), "0.00");
  EXPECT_EQ(FormatLaSzWert("", 2), "");
  EXPECT_EQ(FormatLaSzWert("  ", 0), "");
}

// The lab-number dialog's call: the three row records go in by their keys
// and come back with the result.
TEST_F(LaSzModel, TheCallsRowRecordsGoInAndComeBack) {
  PruefDialogAufruf aufruf;
  aufruf.pruefkriteriumId = 17;
  aufruf.zeile = FormatPruefkriteriumZeile(FindPruefkriterium(17));
  aufruf.key = "PC_HITZEBEANSPRUCHUNG_LA";
  aufruf.material = &material;
  aufruf.vorschriften = &vorschriften;
  aufruf.berechnungen = {{"PC_HITZEBEANSPRUCHUNG_LA_BERECHNUNG", "[oben]"},
                         {"PC_HITZEBEANSPRUCHUNG_LA_BERECHNUNG1", "[zwei]"},
                         {"PC_HITZEBEANSPRUCHUNG_LA_BERECHNUNG2", ""}};
  C_PCDlg_la_szModel m(17, 16);
  m.LoadFrom(aufruf);
  EXPECT_EQ(m.berechnungen[0], "[oben]");
  EXPECT_EQ(m.berechnungen[1], "[zwei]");
  m.einzelwerte[3] = "24";
  m.einzelwerte[6] = "18";
  PruefErgebnis ergebnis;
  m.StoreTo(ergebnis);
  EXPECT_EQ(GetErgebnisGruppe(ergebnis.ergebnis, 2), "6");
  ASSERT_EQ(ergebnis.berechnungen.size(), 3u);
  EXPECT_EQ(ergebnis.berechnungen[1].key, "PC_HITZEBEANSPRUCHUNG_LA_BERECHNUNG1");
  EXPECT_EQ(ergebnis.berechnungen[1].wert, "[zwei]");
  EXPECT_EQ(ergebnis.berechnungen[2].key, "PC_HITZEBEANSPRUCHUNG_LA_BERECHNUNG2");
}

}  // namespace
