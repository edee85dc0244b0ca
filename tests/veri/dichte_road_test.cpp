// The road of the density sheets and the particle-density result dialog:
// the lab-number dialog, the result dialog, "Berechnen", the sheet, both OKs
// and the lab-number file; reopened, the sheet shows every reading as typed.
#include <QLineEdit>
#include <utility>
#include <vector>

#include "tests/veri/labornr_road.h"
#include "tests/veri/workspace/dialog_driver.h"
#include "veri/dialogs/ui/pcber_dlg.h"
#include "veri/procedures/ui/pcdlg_3rohwasser.h"
#include "veri/procedures/ui/pcdlg_standard.h"

namespace {

using namespace testing_support;
// Control id and text to type.
using Eingaben = std::vector<std::pair<const char*, const char*>>;

// Only determined: judged "ermittelt".
const char* const kNurErmitteln = "||NURERMITTELN|NURERMITTELN|";

// The standard density (4, required by the sand's concrete specification):
// two pycnometer fillings typed into the sheet give the single values.
TEST_F(LabornrRoad, StandardDensitySheetGivesTheSingleValuesAndKeepsItsReadings) {
  const Eingaben eingaben = {{"1033", "30"}, {"1034", "40"}, {"1035", "86"}, {"1036", "50"}, {"1037", "0,997"},
                             {"1040", "30"}, {"1038", "40"}, {"1041", "86"}, {"1042", "50"}, {"1410", "0.997"}};
  ASSERT_TRUE(EnterResult<C_PCDlg_standard>(Sand(), 4, [&](C_PCDlg_standard* d) {
    bool blatt = false;
    WhenDialogOpens<CPCBerDlg>(
        [&](CPCBerDlg* s) {
          EXPECT_EQ(s->objectName(), "5038");
          EXPECT_EQ(s->windowTitle(), d->windowTitle());
          for (const auto& [id, text] : eingaben) Type(s, id, text);
          EXPECT_EQ(Text(s, "1412"), "2.59");
          Click(s, "1");
        },
        &blatt);
    Click(d, "1013");
    EXPECT_TRUE(blatt);
    EXPECT_EQ(Text(d, "1053"), "2.590");
    EXPECT_EQ(Text(d, "1054"), "2.590");
    EXPECT_EQ(Text(d, "1043"), "2.59");
  }));
  EXPECT_EQ(FileValue(Sand(), "PC_ROHDICHTE_STANDARD"),
            "[1][0/2 Natursand{{ERGAENZENDE_BEZ}}|||2.590 2.590][2.59][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][]");
  EXPECT_EQ(FileValue(Sand(), "PC_ROHDICHTE_STANDARD_BERECHNUNG"),
            "30.00@40.00@86.00@50.00@0.997@2.590@|30.00@40.00@86.00@50.00@0.997@2.590@|");
  EXPECT_EQ(FileValue(Sand(), "PC_ROHDICHTE_STANDARD_ROT_GRUEN_STATUS"), "0");

  // Reopened: the readings as typed (with their decimals); Cancel keeps all.
  ASSERT_TRUE(EnterResult<C_PCDlg_standard>(Sand(), 4, [](C_PCDlg_standard* d) {
    WhenDialogOpens<CPCBerDlg>([](CPCBerDlg* s) {
      EXPECT_EQ(Text(s, "1033"), "30.00");
      EXPECT_EQ(Text(s, "1037"), "0.997");
      EXPECT_EQ(Text(s, "1410"), "0.997");
      EXPECT_EQ(Text(s, "1042"), "50.00");
      EXPECT_EQ(Text(s, "1411"), "2.590");
      Type(s, "1033", "31");
      Click(s, "2");
    });
    Click(d, "1013");
    EXPECT_EQ(Text(d, "1053"), "2.590");
    d->reject();
  }));
  EXPECT_EQ(FileValue(Sand(), "PC_ROHDICHTE_STANDARD_BERECHNUNG"),
            "30.00@40.00@86.00@50.00@0.997@2.590@|30.00@40.00@86.00@50.00@0.997@2.590@|");
  EXPECT_TRUE(messages_.Empty());
}

// An empty sheet confirmed stores its empty record with every cell, and the
// result without a value.
TEST_F(LabornrRoad, AnEmptySheetConfirmedStoresItsEmptyRecord) {
  Require(Sand(), {9}, kNurErmitteln);
  ASSERT_TRUE(EnterResult<C_PCDlg_standard>(Sand(), 9, [](C_PCDlg_standard* d) {
    WhenDialogOpens<CPCBerDlg>([](CPCBerDlg* s) { Click(s, "1"); });
    Click(d, "1013");
  }));
  EXPECT_EQ(FileValue(Sand(), "PC_SCHUETTDICHTE_BERECHNUNG"), "@@@@@|@@@@@|@@@@@|");
  EXPECT_EQ(GetEnclosed(FileValue(Sand(), "PC_SCHUETTDICHTE"), '[', ']', 0), "0");
}

// Criterion 7: its own dialog; "Berechnen" opens the pycnometer sheet, whose
// results of specimen I become the values; every row then has a mean.
TEST_F(LabornrRoad, ParticleDensityDialogTakesThePycnometerSheetsResults) {
  Require(Sand(), {7}, kNurErmitteln);
  ASSERT_TRUE(EnterResult<C_PCDlg_3rohwasser>(Sand(), 7, [](C_PCDlg_3rohwasser* d) {
    EXPECT_EQ(d->objectName(), "181");
    Type(d, "1116", "2,6");  // specimen II typed: kept, the sheet has no result for it
    WhenDialogOpens<CPCBerDlg>([](CPCBerDlg* s) {
      EXPECT_EQ(s->objectName(), "5028");
      for (const auto& [id, text] : Eingaben{{"1435", "50"}, {"1499", "300"}, {"1419", "700"}, {"1459", "855"}})
        Type(s, id, text);
      // The surface-dry mass confirmed with OK right away.
      Find<QLineEdit>(s, "1473")->setText("252.5");
      Click(s, "1");
    });
    Click(d, "1051");
    EXPECT_EQ(Text(d, "1115"), "2.56");
    EXPECT_EQ(Text(d, "1116"), "2.60");
    EXPECT_EQ(Text(d, "1119"), "2.63");
    EXPECT_EQ(Text(d, "1123"), "2.59");
    EXPECT_EQ(Text(d, "1127"), "1.0");
    EXPECT_EQ(Text(d, "2300"), "2.58");
    EXPECT_EQ(Text(d, "2303"), "1.0");
  }));
  EXPECT_EQ(FileValue(Sand(), "PC_3ROHDICHTEWASSER"),
            "[1][0/2 Natursand{{ERGAENZENDE_BEZ}}|||2.56;2.60;;;2.63;;;;2.59;;;;1.0;;;;]"
            "[2.58;2.63;2.59;1.0;][][{{SOLL}}|{{IST}}|{{ERFUELLT}}]");
  EXPECT_EQ(FileValue(Sand(), "PC_3ROHDICHTEWASSER_ROT_GRUEN_STATUS"), "0");
  EXPECT_EQ(FileValue(Sand(), "PC_3ROHDICHTEWASSER_BERECHNUNG"),
            "250.00@252.50@1.0@|@@@|@@@|@@@|"
            "@50.00@300.00@250.00@700.00@855.00@252.50@2.56@2.63@2.59@|@@@@@@@@@@|@@@@@@@@@@|@@@@@@@@@@|");

  // Reopened: the values, and in the sheet every reading as typed.
  ASSERT_TRUE(EnterResult<C_PCDlg_3rohwasser>(Sand(), 7, [](C_PCDlg_3rohwasser* d) {
    EXPECT_EQ(Text(d, "1116"), "2.60");
    EXPECT_EQ(Text(d, "2300"), "2.58");
    WhenDialogOpens<CPCBerDlg>([](CPCBerDlg* s) {
      EXPECT_EQ(Text(s, "1435"), "50.00");
      EXPECT_EQ(Text(s, "1473"), "252.50");
      EXPECT_EQ(Text(s, "1477"), "2.56");
      Click(s, "2");
    });
    Click(d, "1051");
    d->reject();
  }));
  EXPECT_TRUE(messages_.Empty());
}

// Criterion 8 opens the wire-basket sheet.
TEST_F(LabornrRoad, ParticleDensityByBasketOpensTheBasketSheet) {
  Require(Sand(), {8}, kNurErmitteln);
  ASSERT_TRUE(EnterResult<C_PCDlg_3rohwasser>(Sand(), 8, [](C_PCDlg_3rohwasser* d) {
    WhenDialogOpens<CPCBerDlg>([](CPCBerDlg* s) {
      EXPECT_EQ(s->objectName(), "5032");
      for (const auto& [id, text] : Eingaben{{"1419", "250"}, {"1459", "155"}, {"1473", "252.5"}}) Type(s, id, text);
      Click(s, "1");
    });
    Click(d, "1051");
    EXPECT_EQ(Text(d, "1115"), "2.56");
  }));
  EXPECT_EQ(GetEnclosed(FileValue(Sand(), "PC_3ROHWASSERKORB"), '[', ']', 2), "2.56;2.63;2.59;1.0;");
}

}  // namespace
