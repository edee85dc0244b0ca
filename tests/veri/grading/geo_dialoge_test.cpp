// The models of the geometric property dialogs: each loaded from the
// lab-number dialog's call of its button, values set as the user types
// them, and what StoreTo hands the lab number (record, filled record per
// specification, outcome code, calculation records).
#include <gtest/gtest.h>

#include <string>

#include "common/record_string.h"
#include "common/text_literal.h"
#include "veri/grading/geo_bemerkung.h"
#include "veri/grading/geo_bruchflaechigkeit.h"
#include "veri/grading/geo_fliesskoeff.h"
#include "veri/grading/geo_kennzahl.h"
#include "veri/grading/geo_kornform_blatt.h"
#include "veri/grading/geo_muschelschalen.h"
#include "veri/grading/geo_plattigkeit_blatt.h"
#include "veri/grading/geo_stoffl_zusammensetzung.h"
#include "veri/procedures/pruefkriterium_dispatch.h"
#include "veri/specs/material.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/labornr_dlg_model.h"

namespace {

// A chipping for asphalt (0001) and concrete (0002) with categories of the
// geometric properties as the material definitions store them.
class GeoDialoge : public ::testing::Test {
 protected:
  void SetUp() override {
    auto material = std::make_unique<CMaterial>();
    for (const char* id : {"0001", "0002"}) material->SetAnforderung(id, "RELEVANT", "1");
    material->SetAnforderung("0001", "KORNFORM_KAT", "|0|SI<t>20<n>|LE_20|[SI<t>15<n>@LE_15][SI<t>20<n>@LE_20]|");
    material->SetAnforderung("0002", "KORNFORM_KAT", "|0|SI<t>15<n>|LE_15|[SI<t>15<n>@LE_15][SI<t>20<n>@LE_20]|");
    material->SetAnforderung("0001", "PLATTIGKEIT_KAT", "|0|FI<t>20<n>|LE_20|[FI<t>20<n>@LE_20]|");
    material->SetAnforderung("0001", "MUSCHELSCHALENGEHALT_KAT", "|0|SC<t>10<n>|LE_10|[SC<t>10<n>@LE_10]|");
    material->SetAnforderung("0001", "FLIESSKOEFFIZIENT_KAT",
                             "|0|E<t>CS<n>35|GE_35|[E<t>CS<n>38@GE_38][E<t>CS<n>35@GE_35]|");
    // The crushed-surfaces category as the category choice stores it: the
    // three criterion parts (shares above 90, above 50 and below 10) joined
    // by blanks, the reachable categories with their parts separated by "@".
    material->SetAnforderung("0001", "BRUCHFLAECHIGKEIT_KAT",
                             "|0|C<t>90/1<n>|- GE_90 LE_1|[C<t>100/0<n>@-@100@0][C<t>95/1<n>@-@GE_95@LE_1]"
                             "[C<t>90/1<n>@-@GE_90@LE_1][C<t>50/10<n>@-@GE_50@LE_10]|[@@@C<t>90/1<n>@-@GE_90@LE_1]");
    record.SetMaterial(std::move(material), {{"0001", "TL Gestein-StB", "EN 13043", "Asphalt", "0"},
                                             {"0002", "TL Beton-StB", "EN 12620", "Beton", "0"}});
    record.SetValue("LABORNUMMER", "24-033");
    record.SetMaterialBezeichnung("8/11 Edelsplitt");
  }

  PruefDialogAufruf Aufruf(int controlId) { return MakeGeoDialogAufruf(record, *FindGeoButton(controlId), false, {}); }

  // The stored record of a specification (the filled result items).
  static std::string Item(const PruefErgebnis& e, const std::string& id) {
    for (const VorschriftItem& item : ParseVorschriftItems(e.ausgewertet))
      if (item.vorschriftId == id) return item.text;
    return "(none)";
  }

  CMaterial& Material() { return *record.GetMaterial(); }

  CLaborNr record;
};

// --- Particle shape and flakiness ---------------------------------------------------

TEST_F(GeoDialoge, TheShapeIndexIsRoundedToAWholeNumberAndJudgedPerSpecification) {
  struct {
    const char* getippt;
    const char* wert;
    const char* item0001;
    const char* item0002;
    const char* status;
  } faelle[] = {
      {"12,5", "13", "13@SI<t>20<n>@SI<t>15<n>@ja@05.2024", "13@SI<t>15<n>@SI<t>15<n>@ja@05.2024", "1"},
      {"12.4", "12", "12@SI<t>20<n>@SI<t>15<n>@ja@05.2024", "12@SI<t>15<n>@SI<t>15<n>@ja@05.2024", "1"},
      {"17", "17", "17@SI<t>20<n>@SI<t>20<n>@ja@05.2024", "17@SI<t>15<n>@SI<t>20<n>@nein@05.2024", "2"},
      {"0,4", "0", "0@SI<t>20<n>@SI<t>15<n>@ja@05.2024", "0@SI<t>15<n>@SI<t>15<n>@ja@05.2024", "1"},
      {"", "", "@SI<t>20<n>@@@05.2024", "@SI<t>15<n>@@@05.2024", "9"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.getippt);
    CGeo_KornformModel m;
    m.LoadFrom(Aufruf(1023));
    m.istwert = f.getippt;
    m.pruefdatum = "05.2024";
    m.UpdateIstwert();
    EXPECT_EQ(m.istwert, f.wert);
    PruefErgebnis e;
    m.StoreTo(e);
    EXPECT_EQ(e.ergebnis, std::string(f.wert) + "@{{SOLL}}@{{IST}}@{{ERFUELLT}}@05.2024");
    EXPECT_EQ(Item(e, "0001"), f.item0001);
    EXPECT_EQ(Item(e, "0002"), f.item0002);
    EXPECT_EQ(e.erfuelltStatus, f.status);
  }
}

TEST_F(GeoDialoge, AStoredShapeIndexOpensAsStoredAndIsStoredUnchanged) {
  const std::string stored = "18@{{SOLL}}@{{IST}}@{{ERFUELLT}}@04.2023";
  record.SetValue("KORNFORM", stored);
  record.SetValue("KORNFORM_B", "12.5|187.5|");
  record.SetValue("KORNFORM_B_BOOL", "1");
  CGeo_KornformModel m;
  m.LoadFrom(Aufruf(1023));
  EXPECT_EQ(m.istwert, "18");
  EXPECT_EQ(m.pruefdatum, "04.2023");
  EXPECT_TRUE(m.berechnen);
  EXPECT_EQ(m.berechnung, "12.5|187.5|");
  PruefErgebnis e;
  m.StoreTo(e);
  EXPECT_EQ(e.ergebnis, stored);
  EXPECT_EQ(e.berechnungen.size(), 2u);
  for (const BerechnungsSatz& satz : e.berechnungen)
    EXPECT_EQ(satz.wert, satz.key == "KORNFORM_B" ? "12.5|187.5|" : "1") << satz.key;
}

TEST_F(GeoDialoge, TheSheetGivesTheValueAndItsRecord) {
  CGeo_KornformModel kornform;
  kornform.LoadFrom(Aufruf(1023));
  kornform.istwert = "33";
  EXPECT_FALSE(kornform.OnBerechnen([](CPCBerDlgModel&) { return false; })) << "Cancel";
  EXPECT_EQ(kornform.istwert, "33");
  EXPECT_EQ(kornform.berechnung, "");
  ASSERT_TRUE(kornform.OnBerechnen([](CPCBerDlgModel& b) {
    auto& blatt = dynamic_cast<CGeo_b_KornformModel&>(b);
    blatt.zeilen[0].schlecht = "12.5";
    blatt.zeilen[0].gut = "237.5";
    return true;
  }));
  EXPECT_EQ(kornform.istwert, "5");
  EXPECT_EQ(GetField(kornform.berechnung, '|', 1), "237.5");
  EXPECT_EQ(kornform.sollListe.GetCell(0, CSollListCtrl_eineAnford::kSpalteErfuellt), "ja");

  CGeo_PlattigkeitModel plattigkeit;
  plattigkeit.LoadFrom(Aufruf(1024));
  plattigkeit.istwert = "7";
  ASSERT_TRUE(plattigkeit.OnBerechnen([](CPCBerDlgModel& b) {
    auto& blatt = dynamic_cast<CGeo_b_PlattigkeitModel&>(b);
    blatt.zeilen[5].ri = "200";
    blatt.zeilen[5].mi = "52";
    return true;
  }));
  EXPECT_EQ(plattigkeit.istwert, "26");
  PruefErgebnis e;
  plattigkeit.StoreTo(e);
  EXPECT_EQ(Item(e, "0001"), "26@FI<t>20<n>@@nein@");
  EXPECT_EQ(e.erfuelltStatus, "2");
  EXPECT_EQ(Item(e, "0002"), "(none)") << "no flakiness requirement in 0002";

  ASSERT_TRUE(plattigkeit.OnBerechnen([](CPCBerDlgModel&) { return true; }));
  EXPECT_EQ(plattigkeit.istwert, "26") << "the sheet's masses are kept";
  ASSERT_TRUE(plattigkeit.OnBerechnen([](CPCBerDlgModel& b) {
    dynamic_cast<CGeo_b_PlattigkeitModel&>(b).zeilen[5].mi = "";
    return true;
  }));
  EXPECT_EQ(plattigkeit.istwert, "") << "a sheet without a result empties the value";
}

// --- Shell content ------------------------------------------------------------------

TEST_F(GeoDialoge, ShellContentTakesTheSheetsValueThroughTheCallsOpener) {
  record.SetValue("MUSCHELSCHALENGEHALT", "7@{{SOLL}}@{{IST}}@{{ERFUELLT}}");
  record.SetValue("MUSCHELSCHALENGEHALT_BERECHNUNG", "600;42;7;");
  PruefDialogAufruf aufruf = Aufruf(1027);
  std::string titel, gegeben;
  std::string einzelwert = "8";
  aufruf.muschelgehaltBlatt = [&](std::string& berechnung, std::string& wert, const std::string& t) {
    titel = t;
    gegeben = berechnung;
    berechnung = "600;49;" + einzelwert + ";";
    if (!einzelwert.empty()) wert = einzelwert;
    return true;
  };
  CGeo_MuschelschalenModel m;
  m.LoadFrom(aufruf);
  EXPECT_EQ(m.istwert, "7");
  ASSERT_TRUE(m.HasBlatt());
  ASSERT_TRUE(m.OnBerechnen());
  EXPECT_EQ(gegeben, "600;42;7;");
  EXPECT_EQ(titel, "Muschelschalengehalt DIN-EN 933-7 [M.-%] :  [24-033] 8/11 Edelsplitt");
  EXPECT_EQ(m.istwert, "8");
  einzelwert.clear();
  ASSERT_TRUE(m.OnBerechnen());
  EXPECT_EQ(m.istwert, "8") << "a sheet without a single value keeps the value";
  EXPECT_EQ(m.berechnung, "600;49;;");

  PruefErgebnis e;
  m.StoreTo(e);
  EXPECT_EQ(e.ergebnis, "8@{{SOLL}}@{{IST}}@{{ERFUELLT}}") << "no test month";
  EXPECT_EQ(Item(e, "0001"), "8@SC<t>10<n>@SC<t>10<n>@ja");
  ASSERT_EQ(e.berechnungen.size(), 1u);
  EXPECT_EQ(e.berechnungen[0].wert, "600;49;;");

  CGeo_MuschelschalenModel ohne;
  ohne.LoadFrom(Aufruf(1027));
  EXPECT_FALSE(ohne.HasBlatt());
  EXPECT_FALSE(ohne.OnBerechnen());
}

// --- Crushed surfaces ---------------------------------------------------------------

TEST_F(GeoDialoge, CrushedSurfacesDeriveTheirSharesAndAreJudgedWithAllThreeParts) {
  struct {
    const char* name;
    const char *ueber90, *von50, *von10;
    const char *unter10, *ueber50;
    const char* erfuellt;  // of 0001 (C90/1: >= 90 above 50, <= 1 below 10)
    const char* ist;
    const char* status;
  } faelle[] = {
      {"40, 35 and 15", "40", "35", "15", "10", "75", "nein", "C<t>50/10<n>", "2"},
      {"met in both parts", "95", "4", "1", "0", "99", "ja", "C<t>95/1<n>", "1"},
      {"crushed or broken grains count, not only those crushed all over", "40", "52", "7", "1", "92", "ja",
       "C<t>90/1<n>", "1"},
      {"the third part fails", "92", "4", "1", "3", "96", "nein", "C<t>50/10<n>", "2"},
      {"all three typed as 0", "0", "0", "0", "100", "0", "nein", "", "2"},
      {"only 10 to 50: no result", "", "", "30", "", "", "", "", "9"},
      {"nothing", "", "", "", "", "", "", "", "9"},
      {"above 100: no share below 10, no verdict", "60", "30", "20", "", "90", "", "", "9"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    CGeo_BruchflaechigkeitModel m;
    m.LoadFrom(Aufruf(1025));
    m.ueber90 = f.ueber90;
    m.von50 = f.von50;
    m.von10 = f.von10;
    m.Recalc();
    EXPECT_EQ(m.unter10, f.unter10);
    EXPECT_EQ(m.ueber50, f.ueber50);
    EXPECT_EQ(m.sollListe.GetCell(0, CSollListCtrl_eineAnford::kSpalteErfuellt), f.erfuellt);
    EXPECT_EQ(GetField(m.sollListe.GetCell(0, CSollListCtrl_eineAnford::kSpalteIstKategorie), '|', 0), f.ist);
    PruefErgebnis e;
    m.StoreTo(e);
    EXPECT_EQ(e.erfuelltStatus, f.status);
  }
}

TEST_F(GeoDialoge, CrushedSurfacesRefuseSharesAboveHundredAndStoreTheirRecord) {
  CGeo_BruchflaechigkeitModel m;
  m.LoadFrom(Aufruf(1025));
  m.ueber90 = "60";
  m.von50 = "30";
  m.von10 = "20";
  m.Recalc();
  EXPECT_NE(m.Fehler().find("mehr als 100"), std::string::npos) << m.Fehler();
  m.von10 = "-5";
  m.Recalc();
  EXPECT_NE(m.Fehler().find("negativ"), std::string::npos);

  ASSERT_TRUE(m.OnBerechnen([](CPCBerDlgModel& b) {
    auto& blatt = dynamic_cast<CGeo_b_BruchflaechigkeitModel&>(b);
    blatt.massen[0][2] = "300";
    blatt.massen[1][2] = "100";
    blatt.massen[2][2] = "50";
    blatt.massen[3][2] = "50";
    return true;
  }));
  EXPECT_EQ(m.Fehler(), "");
  EXPECT_EQ(m.Istwert(), "60|20|10|10|80");
  m.berechnen = true;
  PruefErgebnis e;
  m.StoreTo(e);
  EXPECT_EQ(e.ergebnis, "60@20@10@10@80@{{SOLL}}@{{IST}}@{{ERFUELLT}}@");
  EXPECT_EQ(Item(e, "0001"), "60@20@10@10@80@C<t>90/1<n>@C<t>50/10<n>@nein@");
  for (const BerechnungsSatz& satz : e.berechnungen)
    if (satz.key == "BRUCHFLAECHIGKEIT_B_BOOL")
      EXPECT_EQ(satz.wert, "1");
    else
      EXPECT_EQ(GetField(satz.wert, '|', 2), "300.0") << satz.key;

  // Reopened: the first four shares come back, the share above 50 is recomputed.
  record.SetValue("BRUCHFLAECHIGKEIT", "60@20@10@10@99@{{SOLL}}@{{IST}}@{{ERFUELLT}}@");
  CGeo_BruchflaechigkeitModel wieder;
  wieder.LoadFrom(Aufruf(1025));
  EXPECT_EQ(wieder.ueber50, "80");
  EXPECT_EQ(wieder.unter10, "10");
}

TEST_F(GeoDialoge, CrushedSurfacesGrantedWithoutTestingAreMet) {
  Material().SetAnforderung("0001", "BRUCHFLAECHIGKEIT_KAT", "|0|C<t>100/0<n>|*** ohne Prüfung ***||"_cp);
  CGeo_BruchflaechigkeitModel m;
  m.LoadFrom(Aufruf(1025));
  m.ueber90 = "40";
  m.von50 = "10";
  m.von10 = "10";
  m.Recalc();
  PruefErgebnis e;
  m.StoreTo(e);
  EXPECT_EQ(Item(e, "0001"), "40@10@10@40@50@C<t>100/0<n>@C<t>100/0<n>@ja@");
  EXPECT_EQ(e.erfuelltStatus, "1");
}

// --- Flow coefficient --------------------------------------------------------------

TEST_F(GeoDialoge, FlowTimesAreCorrectedByTheReferenceSand) {
  struct {
    const char* name;
    const char* ecse;
    std::array<const char*, 5> zeiten;
    std::array<const char*, 5> korrigiert;
    const char* ecs;
    const char* erfuellt;
  } faelle[] = {
      {"Ecse 30", "30", {"40.0", "41.2", "", "", ""}, {"42.0", "43.2", "", "", ""}, "43", "ja"},
      {"Ecse 35", "35", {"36", "37", "", "", ""}, {"33.0", "34.0", "", "", ""}, "34", "nein"},
      {"a time of 0 is not counted", "32", {"40", "0", "42", "", ""}, {"40.0", "", "42.0", "", ""}, "41", "ja"},
      {"without Ecse nothing is corrected", "", {"40", "", "", "", ""}, {"", "", "", "", ""}, "", ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    CGeo_FliesskoeffModel m;
    m.LoadFrom(Aufruf(1026));
    m.ecse = f.ecse;
    for (size_t i = 0; i < 5; ++i) m.zeiten[i] = f.zeiten[i];
    m.Recalc();
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(m.korrigiert[i], f.korrigiert[i]) << i;
    EXPECT_EQ(m.ecs, f.ecs);
    EXPECT_EQ(m.referenzsand, "32");
    EXPECT_EQ(m.sollListe.GetCell(0, CSollListCtrl_eineAnford::kSpalteErfuellt), f.erfuellt);
  }
}

TEST_F(GeoDialoge, FlowCoefficientRecordHoldsCorrectedAndMeasuredTimes) {
  CGeo_FliesskoeffModel m;
  m.LoadFrom(Aufruf(1026));
  m.ecse = "29,6";
  m.rohdichte = "2,6548";
  m.zeiten[0] = "40";
  m.zeiten[1] = "41.23";
  m.Recalc();
  EXPECT_EQ(m.ecse, "30");
  EXPECT_EQ(m.rohdichte, "2.65");
  PruefErgebnis e;
  m.StoreTo(e);
  EXPECT_EQ(e.ergebnis, "42.0@43.2@@@@43@2.65@30@{{SOLL}}@{{IST}}@{{ERFUELLT}}@40.0@41.2@@@");
  EXPECT_EQ(Item(e, "0001"), "42.0@43.2@@@@43@2.65@30@E<t>CS<n>35@E<t>CS<n>38@ja@40.0@41.2@@@");
  EXPECT_TRUE(e.berechnungen.empty());

  // An older record without measured times: they are taken from the corrected places.
  record.SetValue("FLIESSKOEFFIZIENT", "40.0@41.0@@@@41@2.65@30@{{SOLL}}@{{IST}}@{{ERFUELLT}}");
  CGeo_FliesskoeffModel alt;
  alt.LoadFrom(Aufruf(1026));
  EXPECT_EQ(alt.zeiten[0], "40.0");
  EXPECT_EQ(alt.korrigiert[0], "42.0") << "recomputed with Ecse 30";
}

// --- Constituents -------------------------------------------------------------------

class Zusammensetzung : public GeoDialoge {
 protected:
  CGeo_StofflZusammensetzungModel Offen(const std::string& anforderung) {
    Material().SetAnforderung("0001", "STOFFL_ZUSAMMENSETZUNG", anforderung);
    CGeo_StofflZusammensetzungModel m;
    m.LoadFrom(Aufruf(1030));
    return m;
  }
  static std::string Anteil(const CGeo_StofflZusammensetzungModel& m, int zeile) {
    return m.zeilen[static_cast<size_t>(zeile)].anteil;
  }
  static int Urteil(const CGeo_StofflZusammensetzungModel& m, int zeile) {
    return m.zeilen[static_cast<size_t>(zeile)].urteil;
  }
};

TEST_F(Zusammensetzung, SharesOfTheEnteredMassesAndAbsentConstituentsMeetTheirLimits) {
  CGeo_StofflZusammensetzungModel m = Offen("||RC_BAUSTOFFE|RC_BAUSTOFFE");
  EXPECT_EQ(m.anforderungsTyp, 0);
  EXPECT_EQ(m.vorschriftText, "(0001) TL Gestein-StB / EN 13043 / Asphalt");
  EXPECT_EQ(m.zeilen[6].name, "Naturstein-Splitt") << "a new record offers the defaults";
  m.zeilen[0].masse = "150";  // Ausbauasphalt, <= 30
  m.zeilen[5].masse = "300";  // Betonaufbruch, no limit
  m.zeilen[1].masse = "50";   // Ziegel, Klinker, Steinzeug, <= 30
  m.Recalc();
  EXPECT_EQ(Anteil(m, 0), "30.0");
  EXPECT_EQ(Anteil(m, 5), "60.0");
  EXPECT_EQ(Anteil(m, 1), "10.0");
  EXPECT_EQ(m.massenSumme, "500.0");
  EXPECT_EQ(m.anteilSumme, "100.0");
  EXPECT_EQ(Urteil(m, 0), 1) << "30.0 against <= 30";
  for (int zeile : {2, 3, 4}) {
    EXPECT_EQ(Anteil(m, zeile), "0.0") << "absent";
    EXPECT_EQ(Urteil(m, zeile), 1) << zeile;
  }
  EXPECT_EQ(Urteil(m, 5), 0) << "no limit";
  EXPECT_EQ(Anteil(m, 7), "") << "no limit, no mass";
  PruefErgebnis e;
  m.StoreTo(e);
  EXPECT_EQ(e.erfuelltStatus, "1");
  EXPECT_TRUE(e.ergebnis.starts_with("[1]Ausbauasphalt;30.0;<= 30;150.0;<= 30;1@Ziegel, Klinker, Steinzeug;10.0;"))
      << e.ergebnis;
  EXPECT_EQ(CountFields(e.ergebnis, '@'), 13) << "twelve rows";
  EXPECT_EQ(Item(e, "0001"), e.ergebnis);
  EXPECT_EQ(Item(e, "0002"), "(none)") << "only where the material has the requirement";

  m.zeilen[2].masse = "40";  // Kalksandstein, Putze, <= 5
  m.Recalc();
  m.StoreTo(e);
  EXPECT_EQ(e.erfuelltStatus, "2") << "the outcome follows the filled rows";
}

TEST_F(Zusammensetzung, RoundingGoesToTheLargestShareAndTheVolumePerKilogram) {
  CGeo_StofflZusammensetzungModel m = Offen(
      "{||ARS_2016_06|ARS_2016_06}{|0|Rc<t>90<n>|GE_90|[Rc<t>90<n>@GE_90]|}"
      "{}{}{|0|Rb<t>10-<n>|LE_10||}{}{}{}{}{}{}{}{|0|FL<t>5-<n>|LE_5||}");
  EXPECT_EQ(m.anforderungsTyp, 3);
  EXPECT_EQ(m.FesteZeilen(), 12);
  EXPECT_EQ(m.zeilen[0].kriterium, ">=90");
  EXPECT_EQ(m.zeilen[3].sollText, "Rb<t>10-<n>");
  m.zeilen[0].masse = "1";
  m.zeilen[1].masse = "1";
  m.zeilen[2].masse = "1";
  m.Recalc();
  EXPECT_EQ(Anteil(m, 0), "33.4");
  EXPECT_EQ(Anteil(m, 1), "33.3");
  EXPECT_EQ(m.anteilSumme, "100.0");
  EXPECT_EQ(Urteil(m, 0), 2) << "33.4 against >= 90";

  m.zeilen[0].masse = "1900";
  m.zeilen[1].masse = "100";
  m.zeilen[2].masse = "";
  m.zeilen[11].masse = "5";
  m.Recalc();
  EXPECT_EQ(Anteil(m, 11), "2.5") << "5 cm3 in 2000 g";
  EXPECT_EQ(m.massenSumme, "2000.0") << "the volume is no mass";
  EXPECT_EQ(m.zeilen[0].istKategorie, "Rc<t>90<n>");
  EXPECT_EQ(Urteil(m, 11), 1);
  EXPECT_EQ(m.zeilen[3].istKategorie, "Rb<t>10-<n>") << "met without a category list: the required text";
  EXPECT_TRUE(m.IsMasseEditierbar(11));

  m.zeilen[0].masse = "0";
  m.zeilen[1].masse = "0";
  m.Recalc();
  EXPECT_EQ(Anteil(m, 11), "") << "no volume share without a mass";
  EXPECT_EQ(m.anteilSumme, "");
}

TEST_F(Zusammensetzung, TheSetDecidesNamesRowsAndWhatCanBeEntered) {
  EXPECT_EQ(Offen("||HMVA|HMVA RC_BAUSTOFFE").anforderungsTyp, 2);
  EXPECT_EQ(Offen("||RdErl_MWV_MU_2005_LSA|RdErl_MWV_MU_2005_LSA").anforderungsTyp, 1);
  EXPECT_EQ(Offen("").anforderungsTyp, 0);

  CGeo_StofflZusammensetzungModel hmva = Offen("||HMVA|HMVA");
  EXPECT_EQ(hmva.zeilen[0].name, "Metalle");
  EXPECT_EQ(hmva.zeilen[0].kriterium, "<= 5.0");
  EXPECT_TRUE(hmva.IsMasseEditierbar(2));
  EXPECT_FALSE(hmva.IsMasseEditierbar(3)) << "rows that are not stored cannot be entered";
  EXPECT_FALSE(hmva.IsNameEditierbar(2));
  hmva.zeilen[0].masse = "4";
  hmva.zeilen[2].masse = "96";
  hmva.Recalc();
  PruefErgebnis e;
  hmva.StoreTo(e);
  EXPECT_EQ(CountFields(e.ergebnis, '@'), 4) << "three rows";
  EXPECT_EQ(e.erfuelltStatus, "1") << "Unverbranntes absent";

  CGeo_StofflZusammensetzungModel rc = Offen("||RC_BAUSTOFFE|RC_BAUSTOFFE");
  EXPECT_FALSE(rc.IsNameEditierbar(5));
  EXPECT_TRUE(rc.IsNameEditierbar(6));
  EXPECT_FALSE(rc.IsMasseEditierbar(11)) << "the floating volume only under ARS 6/2016";
  rc.StoreTo(e);
  EXPECT_TRUE(e.ergebnis.starts_with("[0]"));
  EXPECT_EQ(e.erfuelltStatus, "9");

  // A stored record keeps its own free names; the fixed ones come from the set.
  record.SetValue("STOFFL_ZUSAMMENSETZUNG", "[1]Alt;1;;5;;0@@@@@@Gleisschotter;2;<= 3;7;;1@");
  CGeo_StofflZusammensetzungModel wieder = Offen("||RC_BAUSTOFFE|RC_BAUSTOFFE");
  EXPECT_EQ(wieder.zeilen[0].name, "Ausbauasphalt");
  EXPECT_EQ(wieder.zeilen[0].masse, "5.0");
  EXPECT_EQ(wieder.zeilen[6].name, "Gleisschotter");
  EXPECT_EQ(wieder.zeilen[6].kriterium, "<= 3");
  EXPECT_EQ(wieder.zeilen[7].name, "") << "not the default of a new record";
  wieder.zeilen[6].name = "Schotter; alt @ [x]";
  wieder.StoreTo(e);
  EXPECT_NE(e.ergebnis.find("@Schotter, alt   (x);"), std::string::npos) << e.ergebnis;
}

TEST(CheckGrenzwert, OperatorsWithinTheTolerance) {
  struct {
    const char* kriterium;
    const char* wert;
    bool met;
  } faelle[] = {
      {"<= 30", "30.0", true},     {"<= 30", "30.1", false}, {"< 5", "4.9", true}, {"< 5", "5.0", false},
      {">= 90", "89.99999", true}, {">= 90", "89.9", false}, {"> 1", "1.1", true}, {"> 1", "1.0", false},
      {"= 0", "0.0", true},        {"= 0", "0.1", false},    {"5", "4.0", true},   {"5", "5.2", false},
      {"<= 0,5", "0.5", true},     {"", "1", false},         {"<= 5", "", false},  {"ca. 5", "9", true},
  };
  for (const auto& f : faelle) EXPECT_EQ(CheckGrenzwert(f.kriterium, f.wert), f.met) << f.kriterium << " " << f.wert;
}

// --- Remark -----------------------------------------------------------------------

TEST_F(GeoDialoge, TheRemarkKeepsItsLineBreaksAsMarkers) {
  record.SetValue("GEO_BEMERKUNG", "a{{CR}}b");
  CGeo_BemerkungModel m;
  m.LoadFrom(Aufruf(1031));
  EXPECT_EQ(m.text, "a{{CR}}b");
  EXPECT_EQ(m.Fenstertitel(), "Bemerkungen :  [24-033] 8/11 Edelsplitt");
  m.text = "c";
  PruefErgebnis e;
  m.StoreTo(e);
  EXPECT_EQ(e.ergebnis, "c");
  EXPECT_EQ(e.erfuelltStatus, "");
}

}  // namespace
