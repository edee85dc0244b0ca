// The sheets of densities, water absorption, solubility, sensitivity and
// wear, of the filler tests, coarse organic impurities, shell content and
// ring and ball: their figures, records and the rules of their means.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "common/record_string.h"
#include "tests/veri/procedures/blatt_eingabe.h"
#include "veri/procedures/anteil_blaetter.h"
#include "veri/procedures/berechnungsblatt_aufruf.h"
#include "veri/procedures/dichte_blaetter.h"
#include "veri/procedures/fueller_blaetter.h"
#include "veri/procedures/ring_kugel_blatt.h"
#include "veri/procedures/rohdichte_wasser_blatt.h"
#include "veri/procedures/wasser_blaetter.h"

namespace {

using Blatt = std::function<std::unique_ptr<CPCBerDlgModel>()>;

// Wraps a model and its constructor arguments in a factory, so that a case can build a second,
// untouched sheet for reading the record again.
template <class Model, class... Args>
Blatt Neu(Args... args) {
  return [=] { return std::make_unique<Model>(args...); };
}

// Every sheet: typed readings confirmed with OK (which recalculates first,
// so the last reading counts without leaving its field) give the figures and
// the record; the record opened again shows every cell as it was.
TEST(DichteWasserBlaetter, FiguresOfEverySheetAndOkRecalculatesFirst) {
  // eingaben holds the raw typing, while erwartet can name the same cells again with the text they
  // show after formatting, for example 50 typed and 50.00 shown.
  struct Fall {
    const char* name;
    Blatt blatt;
    Eingaben eingaben;
    Eingaben erwartet;
    const char* record;
  };
  // The specimen name P|7 is stored as P;7, because the vertical bar separates the blocks of the
  // record and would shift all that follow. The dry mass, the surface-dry mass and the water
  // absorption of a specimen are written twice, in the short block at the front and in its long
  // block behind.
  const Fall faelle[] = {
      {"pycnometer",
       Neu<CPcDlg_B_3RohWasserModel>(7),
       {{1415, "P|7"}, {1435, "50"}, {1499, "300,00"}, {1419, "700"}, {1459, "855"}, {1473, "252.5"}},
       {{1435, "50.00"},
        {1455, "250.00"},
        {1477, "2.56"},
        {1491, "2.63"},
        {1495, "2.59"},
        {1411, "250.00"},
        {1431, "252.50"},
        {1451, "1.0"},
        {1478, ""},
        {1452, ""}},
       "250.00@252.50@1.0@|@@@|@@@|@@@|"
       "P;7@50.00@300.00@250.00@700.00@855.00@252.50@2.56@2.63@2.59@|@@@@@@@@@@|@@@@@@@@@@|@@@@@@@@@@|"},
      {"basket",
       Neu<CPcDlg_B_3RohWassKorbModel>(8),
       {{1450, "250"}, {1472, "155"}, {1476, "252,5"}},
       {{1490, "2.56"}, {1494, "2.63"}, {1498, "2.59"}, {1414, "250.00"}, {1434, "252.50"}, {1454, "1.0"}},
       "@@@|@@@|@@@|250.00@252.50@1.0@|@@@@@@@@@@|@@@@@@@@@@|@@@@@@@@@@|"
       "@@@@250.00@155.00@252.50@2.56@2.63@2.59@|"},
      {"bulk density",
       Neu<C_PC_B_SchuettdichteModel>(9),
       {{1033, "300"}, {1034, "250.0"}, {1035, "700.0"}, {1410, "300"}, {1411, "250"}, {1412, "700"}},
       {{1033, "300.0"}, {1036, "1.600"}, {1413, "1.600"}, {1414, "1.60"}, {1037, ""}, {1042, ""}},
       "300.0@250.0@700.0@1.600@@|@@@@@|300.0@250.0@700.0@1.600@1.60@|"},
      {"filler density",
       Neu<C_PC_B_RohdichteFuellerModel>(88),
       {{1033, "A1"}, {1034, "30"}, {1035, "40"}, {1037, "86"}, {1039, "50"}},
       {{1036, "10.0000"}, {1040, "46.0000"}, {1038, "46.1384"}, {1041, "3.8616"}, {1042, "2.5896"}, {1493, "2.59"}},
       "A1@30.0000@40.0000@10.0000@86.0000@50.0000@46.0000@46.1384@3.8616@2.5896@|@@@@@@@@@@|@@@@@@@@@@|"},
      {"standard density",
       Neu<C_PC_B_Rohdichte_StandardModel>(4),
       {{1033, "30"}, {1034, "40"}, {1035, "86"}, {1036, "50"}, {1037, "0,997"}},
       {{1039, "2.590"}, {1412, "2.59"}},
       "30.00@40.00@86.00@50.00@0.997@2.590@|@@@@@@|"},
      {"water absorption",
       Neu<C_PC_B_Wasseraufn_VerwitterungModel>(35),
       {{1033, "500"}, {1034, "506"}, {1040, "500"}, {1038, "506"}},
       {{1035, "6.00"}, {1036, "1.2"}, {1042, "1.2"}, {1432, "6.00"}, {1433, "1.2"}},
       "500.00@506.00@6.00@1.2@|500.00@506.00@6.00@1.2@|@@@@|@@@@|@@6.00@1.2@|"},
      {"water solubility",
       Neu<C_PC_B_Fueller_WasserloesModel>(78),
       {{1033, "20"}, {1034, "10"}, {1035, "29.9"}, {1039, "20"}, {1040, "10"}, {1038, "29,9"}},
       {{1036, "9.9000"}, {1037, "1.00"}, {1042, "1.00"}, {1044, "1.0"}},
       "20.0000@10.0000@29.9000@9.9000@1.00@|20.0000@10.0000@29.9000@9.9000@1.00@|"},
      {"water sensitivity",
       Neu<C_PC_B_Wasserempf_FuellerModel>(79),
       {{1033, "10"}, {1034, "1"}, {1035, "1.123"}},
       {{1036, "1.23"}, {1037, "2"}},
       "10.000@1.000@1.123@1.23@|"},
      {"micro-Deval",
       Neu<C_PC_B_VerschleissModel>(33),
       {{1033, "500"}, {1034, "440"}, {1040, "500"}, {1038, "430"}},
       {{1035, "12.0"}, {1041, "14.0"}, {1411, "13"}},
       "500@440@12.0@|500@430@14.0@|"},
      {"water content",
       Neu<C_B_PCDlg_FuellerWassergehaltModel>(74),
       {{1112, "120"}, {1007, "110"}, {1019, "20"}},
       {{1036, "100.0"}, {1037, "90.0"}, {1008, "11.1"}},
       "[120.0;110.0;20.0]"},
      {"loss on ignition",
       Neu<C_B_PCDlg_GlueverlustModel>(67),
       {{1147, "100"}, {1410, "300"}, {1430, "290"}},
       {{1450, "5.0"}},
       "[100.00;300.00;290.00;5.0]"},
      {"void content",
       Neu<C_B_PCDlg_HohlraumgehaltModel>(75),
       {{1147, "50"}, {1145, "50"}, {1146, "50"}, {1410, "17.7"}, {1411, "17.7"}, {1412, "17.7"}, {1430, "2.65"}},
       {{1431, "2.65"}, {1432, "2.65"}, {1450, "73.6"}, {1451, "73.6"}, {1452, "73.6"}, {1043, "73.6"}},
       "[50.00;50.00;50.00][17.70;17.70;17.70][2.65]"},
      {"organic impurities",
       Neu<C_B_PCDlg_GrobeOrgVerunrModel>(62),
       {{1147, "500"}, {1145, "0.37"}},
       {{1147, "500.0"}, {1146, "0.074"}, {1148, "0.07"}},
       "500.0;0.37;0.074;0.07;"},
      {"shell content", Neu<C_B_PCDlg_MuschelgehaltModel>(), {{1147, "600"}, {1145, "49"}}, {{1146, "8"}}, "600;49;8;"},
      {"ring and ball",
       Neu<C_B_PCDlg_RingKugelModel>(76),
       {{1147, "52"}, {1145, "52,5"}, {1410, "60.5"}, {1411, "61.4"}},
       {{1146, "52.3"}, {1412, "61.0"}, {1043, "8.5"}},
       "[52.0;52.5][60.5;61.4]"},
  };
  for (const Fall& fall : faelle) {
    std::unique_ptr<CPCBerDlgModel> blatt = fall.blatt();
    // TippenUndOk sets the cells without recalculating, so the computed fields in the returned
    // record prove that StoreTo does it first.
    EXPECT_EQ(TippenUndOk(*blatt, fall.eingaben), fall.record) << fall.name;
    for (const auto& [id, text] : fall.erwartet) EXPECT_EQ(blatt->Zelle(id), text) << fall.name << " " << id;

    // The record is read from the expected text of the table into a new model. This checks reading
    // independently of the writing just tested.
    std::unique_ptr<CPCBerDlgModel> wieder = fall.blatt();
    wieder->LoadFrom(fall.record);
    for (const BlattZelle& zelle : blatt->Zellen())
      EXPECT_EQ(wieder->Zelle(zelle.id), *zelle.text) << fall.name << " reopened " << zelle.id;
  }
}

// An empty sheet confirmed writes its empty record with every cell.
TEST(DichteWasserBlaetter, EmptyRecordForms) {
  struct Fall {
    const char* name;
    Blatt blatt;
    const char* leer;
  };
  // The number of separators gives the layout: the two density sheets have four short blocks of
  // three fields and four long ones of ten, one pair per specimen. Since these two are identical
  // in form, a record of one can be opened by the other.
  const Fall faelle[] = {
      {"pycnometer", Neu<CPcDlg_B_3RohWasserModel>(5), "@@@|@@@|@@@|@@@|@@@@@@@@@@|@@@@@@@@@@|@@@@@@@@@@|@@@@@@@@@@|"},
      {"basket", Neu<CPcDlg_B_3RohWassKorbModel>(8), "@@@|@@@|@@@|@@@|@@@@@@@@@@|@@@@@@@@@@|@@@@@@@@@@|@@@@@@@@@@|"},
      {"bulk density", Neu<C_PC_B_SchuettdichteModel>(9), "@@@@@|@@@@@|@@@@@|"},
      {"filler density", Neu<C_PC_B_RohdichteFuellerModel>(100), "@@@@@@@@@@|@@@@@@@@@@|@@@@@@@@@@|"},
      {"standard density", Neu<C_PC_B_Rohdichte_StandardModel>(4), "@@@@@@|@@@@@@|"},
      {"water absorption", Neu<C_PC_B_Wasseraufn_VerwitterungModel>(35), "@@@@|@@@@|@@@@|@@@@|@@@@|"},
      {"water solubility", Neu<C_PC_B_Fueller_WasserloesModel>(96), "@@@@@|@@@@@|"},
      {"water sensitivity", Neu<C_PC_B_Wasserempf_FuellerModel>(79), "@@@@|"},
      {"micro-Deval", Neu<C_PC_B_VerschleissModel>(33), "@@@|@@@|"},
      {"water content", Neu<C_B_PCDlg_FuellerWassergehaltModel>(74), "[;;]"},
      {"loss on ignition", Neu<C_B_PCDlg_GlueverlustModel>(67), "[;;;]"},
      {"void content", Neu<C_B_PCDlg_HohlraumgehaltModel>(94), "[;;][;;][]"},
      {"organic impurities", Neu<C_B_PCDlg_GrobeOrgVerunrModel>(62), ";;;;"},
      {"shell content", Neu<C_B_PCDlg_MuschelgehaltModel>(), ";;;"},
      {"ring and ball", Neu<C_B_PCDlg_RingKugelModel>(95), "[;][;]"},
  };
  for (const Fall& fall : faelle) {
    std::unique_ptr<CPCBerDlgModel> blatt = fall.blatt();
    EXPECT_EQ(TippenUndOk(*blatt, {}), fall.leer) << fall.name;
    // Computed cells must stay empty too. A sheet that took missing readings as 0 would show 0.00
    // or the outcome of a division by zero here.
    for (const BlattZelle& zelle : blatt->Zellen()) EXPECT_EQ(*zelle.text, "") << fall.name << " " << zelle.id;
  }
}

// --- Particle density and water absorption of four specimens --------------------------

TEST(RohdichteWasserBlatt, SpecimensAreIndependentAndShowWhatTheirWeighingsGive) {
  CPcDlg_B_3RohWasserModel blatt(7);
  // Specimen II: only the pycnometer weighings, no surface-dry mass.
  TippenUndOk(blatt, {{1436, "50"},
                      {1483, "300"},
                      {1430, "700"},
                      {1470, "855"},
                      // Specimen III: a surface-dry mass below the displaced water.
                      {1437, "50"},
                      {1484, "300"},
                      {1439, "700"},
                      {1471, "855"},
                      {1475, "150"}});
  // The dry mass of specimen II is 300 - 50 = 250, and its a-value 250 / (250 + 700 - 855) = 2.63
  // uses no surface-dry mass. The densities that do use it must stay empty.
  EXPECT_EQ(blatt.Zelle(1456), "250.00");
  EXPECT_EQ(blatt.Zelle(1492), "2.63") << "a needs no surface-dry mass";
  EXPECT_EQ(blatt.Zelle(1478), "");
  EXPECT_EQ(blatt.Zelle(1452), "") << "no surface-dry mass: no water absorption (not -100)";
  // For specimen III the denominator is 150 + 700 - 855 = -5. A negative volume gives no density
  // and must not appear as a negative number.
  EXPECT_EQ(blatt.Zelle(1479), "") << "surface-dry below the displaced water";
  EXPECT_EQ(blatt.Zelle(1497), "");
  EXPECT_EQ(blatt.Zelle(1477), "");
  EXPECT_EQ(blatt.Zelle(1455), "");
}

// Every value needs each weighing of its formula; a weighing left empty is
// no 0 (without the water weighings a would be dry / dry = 1.00).
TEST(RohdichteWasserBlatt, AValueNeedsEveryWeighingOfItsFormula) {
  // Each case starts from a full set and leaves out some weighings, which shows exactly which of
  // the five results depend on them.
  struct Fall {
    const char* name;
    bool korb;
    std::vector<int> leer;  // the weighings left out of the whole set
    // dry mass (water-absorption block), rd, a, ssd, water absorption
    std::array<const char*, 5> erwartet;
  };
  // With every weighing the dry mass is 300 - 50 = 250 and the displaced water 97.5. From these
  // follow 250 / 97.5 = 2.56, 250 / 95 = 2.63, 252.5 / 97.5 = 2.59 and 2.5 / 250 = 1.0 percent.
  const Eingaben pyknometer = {{1435, "50"}, {1499, "300"}, {1419, "700"}, {1459, "855"}, {1473, "252.5"}};
  // The basket weighs the dry mass directly and the sample under water, so the volumes are 252.5 -
  // 155 = 97.5 and 250 - 155 = 95. They equal those of the pycnometer set, and both methods must
  // reach the same figures.
  const Eingaben korb = {{1419, "250"}, {1459, "155"}, {1473, "252.5"}};
  // The surface-dry density survives a missing dry mass because its formula, 252.5 / 97.5, does
  // not contain it. The water absorption in turn needs the dry and surface-dry masses but no
  // weighing in water.
  const Fall faelle[] = {
      {"pycnometer, every weighing", false, {}, {"250.00", "2.56", "2.63", "2.59", "1.0"}},
      {"no calibration weight", false, {1435}, {"", "", "", "2.59", ""}},
      {"no pycnometer with sample", false, {1499}, {"", "", "", "2.59", ""}},
      {"no pycnometer with water", false, {1419}, {"250.00", "", "", "", "1.0"}},
      {"no pycnometer with water and sample", false, {1459}, {"250.00", "", "", "", "1.0"}},
      {"no surface-dry mass", false, {1473}, {"250.00", "", "2.63", "", ""}},
      {"only the dry weighings", false, {1419, 1459, 1473}, {"250.00", "", "", "", ""}},
      {"basket, every weighing", true, {}, {"250.00", "2.56", "2.63", "2.59", "1.0"}},
      {"no dry mass", true, {1419}, {"", "", "", "2.59", ""}},
      {"no mass under water", true, {1459}, {"250.00", "", "", "", "1.0"}},
      {"no surface-dry mass", true, {1473}, {"250.00", "", "2.63", "", ""}},
      {"only the dry mass", true, {1459, 1473}, {"250.00", "", "", "", ""}},
  };
  for (const Fall& fall : faelle) {
    Eingaben eingaben = fall.korb ? korb : pyknometer;
    for (int id : fall.leer) eingaben[id] = "";
    // Both sheets are used through their common base, which also supplies Ergebnisse, so one set
    // of checks serves the two methods.
    std::unique_ptr<C3RohWasserBlattModel> blatt;
    if (fall.korb)
      blatt = std::make_unique<CPcDlg_B_3RohWassKorbModel>(8);
    else
      blatt = std::make_unique<CPcDlg_B_3RohWasserModel>(7);
    TippenUndOk(*blatt, eingaben);
    const std::array<std::string, 5> gezeigt = {blatt->Zelle(1411), blatt->Zelle(1477), blatt->Zelle(1491),
                                                blatt->Zelle(1495), blatt->Zelle(1451)};
    for (size_t i = 0; i < gezeigt.size(); ++i) EXPECT_EQ(gezeigt[i], fall.erwartet[i]) << fall.name << " " << i;
    // Ergebnisse counts specimens from 0 and returns the three densities and the water absorption
    // in this order. They must be the shown texts, so a result hidden in the sheet is also empty
    // for the caller.
    EXPECT_EQ(blatt->Ergebnisse(0), (std::array<std::string, 4>{gezeigt[1], gezeigt[2], gezeigt[3], gezeigt[4]}))
        << fall.name;
  }
}

TEST(RohdichteWasserBlatt, AWaterAbsorptionOfZeroIsAResult) {
  struct Fall {
    const char *trocken, *feucht, *wasseraufnahme;
  };
  // Equal masses are a real measurement and give 0.0. A surface-dry mass of 249 would mean -0.4
  // percent and is not shown, and without one of the two masses there is nothing to compute.
  const Fall faelle[] = {
      {"250", "252.5", "1.0"}, {"250", "250", "0.0"}, {"250", "", ""}, {"250", "249", ""}, {"", "250", ""},
  };
  for (const Fall& fall : faelle) {
    CPcDlg_B_3RohWassKorbModel korb(8);
    TippenUndOk(korb, {{1419, fall.trocken}, {1459, "155"}, {1473, fall.feucht}});
    EXPECT_EQ(korb.Zelle(1451), fall.wasseraufnahme) << fall.trocken << " " << fall.feucht;
  }
}

TEST(RohdichteWasserBlatt, TheBasketKeepsThePycnometerCellsItDoesNotShow) {
  CPcDlg_B_3RohWassKorbModel korb(8);
  // The masses are written without their two decimals and the computed fields are left empty.
  // Whatever the sheet shows for them has to be produced on loading.
  const std::string record = "@@@|@@@|@@@|@@@|Nr 3@50.00@300.00@250.00@250@155@252.5@@@@|";
  korb.LoadFrom(record);
  // The long blocks follow the four short ones, so table 4 is the first specimen's long block.
  EXPECT_EQ(korb.TabellenZelle(4, C3RohWasserBlattModel::kNummer), "Nr 3");
  EXPECT_EQ(korb.Zelle(1477), "2.56");
  std::string neu;
  korb.StoreTo(neu);
  // The number, the calibration weight and the other pycnometer cells come back unchanged,
  // although the basket form does not show them. The three basket masses are now formatted, and
  // the densities are filled in.
  EXPECT_EQ(GetField(neu, '|', 4), "Nr 3@50.00@300.00@250.00@250.00@155.00@252.50@2.56@2.63@2.59@");
  for (const BlattZelle& zelle : korb.Zellen())
    EXPECT_TRUE(zelle.id != 1415 && zelle.id != 1435 && zelle.id != 1499 && zelle.id != 1455) << zelle.id;
}

// --- Tables: what counts in a mean ----------------------------------------------------------

TEST(DichteBlaetter, OnlyShownDensitiesCountAndAZeroDenominatorGivesNoValue) {
  // Filler density: filling II has m2 below m1, so no dry mass and a density
  // of 0, which is not shown.
  C_PC_B_RohdichteFuellerModel fueller(88);
  TippenUndOk(
      fueller,
      {{1034, "30"}, {1035, "40"}, {1037, "86"}, {1039, "50"}, {1411, "40"}, {1412, "30"}, {1414, "76"}, {1415, "50"}});
  EXPECT_EQ(fueller.Zelle(1419), "");
  EXPECT_EQ(fueller.mittelwert, "2.59") << "the hidden density of II is not in the mean";

  // Filler density with m3 empty: only the dry mass.
  C_PC_B_RohdichteFuellerModel ohneM3(100);
  TippenUndOk(ohneM3, {{1034, "30"}, {1035, "40"}, {1039, "50"}});
  // The dry mass is 40 - 30 = 10 and needs no other reading. All later steps go through m3, so
  // they must stay empty and not be computed with 0.
  EXPECT_EQ(ohneM3.Zelle(1036), "10.0000");
  for (int id : {1040, 1038, 1041, 1042, 1493}) EXPECT_EQ(ohneM3.Zelle(id), "") << id;

  // Standard density: V - (M3 - M2) / water density = 50 - 50 / 1 = 0.
  C_PC_B_Rohdichte_StandardModel standard(4);
  // The second row is valid: 10 / (50 - 46 / 0.997) = 2.590. The mean must equal it, which it
  // would not do if the first row were counted as 0.
  TippenUndOk(standard, {{1033, "30"},
                         {1034, "40"},
                         {1035, "90"},
                         {1036, "50"},
                         {1037, "1"},
                         {1040, "30"},
                         {1038, "40"},
                         {1041, "86"},
                         {1042, "50"},
                         {1410, "0.997"}});
  EXPECT_EQ(standard.Zelle(1039), "") << "no inf";
  EXPECT_EQ(standard.Zelle(1411), "2.590");
  EXPECT_EQ(standard.mittelwert, "2.59");
  // Without a water density there is no density.
  standard.SetZelle(1410, "");
  // SetZelle alone leaves the computed cells as they were. Only this call brings the density and
  // the mean in line with the cleared water density.
  standard.Recalculate();
  EXPECT_EQ(standard.Zelle(1411), "");
  EXPECT_EQ(standard.mittelwert, "");

  // Bulk density: a row without volume is no value and does not count.
  C_PC_B_SchuettdichteModel schuett(89);
  // The second row has both masses but no volume. If it counted as 0 in the mean, the result would
  // be 0.80 and not 1.60.
  TippenUndOk(schuett, {{1033, "300"}, {1034, "250"}, {1035, "700"}, {1039, "300"}, {1038, "900"}});
  EXPECT_EQ(schuett.Zelle(1041), "");
  EXPECT_EQ(schuett.Zelle(1414), "1.60");
}

TEST(WasserBlaetter, ZeroIsAResultAndOnlyShownResultsCount) {
  // Water absorption: equal masses are 0 %, counted; M1 below M is no value.
  C_PC_B_Wasseraufn_VerwitterungModel aufnahme(35);
  // Four rows with one outcome each: a gain of 6, no gain, a loss, and a missing wet mass. The
  // first two are results and the last two are not.
  TippenUndOk(
      aufnahme,
      {{1033, "500"}, {1034, "506"}, {1040, "500"}, {1038, "500"}, {1410, "500"}, {1411, "490"}, {1416, "500"}});
  EXPECT_EQ(aufnahme.Zelle(1041), "0.00");
  EXPECT_EQ(aufnahme.Zelle(1042), "0.0");
  EXPECT_EQ(aufnahme.Zelle(1412), "");
  EXPECT_EQ(aufnahme.Zelle(1413), "");
  EXPECT_EQ(aufnahme.Zelle(1419), "") << "no wet mass: no result";
  // The means cover the two shown rows: (6.00 + 0.00) / 2 = 3.00 and (1.2 + 0.0) / 2 = 0.6.
  // Leaving out the zero would give 6.00, and counting all four rows would give 1.50.
  EXPECT_EQ(aufnahme.Zelle(1432), "3.00");
  EXPECT_EQ(aufnahme.Zelle(1433), "0.6");

  // Water solubility: a residue equal to the filler is 0.00 %; a negative
  // solubility is not shown and not in the mean.
  C_PC_B_Fueller_WasserloesModel loes(78);
  // The residues are 30 - 20 = 10 and 31 - 20 = 11 from 10 of filler. The second would mean a
  // solubility of -10 percent, so the mean rests on the 0.00 alone.
  TippenUndOk(loes, {{1033, "20"}, {1034, "10"}, {1035, "30"}, {1039, "20"}, {1040, "10"}, {1038, "31"}});
  EXPECT_EQ(loes.Zelle(1036), "10.0000");
  EXPECT_EQ(loes.Zelle(1037), "0.00");
  EXPECT_EQ(loes.Zelle(1042), "");
  EXPECT_EQ(loes.mittelwert, "0.0");

  // A portion whose M2 is cleared drops out of the mean.
  C_PC_B_Fueller_WasserloesModel zwei(96);
  TippenUndOk(zwei, {{1033, "20"}, {1034, "10"}, {1035, "29.9"}, {1039, "20"}, {1040, "10"}, {1038, "29.8"}});
  // The two portions give 1.00 and 2.00 percent, so their mean is 1.5. Once the second is cleared,
  // the mean has to fall back to the first and may not divide by two any longer.
  EXPECT_EQ(zwei.mittelwert, "1.5");
  zwei.SetZelle(1038, "");
  zwei.Recalculate();
  EXPECT_EQ(zwei.Zelle(1041), "");
  EXPECT_EQ(zwei.Zelle(1042), "");
  EXPECT_EQ(zwei.mittelwert, "1.0");
}

TEST(WasserBlaetter, WaterSensitivityRoundsUpFromAboveAWholeNumber) {
  struct Fall {
    const char *m, *m1, *m2, *ws, *aufgerundet;
  };
  // The value is the gain in percent of the first mass, (1.123 - 1) / 10 = 1.23, and goes up to 2.
  // The case 1.1 must stay at 1: in binary arithmetic 1.1 - 1 is slightly more than 0.1, so
  // rounding up the unrounded quotient could give 2. No gain, or a mass of 0, gives no value.
  const Fall faelle[] = {
      {"10", "1", "1.123", "1.23", "2"}, {"10", "1", "1.1", "1.00", "1"}, {"10", "1", "1.101", "1.01", "2"},
      {"10", "1", "1", "", ""},          {"0", "1", "2", "", ""},
  };
  for (const Fall& fall : faelle) {
    C_PC_B_Wasserempf_FuellerModel blatt(79);
    TippenUndOk(blatt, {{1033, fall.m}, {1034, fall.m1}, {1035, fall.m2}});
    EXPECT_EQ(blatt.Zelle(1036), fall.ws) << fall.m2;
    EXPECT_EQ(blatt.aufgerundet, fall.aufgerundet) << fall.m2;
  }
}

TEST(WasserBlaetter, WearIsTheLossInPercentOfAnyPortion) {
  struct Fall {
    const char *m, *m1, *koeffizient;
  };
  // 499,6 is first rounded to the whole gram, as stored, and then used: 60 / 500 = 12.0, whereas
  // the raw figure would give 11.9. Unlike the water absorption, a loss of 0 is not a result here.
  const Fall faelle[] = {
      {"500", "440", "12.0"}, {"1000", "880", "12.0"}, {"499,6", "440", "12.0"},  // 500 g after rounding
      {"500", "500", ""},     {"500", "", ""},
  };
  for (const Fall& fall : faelle) {
    C_PC_B_VerschleissModel blatt(33);
    TippenUndOk(blatt, {{1033, fall.m}, {1034, fall.m1}});
    EXPECT_EQ(blatt.Zelle(1035), fall.koeffizient) << fall.m << " " << fall.m1;
    // The mean has no decimals and exists only when the portion has a coefficient, so the
    // expectation follows from the column before it.
    EXPECT_EQ(blatt.mittelwert, *fall.koeffizient ? "12" : "") << fall.m;
  }
}

// --- Filler sheets ---------------------------------------------------------------------------------

TEST(FuellerBlaetter, WaterContentNeedsTheDishAndLossOnIgnitionALoss) {
  C_B_PCDlg_FuellerWassergehaltModel wasser(74);
  // The dish weight is missing, and both net masses are differences to it. They must stay empty
  // and not show the gross weights.
  TippenUndOk(wasser, {{1112, "120"}, {1007, "25"}});
  EXPECT_EQ(wasser.Zelle(1007), "25.0");
  for (int id : {1036, 1037, 1008}) EXPECT_EQ(wasser.Zelle(id), "") << "no dish: " << id;
  // With a dish of 30 the dry net mass is 25 - 30 = -5. The difference is still displayed, but no
  // content can be computed from a negative dry mass.
  wasser.SetZelle(1019, "30");
  wasser.Recalculate();
  EXPECT_EQ(wasser.Zelle(1037), "-5.0") << "differences are shown also when negative";
  EXPECT_EQ(wasser.Zelle(1008), "");

  C_B_PCDlg_GlueverlustModel gluehen(67);
  EXPECT_EQ(TippenUndOk(gluehen, {{1147, "100"}, {1410, "300"}, {1430, "300"}}), "[100.00;300.00;300.00;]");
  EXPECT_EQ(gluehen.Zelle(1450), "");
  // The stored loss is not read: it is computed again.
  gluehen.LoadFrom("[100;300;290;99.9]");
  // The loss is 10 of the net 300 - 100 = 200, that is 5.0 percent. The 99.9 from the record does
  // not appear, so an old record shows what its weighings give.
  EXPECT_EQ(gluehen.Zelle(1450), "5.0");
}

TEST(FuellerBlaetter, VoidContentMeanNeedsAllThreeTrials) {
  C_B_PCDlg_HohlraumgehaltModel blatt(75);
  // Trials 1 and 2 are alike, and trial 3 has a mass about four times as large, which pushes its
  // result below 0.
  const Eingaben drei = {{1147, "50"},   {1145, "50"}, {1146, "50"},  {1410, "17.7"},
                         {1411, "17.7"}, {1412, "70"}, {1430, "2.65"}};
  TippenUndOk(blatt, drei);
  EXPECT_EQ(blatt.Zelle(1452), "-4.3") << "a mass above the full cylinder's gives a negative value";
  // The negative trial counts like the others: (73.6 + 73.6 - 4.3) / 3 = 47.6.
  EXPECT_EQ(blatt.mittelwert, "47.6");

  blatt.SetZelle(1145, "");
  blatt.Recalculate();
  EXPECT_EQ(blatt.Zelle(1451), "");
  // Two trials still have values, but this sheet does not average what is left. One missing trial
  // empties the mean.
  EXPECT_EQ(blatt.mittelwert, "");

  // The density of trial 1 is copied into the others; only it is stored.
  blatt.SetZelle(1430, "2,7");
  std::string record;
  // No Recalculate was called after the density was changed. StoreTo does it, so the copies in the
  // other two trials are up to date after it.
  blatt.StoreTo(record);
  EXPECT_EQ(blatt.Zelle(1431), "2.70");
  EXPECT_EQ(blatt.Zelle(1432), "2.70");
  EXPECT_EQ(GetEnclosed(record, '[', ']', 2), "2.70");
}

// --- Organic impurities, shell content -------------------------------------------------------------

TEST(AnteilBlaetter, SharesAndTheirRounding) {
  // The two sheets share this struct. The shell cases leave istwert empty because that sheet has
  // one rounded share and no second figure.
  struct Fall {
    const char *einwaage, *anteil;
    const char *einzelwert, *istwert;
  };
  // The share is computed as 0.37 / 500 = 0.074 percent and shown once with three and once with
  // two decimals. A total of 0 must not be divided by.
  const Fall organisch[] = {
      {"500", "0.37", "0.074", "0.07"},
      {"0", "0.37", "", ""},
      {"500", "", "", ""},
      {"250,04", "1", "0.400", "0.40"},
  };
  for (const Fall& fall : organisch) {
    C_B_PCDlg_GrobeOrgVerunrModel blatt(62);
    TippenUndOk(blatt, {{1147, fall.einwaage}, {1145, fall.anteil}});
    EXPECT_EQ(blatt.Zelle(1146), fall.einzelwert) << fall.einwaage;
    EXPECT_EQ(blatt.Zelle(1148), fall.istwert) << fall.einwaage;
  }
  // The share is rounded to a whole percent: 49 / 600 = 8.2 gives 8 and 53 / 600 = 8.8 gives 9.
  const Fall muschel[] = {
      {"600", "49", "8", ""},    {"600", "53", "9", ""}, {"600", "12.5", "2", ""},
      {"100", "12.4", "12", ""}, {"0", "5", "", ""},
  };
  for (const Fall& fall : muschel) {
    C_B_PCDlg_MuschelgehaltModel blatt;
    TippenUndOk(blatt, {{1147, fall.einwaage}, {1145, fall.anteil}});
    EXPECT_EQ(blatt.Zelle(1146), fall.einzelwert) << fall.einwaage << " " << fall.anteil;
  }
  C_B_PCDlg_MuschelgehaltModel gerundet;
  TippenUndOk(gerundet, {{1147, "12.5"}, {1145, "12.4"}});
  // The masses are themselves kept as whole numbers, with a half going up: 12.5 becomes 13 and
  // 12.4 becomes 12. The criterion id 241 is set by the model, since its constructor takes none.
  EXPECT_EQ(gerundet.gesamt, "13");
  EXPECT_EQ(gerundet.muscheln, "12");
  EXPECT_EQ(gerundet.pruefkriteriumId, 241);
}

TEST(AnteilBlaetter, ShellContentDialogTakesTheValueOnlyFromAConfirmedSheetWithOne) {
  std::string berechnung = "600;49;8;";
  std::string wert = "7";
  // The inner lambda copies the inputs and the flag. It is returned from a function whose
  // parameters end with the call, so references to them would dangle.
  auto starter = [](Eingaben eingaben, bool ok) -> BlattStarter {
    return [=](CPCBerDlgModel& blatt) {
      for (const auto& [id, text] : eingaben) blatt.SetZelle(id, text);
      return ok;
    };
  };
  // The typed 53 would give 9, so an unchanged record and value show that the cancelled sheet was
  // dropped as a whole.
  EXPECT_EQ(RunMuschelgehaltBlatt(berechnung, wert, "Muschelschalen", starter({{1145, "53"}}, false)),
            BlattAufruf::Abgebrochen);
  EXPECT_EQ(berechnung, "600;49;8;");
  EXPECT_EQ(wert, "7");

  EXPECT_EQ(RunMuschelgehaltBlatt(berechnung, wert, "Muschelschalen", starter({{1145, ""}}, true)),
            BlattAufruf::Bestaetigt);
  EXPECT_EQ(berechnung, "600;;;");
  EXPECT_EQ(wert, "7") << "no single value: the dialog keeps its value";

  // The total still comes from the record that the run before wrote. With 53 the share exists
  // again, and now the value of the dialog is replaced.
  EXPECT_EQ(RunMuschelgehaltBlatt(berechnung, wert, "Muschelschalen", starter({{1145, "53"}}, true)),
            BlattAufruf::Bestaetigt);
  EXPECT_EQ(berechnung, "600;53;9;");
  EXPECT_EQ(wert, "9");
}

// --- Ring and ball -------------------------------------------------------------------------------------

TEST(RingKugel, TheIncreaseIsTheNearestHalfDegreeAlsoBelowZero) {
  struct Fall {
    const char *bitumen, *mischung, *erhoehung;
  };
  // The difference goes to the nearest multiple of 0.5: 61.0 - 52.3 = 8.7 gives 8.5 and 8.8 gives
  // 9.0. Exactly a quarter goes towards the larger number also below zero, so 8.75 becomes 9.0 and
  // -1.25 becomes -1.0, not -1.5. If either temperature is missing, there is no increase.
  const Fall faelle[] = {
      {"52.3", "61.0", "8.5"},  {"52.3", "61.1", "9.0"},   {"52.25", "61.00", "9.0"},  // a quarter goes up
      {"52.3", "61.04", "8.5"}, {"50.0", "50.0", "0.0"},   {"52.3", "51.0", "-1.5"},   // -1.3
      {"52.0", "50.9", "-1.0"}, {"52.0", "50.75", "-1.0"}, {"", "61.0", ""},          {"52.3", "", ""},
  };
  for (const Fall& fall : faelle)
    EXPECT_EQ(ErweichungspunktErhoehung(fall.bitumen, fall.mischung), fall.erhoehung)
        << fall.bitumen << " " << fall.mischung;
}

TEST(RingKugel, OneTrialGivesNoMeanAndNoIncrease) {
  C_B_PCDlg_RingKugelModel blatt(76);
  // The second bitumen trial is empty, so there is no mean for it. The text abc is not empty: it
  // is read as 0.0, stored like that and counted, which makes the other mean (0.0 + 61.0) / 2 =
  // 30.5.
  EXPECT_EQ(TippenUndOk(blatt, {{1147, "52.25"}, {1410, "abc"}, {1411, "61"}}), "[52.3;][0.0;61.0]");
  EXPECT_EQ(blatt.Zelle(1146), "");
  EXPECT_EQ(blatt.Zelle(1412), "30.5");
  EXPECT_EQ(blatt.Zelle(1043), "");

  RingKugelAuswertung werte;
  werte.bitumen = {"52,0", "52.5"};
  werte.mischung = {"60.5", "61.4"};
  // The evaluation works on the struct without a sheet and also writes the inputs back in their
  // formatted form, so 52,0 reads 52.0 afterwards. The means 52.25 and 60.95 are shown as 52.3 and
  // 61.0.
  EvaluateRingKugel(werte);
  EXPECT_EQ(werte.mittelBitumen, "52.3");
  EXPECT_EQ(werte.mittelMischung, "61.0");
  EXPECT_EQ(werte.erhoehung, "8.5");
  EXPECT_EQ(werte.bitumen[0], "52.0");
}

}  // namespace
