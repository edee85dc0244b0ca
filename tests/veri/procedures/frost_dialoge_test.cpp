// The views of resistance to freezing and thawing: the frost sheet and the
// result dialogs of the criteria 46 and 50 (RC and HMVA) and 41 (RC, STS).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "tests/veri/workspace/dialog_driver.h"
#include "veri/procedures/berechnungsblatt_aufruf.h"
#include "veri/procedures/frost_blatt.h"
#include "veri/procedures/ui/berechnungsblatt_dialoge.h"

namespace {

using namespace testing_support;

bool StarteBlatt(CPCBerDlgModel& blatt) {
  return StarteBerechnungsblatt(blatt, nullptr);
}

TEST(FrostBlattView, ComputesTheLossesOfTheSamplesAndOkGivesTheRecord) {
  C_B_PCDlg_FrostBerech2Model blatt(46);
  std::string berechnung = ";;;;;;1000;900;;;;;";  // sample 2 from an earlier visit
  bool seen = false;
  WhenDialogOpens<QDialog>(
      [](QDialog* d) {
        EXPECT_EQ(d->objectName(), "5026");
        EXPECT_EQ(d->windowTitle(), "Absplitterung durch Frost");
        EXPECT_EQ(Text(d, "1411"), "1000.0");
        EXPECT_EQ(Text(d, "1415"), "10.0");
        Type(d, "1145", "500,0");
        Type(d, "1146", "450,0");
        Type(d, "1148", "30,04");
        EXPECT_EQ(Text(d, "1148"), "30.0") << "a mass is shown to one decimal once left";
        EXPECT_EQ(Text(d, "1374"), "20.0");
        EXPECT_EQ(Text(d, "1375"), "10.0");
        EXPECT_EQ(Text(d, "1376"), "4.0");
        EXPECT_EQ(Text(d, "1192"), "10.0") << "the mean of the two samples below 4,0 mm";
        EXPECT_EQ(Text(d, "1202"), "4.0");
        for (const char* berechnet : {"1374", "1375", "1376", "1192", "1202"})
          EXPECT_TRUE(Find<QLineEdit>(d, berechnet)->isReadOnly()) << berechnet;
        EXPECT_EQ(Find<QLabel>(d, "1208")->text(), "Einwaage\n[g]");
        // Confirmed with OK while the field still has the focus: OK counts it.
        Find<QLineEdit>(d, "1433")->setText("5");
        Find<QLineEdit>(d, "1431")->setText("100");
        Find<QLineEdit>(d, "1432")->setText("80");
        Click(d, "1");
      },
      &seen);
  ASSERT_TRUE(RunBerechnungsblatt(blatt, berechnung, StarteBlatt));
  EXPECT_TRUE(seen);
  EXPECT_EQ(berechnung, "500.0;450.0;30.0;20.0;10.0;4.0;1000.0;900.0;;;10.0;;100.0;80.0;5.0;15.0;20.0;15.0;");
  EXPECT_EQ(blatt.mittelUnter4, "13.3");
  EXPECT_FALSE(blatt.vollstaendig) << "sample 2 has no loss below 0,71 mm";
}

TEST(FrostBlattView, CancelLeavesTheRecord) {
  C_B_PCDlg_FrostBerech2Model blatt(41);
  std::string berechnung = "500;450;30;;;;";
  WhenDialogOpens<QDialog>([](QDialog* d) {
    Type(d, "1145", "600");
    Click(d, "2");
  });
  EXPECT_FALSE(RunBerechnungsblatt(blatt, berechnung, StarteBlatt));
  EXPECT_EQ(berechnung, "500;450;30;;;;");
}

}  // namespace
