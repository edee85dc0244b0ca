#include "veri/workspace/ui/verteiler_dlg.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "tests/veri/workspace/dialog_driver.h"

namespace {

using namespace testing_support;

TEST(VerteilerDlg, ShowsTheColumnsAndTheLabelOfItsMode) {
  CVerteilerDlg werk(true, "Auftraggeber@1-fach|Werk@2-fach");
  werk.show();
  EXPECT_EQ(werk.windowTitle(), "Verteiler");
  EXPECT_TRUE(Find<QLabel>(&werk, "1045")->isVisible());
  EXPECT_FALSE(Find<QLabel>(&werk, "1046")->isVisible());
  EXPECT_EQ(Text(&werk, "1032"), "Auftraggeber");
  EXPECT_EQ(Text(&werk, "1033"), "1-fach");
  EXPECT_EQ(Text(&werk, "1054"), "Werk");
  EXPECT_EQ(Text(&werk, "1055"), "2-fach");
  EXPECT_EQ(Text(&werk, "1060"), "");

  CVerteilerDlg zeugnis(false, "");
  zeugnis.show();
  EXPECT_FALSE(Find<QLabel>(&zeugnis, "1045")->isVisible());
  EXPECT_TRUE(Find<QLabel>(&zeugnis, "1046")->isVisible());
}

TEST(VerteilerDlg, OkStoresTheFilledColumnsAndCancelKeepsTheText) {
  CVerteilerDlg dialog(false, "Auftraggeber@1-fach|Werk@2-fach");
  dialog.show();
  Type(&dialog, "1054", "");  // column 2 emptied: column 3 moves up
  Find<QLineEdit>(&dialog, "1060")->setText(QString::fromUtf8("Prüfstelle|Süd"));
  Type(&dialog, "1061", "1@fach");
  Type(&dialog, "1074", "Akte");  // column 10
  Click(&dialog, "2");
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(dialog.Tabelle(), "Auftraggeber@1-fach|Werk@2-fach");

  dialog.show();
  Click(&dialog, "1");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Tabelle(),
            "Auftraggeber@1-fach|Pr\xFC"
            "fstelleS\xFC"
            "d@1fach|Akte@");
  CVerteilerDlg wieder(false, dialog.Tabelle());
  EXPECT_EQ(Text(&wieder, "1054"), QString::fromUtf8("PrüfstelleSüd"));
  EXPECT_EQ(Text(&wieder, "1060"), "Akte");
}

}  // namespace
