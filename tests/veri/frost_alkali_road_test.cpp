// The frost-resistance and alkali dialogs reached from the lab-number
// dialog, their results in the lab-number file.
#include <QLabel>
#include <QLineEdit>

#include "common/ui/small_controls.h"
#include "tests/veri/labornr_road.h"
#include "tests/veri/workspace/dialog_driver.h"
#include "veri/procedures/ui/einwaage_rueckwaage_dlg.h"
#include "veri/procedures/ui/frost_blatt.h"
#include "veri/procedures/ui/pcdlg_alkali.h"
#include "veri/procedures/ui/pcdlg_widerstandfrost.h"

namespace {

using namespace testing_support;

TEST_F(LabornrRoad, FrostResistanceOfRecycledMaterialWithTheFrostSheet) {
  Frostschutz().SetValue("KORNSUMMENLINIE_KLEINER0063", "2.5");
  Require(Frostschutz(), {42, 43, 44, 45}, "a|1|F4|LE_12||");
  ASSERT_TRUE(EnterResult<C_PCDlg_widerstandfrost>(Frostschutz(), 46, [](C_PCDlg_widerstandfrost* d) {
    WhenDialogOpens<C_B_PCDlg_FrostBerech2>([](C_B_PCDlg_FrostBerech2* blatt) {
      Type(blatt, "1145", "500,0");
      Type(blatt, "1146", "450,0");
      Type(blatt, "1148", "30,0");
      Click(blatt, "1");
    });
    Click(d, "1020");
    Type(d, "1080", "1,0");
  }));
  const std::string ergebnis = FileValue(Frostschutz(), "PC_WIDERSTAND_FROST_RC");
  EXPECT_EQ(GetEnclosed(ergebnis, '[', ']', 0), "1");
  EXPECT_EQ(GetField(GetEnclosed(ergebnis, '[', ']', 1), '|', 5), "10.0 - - 4.0 - - 1.0 - -");
  EXPECT_EQ(GetEnclosed(ergebnis, '[', ']', 2), "10.0|4.0|1.0|3.5");
  // Every list met (each requires at most 12).
  EXPECT_EQ(FileValue(Frostschutz(), "PC_WIDERSTAND_FROST_RC_ROT_GRUEN_STATUS"), "1");
  EXPECT_EQ(FileValue(Frostschutz(), "PC_WIDERSTAND_FROST_RC_BERECHNUNG2"),
            "500.0;450.0;30.0;20.0;10.0;4.0;;;;;;;;;;;;;");
  EXPECT_TRUE(messages_.Empty());
}

// Clicks the result dialog's button; the weighing sheet it opens shows the
// description its opener gave, gets the masses before and after of its
// three rows and its OK.
void Wiege(QWidget* dialog, const char* button, const char* beschreibung,
           std::initializer_list<std::pair<const char*, const char*>> massen) {
  bool seen = false;
  WhenDialogOpens<C_B_PCDlg_EinwaageRueckwaage>(
      [&](C_B_PCDlg_EinwaageRueckwaage* blatt) {
        EXPECT_EQ(Find<QLabel>(blatt, "1623")->text(), QString::fromUtf8(beschreibung));
        for (const auto& [id, masse] : massen) Type(blatt, id, masse);
        Click(blatt, "1");
      },
      &seen);
  Click(dialog, button);
  EXPECT_TRUE(seen) << button;
}

// Incinerator ash (50): the first row and the row below 0,063 mm come from
// the weighing sheet, each kept in its own calculation record.
TEST_F(LabornrRoad, FrostResistanceOfIncineratorAshWithTheWeighingSheets) {
  Frostschutz().SetValue("KORNSUMMENLINIE_KLEINER0063", "2.5");
  Require(Frostschutz(), {47, 48, 49}, "a|1|F4|LE_12||");
  ASSERT_TRUE(EnterResult<C_PCDlg_widerstandfrost>(Frostschutz(), 50, [](C_PCDlg_widerstandfrost* d) {
    Wiege(d, "1020", "Korngr. <= d/2",
          {{"1147", "1000"}, {"1145", "990"}, {"1410", "1000"}, {"1411", "980"}, {"1430", "1000"}, {"1431", "970"}});
    EXPECT_EQ(Text(d, "1087"), "2.0");
    Wiege(d, "1021", "RC-Frost am Gemisch Korngr. <= 0.063 mm",
          {{"1147", "1000"}, {"1145", "995"}, {"1410", "1000"}, {"1411", "995"}, {"1430", "1000"}, {"1431", "994"}});
    EXPECT_EQ(Text(d, "1089"), "0.5");
  }));
  const std::string ergebnis = FileValue(Frostschutz(), "PC_WIDERST_FROST_HMVA_FSS");
  EXPECT_EQ(GetEnclosed(ergebnis, '[', ']', 0), "1");
  EXPECT_EQ(GetField(GetEnclosed(ergebnis, '[', ']', 1), '|', 5), "1.0 2.0 3.0 - - - 0.5 0.5 0.6");
  EXPECT_EQ(GetEnclosed(ergebnis, '[', ']', 2), "2.0||0.5|3.0");
  EXPECT_EQ(FileValue(Frostschutz(), "PC_WIDERST_FROST_HMVA_FSS_BERECHNUNG2"),
            "[1000.0;990.0;1000.0;980.0;1000.0;970.0;]");
  EXPECT_EQ(FileValue(Frostschutz(), "PC_WIDERST_FROST_HMVA_FSS_BERECHNUNG1"),
            "[1000.0;995.0;1000.0;995.0;1000.0;994.0;]");
  EXPECT_EQ(FileValue(Frostschutz(), "PC_WIDERST_FROST_HMVA_FSS_ROT_GRUEN_STATUS"), "1");
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(LabornrRoad, PetrographicDescription) {
  Require(Sand(), {64}, "||NURERMITTELN|NURERMITTELN|");
  ASSERT_TRUE(EnterResult<C_PCDlg_alkali>(
      Sand(), 64, [](C_PCDlg_alkali* d) { Find<MyEdit>(d, "8001")->SetText("Quarz, Feldspat\r\nKalkstein"); }));
  const std::string ergebnis = FileValue(Sand(), "PC_PETROGRAPHIE");
  EXPECT_EQ(GetEnclosed(ergebnis, '[', ']', 0), "1");
  EXPECT_EQ(GetField(GetEnclosed(ergebnis, '[', ']', 1), '|', 3), "Quarz, Feldspat{{CR}}Kalkstein");
  EXPECT_EQ(FileValue(Sand(), "PC_PETROGRAPHIE_ROT_GRUEN_STATUS"), "0") << "determined only";
  EXPECT_TRUE(messages_.Empty());
}

}  // namespace
