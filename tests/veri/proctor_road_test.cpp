// The Proctor test on the road of a lab technician: the lab-number dialog,
// criterion 10, "Berechnung", the cylinder, the readings, the graph page,
// OK in the test and in the result dialog, and the lab-number file; a test
// confirmed in a result dialog that is then cancelled changes nothing.
#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

#include "tests/veri/grading/proctor_dlg_driver.h"
#include "tests/veri/labornr_road.h"
#include "tests/veri/workspace/dialog_driver.h"
#include "veri/grading/proctor_satz.h"
#include "veri/grading/ui/proctor_grafik_page.h"
#include "veri/procedures/ui/pcdlg_proctor.h"
#include "veri/workspace/geraetedaten.h"

namespace {

using namespace testing_support;

class ProctorRoad : public LabornrRoad {
 protected:
  void SetUp() override {
    LabornrRoad::SetUp();
    // The requirement for the Proctor density of the whole sample.
    Require(Sand(), {10}, "fg|1||GE_1.90||[@@@@GE_1.90]");
    WriteBytes(ProctorGeraeteDateiPath(app_.dataPath), proctor_driver::kZylinderDatei);
  }

  // "Berechnung" in the result dialog; `act` works in the Proctor test.
  static void Berechnung(C_PCDlg_proctor* d, const std::function<void(CProctor2*)>& act) {
    bool seen = false;
    WhenDialogOpens<CProctor2>(act, &seen);
    Click(d, "1019");
    EXPECT_TRUE(seen);
  }
};

TEST_F(ProctorRoad, TheTestReachesTheLabNumberFile) {
  ASSERT_TRUE(EnterResult<C_PCDlg_proctor>(Sand(), 10, [](C_PCDlg_proctor* d) {
    Berechnung(d, [](CProctor2* p) {
      proctor_driver::ChooseFirstCylinder(p);
      proctor_driver::TypeFivePoints(p);
      Find<QTabWidget>(p, "1000")->setCurrentIndex(1);
      EXPECT_EQ(Text(p->Grafik(), "30203"), "10.8");
      Click(p, "1");
    });
    // Without oversize the whole sample is the sample without oversize.
    EXPECT_EQ(Text(d, "1007"), "10.8");
    EXPECT_EQ(Text(d, "1009"), "10.8");
    EXPECT_EQ(Text(d, "1008"), "1.95");
    EXPECT_EQ(Text(d, "1010"), "1.95");
    Find<QCheckBox>(d, "1370")->click();
  }));

  const CRecordEditor satz(FileValue(Sand(), "PC_PROCTOR_DATA"));
  EXPECT_EQ(satz.GetValue(3, 4), "10.8");
  EXPECT_EQ(satz.GetValue(3, 5), "1.950");
  EXPECT_EQ(satz.GetValue(2, 11), "A");
  EXPECT_EQ(satz.GetValue(5, 2), "7.0@9.0@11.0@13.0@15.0");
  // The diagram text as the lab number keeps it: "@" written as blanks.
  EXPECT_EQ(GetField(FileValue(Sand(), "PC_PROCTOR_DIA"), '|', 2), "7.0 9.0 11.0 13.0 15.0");
  const std::string ergebnis = FileValue(Sand(), "PC_PROCTOR");
  EXPECT_EQ(GetEnclosed(ergebnis, '[', ']', 0), "1");
  EXPECT_EQ(GetField(GetEnclosed(ergebnis, '[', ']', 1), '|', 3), "10.8 10.8 1.95 1.95");
  EXPECT_EQ(GetEnclosed(ergebnis, '[', ']', 2), "10.8|1.95");
  EXPECT_EQ(GetEnclosed(ergebnis, '[', ']', 5), "1");
  EXPECT_EQ(FileValue(Sand(), "PC_PROCTOR_ROT_GRUEN_STATUS"), "1");
  EXPECT_TRUE(messages_.Empty()) << messages_.Texts().front();
}

TEST_F(ProctorRoad, ACancelledResultDialogKeepsTheStoredTest) {
  ASSERT_TRUE(EnterResult<C_PCDlg_proctor>(Sand(), 10, [](C_PCDlg_proctor* d) {
    Berechnung(d, [](CProctor2* p) {
      proctor_driver::ChooseFirstCylinder(p);
      proctor_driver::TypeFivePoints(p);
      Click(p, "1");
    });
  }));
  const std::string daten = FileValue(Sand(), "PC_PROCTOR_DATA");
  const std::string grafik = FileValue(Sand(), "PC_PROCTOR_DIA");
  ASSERT_FALSE(daten.empty());

  // The test reopens with its values; a changed test confirmed there, then
  // the result dialog cancelled.
  ASSERT_TRUE(EnterResult<C_PCDlg_proctor>(Sand(), 10, [](C_PCDlg_proctor* d) {
    Berechnung(d, [](CProctor2* p) {
      EXPECT_EQ(Text(p->Messwerte(), "40706"), "11.0");
      Type(p->Messwerte(), "41106", "6100");
      Click(p, "1");
    });
    EXPECT_NE(Text(d, "1008"), "1.95");
    d->reject();
  }));
  EXPECT_EQ(FileValue(Sand(), "PC_PROCTOR_DATA"), daten);
  EXPECT_EQ(FileValue(Sand(), "PC_PROCTOR_DIA"), grafik);
}

}  // namespace
