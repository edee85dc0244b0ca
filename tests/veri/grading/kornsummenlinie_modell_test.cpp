// The grain-size dialog's model: entering a sieve analysis, reopening it,
// the print choice and its default file, OK with every specification, and
// storing the results in the lab number.
#include "veri/grading/kornsummenlinie_modell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/messages.h"
#include "common/record_string.h"
#include "common/value_list.h"
#include "tests/support/temp_dir.h"
#include "tests/veri/grading/kornsummenlinie_beispiel.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/veri_app.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;
namespace ksl = kornsummenlinie;

using kornsummenlinie_beispiel::kMassen;

class KornsummenlinieModell : public ::testing::Test {
 protected:
  void SetUp() override {
    material = kornsummenlinie_beispiel::Material();
    vorschriften = kornsummenlinie_beispiel::Vorschriften();
  }

  CGeo_KornsummenlinieModel Model(const std::string& record = "", const std::string& auswahl = "") {
    CGeo_KornsummenlinieModel model;
    model.material = &material;
    model.vorschriften = &vorschriften;
    model.nennkornsiebe = {{"2", "2"}, {"16", "16"}};
    model.dataPath = dir.str();
    model.laborNrCaption = "[23-001] 0/32 Kies";
    model.record = record;
    model.kennwertAuswahl = auswahl;
    model.Init();
    return model;
  }

  // Types the acceptance masses and the dry mass, as leaving each edit does.
  static void Enter(CGeo_KornsummenlinieModel& model) {
    for (size_t i = 0; i < kMassen.size(); ++i) model.zeilen[i + 1].auswaage = kMassen[i];
    model.trockenmasse = "1000";
    model.Recalculate();
  }

  static std::vector<std::string> Column(const CGeo_KornsummenlinieModel& model,
                                         std::string CGeo_KornsummenlinieModel::Zeile::*member) {
    std::vector<std::string> texts;
    for (const auto& z : model.zeilen) texts.push_back(z.*member);
    return texts;
  }

  static std::string Value(const std::string& record, const std::string& key) {
    StringMap map;
    ParseListToMap(record, map);
    return GetMapValue(map, key);
  }

  TempDir dir;
  CMaterial material;
  VorschriftListe vorschriften;
};

TEST_F(KornsummenlinieModell, RowsOfTheSieveSet) {
  CGeo_KornsummenlinieModel model = Model();
  ASSERT_EQ(model.RowCount(), 11);
  EXPECT_EQ(model.zeilen[0].beschriftung, "< 0.063");
  EXPECT_EQ(model.zeilen[1].beschriftung, "0.063 - 0.125");
  EXPECT_EQ(model.zeilen[10].beschriftung, "> 31.5");
  EXPECT_EQ(model.zeilen[11].beschriftung, "Summe:");
  EXPECT_EQ(model.zeilen[12].beschriftung, "");
  EXPECT_FALSE(model.IsMasseEditierbar(0));
  EXPECT_TRUE(model.IsMasseEditierbar(10));
  EXPECT_FALSE(model.IsMasseEditierbar(11));
  EXPECT_FALSE(model.IsDurchgangSichtbar(11));
  EXPECT_FALSE(model.IsZeileSichtbar(12));
  EXPECT_EQ(model.Caption(),
            "Korngr\xF6\xDF"
            "enverteilung: [23-001] 0/32 Kies");

  // A base tower with a next larger sieve names the oversize fraction.
  material.SetValue("BASISTURM", "16 31.5 45 63");
  EXPECT_EQ(Model().zeilen[10].beschriftung, "31.5 - 45*");
  // No sieve set: the pan and the oversize, then the sum row.
  material.SetValue("SIEBTURM", "");
  CGeo_KornsummenlinieModel leer = Model();
  EXPECT_EQ(leer.RowCount(), 2);
  EXPECT_EQ(leer.zeilen[0].beschriftung, "< ");
  EXPECT_EQ(leer.zeilen[2].beschriftung, "Summe:");
  // 23 sieves fill all 25 rows; more are not shown.
  std::string turm;
  for (int i = 1; i <= 26; ++i) turm += std::to_string(i) + " ";
  material.SetValue("SIEBTURM", turm);
  CGeo_KornsummenlinieModel voll = Model();
  EXPECT_EQ(voll.RowCount(), 24);
  EXPECT_EQ(voll.zeilen[23].beschriftung, "> 23");
  EXPECT_EQ(voll.zeilen[24].beschriftung, "Summe:");
}

TEST_F(KornsummenlinieModell, MassesBecomePercentagesCurveAndCharacteristicValues) {
  CGeo_KornsummenlinieModel model = Model();
  Enter(model);

  EXPECT_EQ(model.zeilen[0].auswaage, "20.0");
  EXPECT_EQ(model.zeilen[0].rueckstand, "2.0");
  EXPECT_EQ(model.zeilen[0].durchgang, "2.0");
  EXPECT_EQ(model.zeilen[3].auswaage, "130.0");
  EXPECT_EQ(model.zeilen[11].auswaage, "1000.0");
  EXPECT_EQ(model.zeilen[11].rueckstand, "100.0");
  EXPECT_EQ(model.trockenmasse, "1000.0");
  EXPECT_EQ(model.gewaschen, "980.0");
  EXPECT_EQ(model.KennwertText(8), "2.520");  // d60
  EXPECT_EQ(model.Feinanteil(), "2.0");
  EXPECT_TRUE(model.HatErgebnis());

  const ksl::Ergebnis ergebnis = model.Ok();
  EXPECT_EQ(Value(ergebnis.record, "SUMPROZ"), "2.0;5;12;25;40;55;70;85;95;100;100");
  EXPECT_EQ(Value(ergebnis.record, "AUSWAAGEN"), "20.0;30.0;70.0;130.0;150.0;150.0;150.0;150.0;100.0;50.0;0.0;1000.0");
  EXPECT_EQ(Value(ergebnis.record, "GUI_VORSCHRIFT"), "-1");
  EXPECT_EQ(ergebnis.kleiner0063, "2.0");
  EXPECT_TRUE(ergebnis.hatDaten);
}

TEST_F(KornsummenlinieModell, TheGradingCurveEditorGetsTheSievesAndGivesBackMasses) {
  CGeo_KornsummenlinieModel model = Model();
  EXPECT_FALSE(model.CanEditorOeffnen()) << "no dry mass";
  Enter(model);
  model.SelectVorschrift(0);  // V1: 90-99 % through 16 mm
  ASSERT_TRUE(model.CanEditorOeffnen());

  const VseAufruf aufruf = model.EditorAufruf();
  EXPECT_EQ(aufruf.punkte,
            "[0.063;2.0;1][0.125;5;1][0.25;12;1][0.5;25;1][1;40;1][2;55;1][4;70;1][8;85;1][16;95;1][31.5;100;0]");
  EXPECT_EQ(aufruf.dreiecke, model.EditorDreiecke());
  EXPECT_FALSE(aufruf.dreiecke.empty());

  // 2 mm raised from 55 to 60 %: 1 - 2 mm holds 20 %, 2 - 4 mm 10 %.
  VseAufruf bearbeitet = aufruf;
  bearbeitet.punkte =
      "[0.063;2.0;1][0.125;5.0;1][0.25;12.0;1][0.5;25.0;1][1;40.0;1][2;60.0;1][4;70.0;1][8;85.0;1]"
      "[16;95.0;1][31.5;100.0;0]";
  model.EditorUebernehmen(aufruf, bearbeitet);
  EXPECT_EQ(Column(model, &CGeo_KornsummenlinieModel::Zeile::auswaage),
            (std::vector<std::string>{"20.0", "30.0", "70.0",   "130.0", "150.0", "200.0", "100.0", "150.0", "100.0",
                                      "50.0", "0.0",  "1000.0", "",      "",      "",      "",      "",      "",
                                      "",     "",     "",       "",      "",      "",      ""}));
  EXPECT_EQ(model.zeilen[5].durchgang, "60");
  EXPECT_EQ(model.KennwertText(8), "2.000") << "the characteristic values follow";

  // Without a sieve set the editor shows no point.
  material.SetValue("SIEBTURM", "");
  CGeo_KornsummenlinieModel ohneSiebe = Model();
  EXPECT_EQ(ohneSiebe.EditorAufruf().punkte, "");
}

TEST_F(KornsummenlinieModell, TypedMassesAreRoundedAndGapsFilled) {
  CGeo_KornsummenlinieModel model = Model();
  // Row 9 (8 - 16 mm) empty between filled rows; rows above 4 mm left empty
  // at the coarse end; a decimal comma.
  model.zeilen[1].auswaage = "12,5";
  model.zeilen[2].auswaage = "";
  model.zeilen[6].auswaage = "100.04";
  model.zeilen[8].auswaage = "50";
  model.zeilen[9].auswaage = "";
  model.zeilen[10].auswaage = "";
  model.trockenmasse = "1000,0";
  model.Recalculate();

  EXPECT_EQ(model.zeilen[1].auswaage, "12.5");
  EXPECT_EQ(model.zeilen[2].auswaage, "0.0");
  EXPECT_EQ(model.zeilen[6].auswaage, "100.0");
  // The oversize row ("> 31.5") counts as fine and is filled, and with it
  // every empty row below it.
  EXPECT_EQ(model.zeilen[9].auswaage, "0.0");
  EXPECT_EQ(model.zeilen[10].auswaage, "0.0");
  EXPECT_EQ(model.trockenmasse, "1000.0");
  EXPECT_EQ(model.zeilen[0].auswaage, "837.5");

  // With a base-tower oversize ("31.5 - 45*") the coarse rows stay empty and
  // show no percentages.
  material.SetValue("BASISTURM", "31.5 45");
  CGeo_KornsummenlinieModel grob = Model();
  grob.zeilen[1].auswaage = "100";
  grob.zeilen[3].auswaage = "100";
  grob.trockenmasse = "1000";
  grob.Recalculate();
  EXPECT_EQ(grob.zeilen[2].auswaage, "0.0");
  EXPECT_EQ(grob.zeilen[8].auswaage, "");
  EXPECT_EQ(grob.zeilen[8].durchgang, "");
  EXPECT_EQ(grob.zeilen[10].auswaage, "");
  EXPECT_EQ(grob.zeilen[3].durchgang, "100");

  // More retained than the dry mass: the pan goes negative, no percentages.
  grob.trockenmasse = "150";
  grob.Recalculate();
  EXPECT_EQ(grob.zeilen[0].auswaage, "-50.0");
  EXPECT_EQ(grob.zeilen[1].rueckstand, "");
  EXPECT_FALSE(grob.HatErgebnis());
  EXPECT_EQ(grob.trockenmasse, "150.0");
}

TEST_F(KornsummenlinieModell, ReopeningShowsTheSameAnalysisAndVerdicts) {
  CGeo_KornsummenlinieModel model = Model();
  Enter(model);
  model.SelectVorschrift(2);
  model.SetKeinUeberkorn(true);
  std::vector<std::string> verdicts;
  for (int row = 0; row < model.Liste().GetRowCount(); ++row)
    verdicts.push_back(model.Liste().GetCell(row, CSollListCtrl_eineVorsch::kSpalteErfuellt));
  const auto masses = Column(model, &CGeo_KornsummenlinieModel::Zeile::auswaage);
  const auto retained = Column(model, &CGeo_KornsummenlinieModel::Zeile::rueckstand);
  const auto passing = Column(model, &CGeo_KornsummenlinieModel::Zeile::durchgang);
  ASSERT_FALSE(verdicts.empty());
  // The record keeps pairs it does not know.
  model.record = "FREMD\xBFwert|" + model.record;
  model.Init();
  Enter(model);
  model.SelectVorschrift(2);
  model.SetKeinUeberkorn(true);
  const ksl::Ergebnis ergebnis = model.Ok();

  CGeo_KornsummenlinieModel wieder = Model(ergebnis.record, ergebnis.kennwertAuswahl);
  EXPECT_EQ(Column(wieder, &CGeo_KornsummenlinieModel::Zeile::auswaage), masses);
  EXPECT_EQ(Column(wieder, &CGeo_KornsummenlinieModel::Zeile::rueckstand), retained);
  EXPECT_EQ(Column(wieder, &CGeo_KornsummenlinieModel::Zeile::durchgang), passing);
  EXPECT_EQ(wieder.trockenmasse, "1000.0");
  EXPECT_EQ(wieder.GetVorschriftIndex(), 2);
  EXPECT_TRUE(wieder.GetKeinUeberkorn());
  std::vector<std::string> wiederVerdicts;
  for (int row = 0; row < wieder.Liste().GetRowCount(); ++row)
    wiederVerdicts.push_back(wieder.Liste().GetCell(row, CSollListCtrl_eineVorsch::kSpalteErfuellt));
  EXPECT_EQ(wiederVerdicts, verdicts);
  EXPECT_EQ(Value(ergebnis.record, "FREMD"), "wert");
}

TEST_F(KornsummenlinieModell, OkJudgesEverySpecificationAndKeepsTheMarksOfTheShownOnes) {
  CGeo_KornsummenlinieModel model = Model();
  Enter(model);
  model.SelectVorschrift(0);
  const ksl::Ergebnis ergebnis = model.Ok();

  // V1 met, V2 not met, V3 nothing to judge.
  EXPECT_EQ(ergebnis.status, "2");
  EXPECT_NE(ergebnis.ergebnisse.find("[V1#UEBERK_GR_D=16@90-99@95@1]"), std::string::npos) << ergebnis.ergebnisse;
  EXPECT_NE(ergebnis.ergebnisse.find("[V2#UNTERK_KL_D=2@0-35@55@0]"), std::string::npos) << ergebnis.ergebnisse;
  EXPECT_EQ(Value(ergebnis.record, "GUI_VORSCHRIFT"), "0");
  // Marks of the specifications painted: the range at 16 mm, the fines limit.
  EXPECT_EQ(ergebnis.dreiecke.at("V1"), "[h|16.000|90.000][r|16.000|99.000][r|0.063|3.000]");
  EXPECT_EQ(ergebnis.dreiecke.count("V2"), 0u);
  // The composition table is that of V2's target curve.
  EXPECT_EQ(GetField(ergebnis.stsTabelle, '\xBF', 0), "TYP;0_32");

  // No oversize present: a failed requirement gives "4".
  model.SetKeinUeberkorn(true);
  EXPECT_EQ(model.Ok().status, "4");

  // Without specifications: nothing judged, no table.
  vorschriften.clear();
  CGeo_KornsummenlinieModel ohne = Model();
  Enter(ohne);
  const ksl::Ergebnis leer = ohne.Ok();
  EXPECT_EQ(leer.status, "9");
  EXPECT_EQ(leer.ergebnisse, "");
  EXPECT_EQ(leer.stsTabelle, "");
}

// The composition table is that of the first specification whose target
// curve has a type of the table, whatever the order of the list and
// whichever specification is shown.
TEST_F(KornsummenlinieModell, TheCompositionTableFollowsTheTargetCurveNotTheOrder) {
  // V1 has a target curve of a type without a table.
  material.SetAnforderung("V1", "SOLLKURVEN", "[0/8][Sand 0/8][0.063 0|2 60|8 100][0.063 5|2 90|8 100][A]");
  const VORSCHRIFT v1{"V1", "TL 1", "EN 1", "Beton", ""}, v2{"V2", "TL 2", "EN 2", "SoB", ""},
      v3{"V3", "TL 3", "", "", ""};
  std::vector<std::string> tabellen;
  for (const VorschriftListe& folge : {VorschriftListe{v1, v3, v2}, VorschriftListe{v2, v1, v3}}) {
    for (int gezeigt : {-1, 0, 2}) {
      vorschriften = folge;
      CGeo_KornsummenlinieModel model = Model();
      Enter(model);
      model.SelectVorschrift(gezeigt);
      tabellen.push_back(model.Ok().stsTabelle);
    }
  }
  EXPECT_EQ(GetField(tabellen[0], '\xBF', 0), "TYP;0_32");
  EXPECT_EQ(GetField(tabellen[0], '\xBF', 1), "MATERIAL;Kies 0/32");
  EXPECT_NE(GetField(tabellen[0], '\xBF', 9), "T1_IST_WERT;;;;;;") << "the measured passing is in";
  for (const std::string& tabelle : tabellen) EXPECT_EQ(tabelle, tabellen[0]);

  // Of two specifications with such curves the first one's is taken.
  material.SetAnforderung("V3", "SOLLKURVEN", "[0/45][Kies 0/45][0.063 0|45 100][0.063 5|45 100][A]");
  for (const auto& [folge, typ] :
       {std::pair{VorschriftListe{v1, v3, v2}, "TYP;0_45"}, std::pair{VorschriftListe{v2, v1, v3}, "TYP;0_32"}}) {
    vorschriften = folge;
    CGeo_KornsummenlinieModel model = Model();
    Enter(model);
    EXPECT_EQ(GetField(model.Ok().stsTabelle, '\xBF', 0), typ);
  }
}

// A chart painted while no specification is chosen keeps no marks: they
// would be stored under the key "#KORNSUMMENLINIE_DREIECKE", which nothing reads.
TEST_F(KornsummenlinieModell, NoMarksAreKeptWithoutASpecification) {
  CGeo_KornsummenlinieModel model = Model();
  Enter(model);
  model.SelectVorschrift(-1);
  model.Recalculate();
  EXPECT_EQ(model.Dreiecke().count(""), 0u);
  model.SelectVorschrift(0);
  model.SelectVorschrift(-1);
  const ksl::Ergebnis ergebnis = model.Ok();
  EXPECT_EQ(ergebnis.dreiecke.size(), 1u);
  EXPECT_EQ(ergebnis.dreiecke.count("V1"), 1u);
  for (const auto& [key, value] : ksl::WerteInSchreibfolge(ergebnis))
    EXPECT_FALSE(key.starts_with("#")) << key << " holds " << value;
}

TEST_F(KornsummenlinieModell, OkTakesAMassThatWasNotLeft) {
  CGeo_KornsummenlinieModel model = Model();
  Enter(model);
  // Typed and confirmed with Enter: the edit was never left.
  model.zeilen[2].auswaage = "90";
  ksl::Ergebnis ergebnis = model.Ok();
  EXPECT_EQ(GetField(Value(ergebnis.record, "AUSWAAGEN"), ';', 2), "90.0");
  EXPECT_EQ(GetField(Value(ergebnis.record, "AUSWAAGEN"), ';', 0), "0.0");
  EXPECT_EQ(GetField(Value(ergebnis.record, "SUMPROZ"), ';', 2), "12");
  EXPECT_TRUE(ergebnis.hatDaten);
  // More retained than the dry mass: the negative pan is stored as it is
  // shown, and there are no percentages.
  model.zeilen[1].auswaage = "80";
  ergebnis = model.Ok();
  EXPECT_EQ(GetField(Value(ergebnis.record, "AUSWAAGEN"), ';', 0), "-50.0");
  EXPECT_EQ(Value(ergebnis.record, "SUMPROZ"), "");
  EXPECT_FALSE(ergebnis.hatDaten);
}

TEST_F(KornsummenlinieModell, PrintChoiceAndItsDefaultFile) {
  CGeo_KornsummenlinieModel model = Model();
  EXPECT_EQ(model.kennwertAuswahl, "");
  model.SetKennwertDruck(0, true);
  EXPECT_EQ(model.kennwertAuswahl, "#kw_U#");
  model.SetKennwertDruck(0, false);
  EXPECT_EQ(model.kennwertAuswahl, "#");
  model.SetKennwertDruck(8, true);
  model.SetKennwertDruck(4, true);
  EXPECT_TRUE(model.IsKennwertGewaehlt(8));
  EXPECT_FALSE(model.IsKennwertGewaehlt(0));

  // The folder "#daten/#meta" does not exist yet: it is made.
  MessageCapture messages;
  EXPECT_TRUE(model.AlsStandard());
  EXPECT_EQ(ReadBytes(dir.path() / "#daten" / "#meta" / "#vorgabe_kennwerte_im_druck"), "#kw_d60#kw_d10#");
  EXPECT_TRUE(messages.Empty());
  // A lab number without a choice starts with the default; one with a
  // choice keeps its own.
  EXPECT_EQ(Model().kennwertAuswahl, "#kw_d60#kw_d10#");
  EXPECT_EQ(Model("", "#kw_U#").kennwertAuswahl, "#kw_U#");

  Enter(model);
  EXPECT_EQ(model.Ok().kennwerteText, "d10 [mm]\xBF" + model.KennwertText(4) +
                                          "|d60 [mm]\xBF"
                                          "2.520");
}

TEST_F(KornsummenlinieModell, ADefaultThatCannotBeWrittenIsTold) {
  // "#daten" is a file: no folder "#meta" can be made in it.
  WriteBytes(dir.path() / "#daten", "x");
  CGeo_KornsummenlinieModel model = Model();
  model.SetKennwertDruck(0, true);
  MessageCapture messages;
  EXPECT_FALSE(model.AlsStandard());
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_NE(messages.Texts()[0].find("konnte nicht gespeichert werden"), std::string::npos);
  EXPECT_EQ(messages.Messages()[0].icon, MsgIcon::Error);
}

TEST_F(KornsummenlinieModell, StoredSpecificationIndexOutOfRangeSelectsNone) {
  for (const char* index : {"-1", "3", "x"}) {
    CGeo_KornsummenlinieModel model = Model(std::string("GUI_VORSCHRIFT\xBF") + index);
    EXPECT_EQ(model.GetVorschriftIndex(), index == std::string("x") ? 0 : -1) << index;
  }
  CGeo_KornsummenlinieModel model = Model();
  EXPECT_EQ(model.Liste().GetRowCount(), 0);
}

TEST_F(KornsummenlinieModell, TheResultsGoIntoTheLabNumberInOrder) {
  CLaborNr record;
  record.SetMaterial(std::make_unique<CMaterial>(material), vorschriften);
  record.SetValue("LABORNUMMER", "23-001");
  record.SetPath(dir / "#23.labnr");
  CGeo_KornsummenlinieModel model = Model();
  Enter(model);
  model.SelectVorschrift(0);
  ASSERT_TRUE(StoreKornsummenlinie(record, model.Ok()));

  const std::string file = ReadBytes(dir.path() / "#23.labnr");
  EXPECT_NE(file.find("KORNSUMMENLINIE_HATDATEN=[1]\r\n"), std::string::npos);
  EXPECT_NE(file.find("KORNSUMMENLINIE_KLEINER0063=2.0\r\n"), std::string::npos);
  EXPECT_NE(file.find("KORNSUMMENLINIE_ROT_GRUEN_STATUS=2\r\n"), std::string::npos);
  EXPECT_NE(file.find("V1#KORNSUMMENLINIE_DREIECKE=[h|16.000|90.000]"), std::string::npos);
  EXPECT_NE(file.find("V1#UEBERK_GR_D=16@90-99@95@1\r\n"), std::string::npos);
  EXPECT_EQ(record.GetStatus("KORNSUMMENLINIE"), 2);
  EXPECT_EQ(record.GetAuswaagen(), "20.0;30.0;70.0;130.0;150.0;150.0;150.0;150.0;100.0;50.0;0.0;1000.0");
}

}  // namespace
