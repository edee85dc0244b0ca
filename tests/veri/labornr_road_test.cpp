// The road helper of the result dialogs' widget tests, on the standard dialog.
#include "tests/veri/labornr_road.h"

#include <QLineEdit>

#include "tests/veri/workspace/dialog_driver.h"
#include "veri/procedures/ui/pcdlg_standard.h"

namespace {

TEST_F(LabornrRoad, AConfirmedResultReachesTheFileACancelledOneDoesNot) {
  ASSERT_TRUE(
      EnterResult<C_PCDlg_standard>(Sand(), 2, [](C_PCDlg_standard* d) { testing_support::Type(d, "1053", "0,8"); }));
  EXPECT_EQ(FileValue(Sand(), "PC_METHYLEN_BLAU"),
            "[1][0/2 Natursand{{ERGAENZENDE_BEZ}}|||0.8][0.8][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][]");
  EXPECT_EQ(FileValue(Sand(), "PC_METHYLEN_BLAU_ROT_GRUEN_STATUS"), "1");

  ASSERT_TRUE(EnterResult<C_PCDlg_standard>(Sand(), 2, [](C_PCDlg_standard* d) {
    testing_support::Type(d, "1053", "5,0");
    d->reject();
  }));
  EXPECT_EQ(GetField(FileValue(Sand(), "PC_METHYLEN_BLAU"), ']', 2), "[0.8");
  EXPECT_TRUE(messages_.Empty());
}

// A criterion the number does not require opens for editing once required.
TEST_F(LabornrRoad, ACriterionMadeRequiredOpensForEditing) {
  Require(Sand(), {3}, "fg|1||LE_1.5||[@@@@LE_1.5]");
  ASSERT_TRUE(
      EnterResult<C_PCDlg_standard>(Sand(), 3, [](C_PCDlg_standard* d) { testing_support::Type(d, "1053", "1"); }));
  EXPECT_EQ(FileValue(Sand(), "PC_SANDAEQUIVALENT_ROT_GRUEN_STATUS"), "1");
}

}  // namespace
