// The geometric property dialogs and their sheets on screen: every one opens
// fully on a 1366 x 768 screen in the font in use.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScreen>

#include "veri/grading/ui/geo_bemerkung_dlg.h"
#include "veri/grading/ui/geo_blatt_dlg.h"
#include "veri/grading/ui/geo_bruchflaechigkeit_dlg.h"
#include "veri/grading/ui/geo_fliesskoeff_dlg.h"
#include "veri/grading/ui/geo_kennzahl_dlg.h"
#include "veri/grading/ui/geo_muschelschalen_dlg.h"
#include "veri/grading/ui/geo_stoffl_zusammensetzung_dlg.h"

namespace {

// The room a dialog has on the screen of a small laptop, below the task bar
// and with its own title bar.
constexpr int kBreite = 1366;
constexpr int kHoehe = 768 - 40 - 30;

void PasstAufDenBildschirm(QDialog& dialog) {
  dialog.show();
  QApplication::processEvents();
  const QSize groesse = dialog.sizeHint().expandedTo(dialog.minimumSizeHint());
  const std::string name = dialog.objectName().toStdString();
  EXPECT_LE(groesse.width(), kBreite) << name;
  EXPECT_LE(groesse.height(), kHoehe) << name;
  dialog.reject();
}

TEST(GeoDlg, EveryDialogFitsTheScreen) {
  PruefDialogAufruf aufruf;
  aufruf.caption = "[24-001] 0/2 Sand";
  CGeo_KornformDlg kornform(aufruf);
  CGeo_PlattigkeitDlg plattigkeit(aufruf);
  CGeo_BruchflaechigkeitDlg bruch(aufruf);
  CGeo_FliesskoeffDlg fliess(aufruf);
  CGeo_MuschelschalenDlg muschel(aufruf);
  CGeo_StofflZusammensetzungDlg stoffl(aufruf);
  CGeo_BemerkungDlg bemerkung(aufruf);
  for (QDialog* dialog :
       std::initializer_list<QDialog*>{&kornform, &plattigkeit, &bruch, &fliess, &muschel, &stoffl, &bemerkung})
    PasstAufDenBildschirm(*dialog);

  CGeo_b_KornformModel kornformBlatt;
  CGeo_b_PlattigkeitModel plattigkeitBlatt;
  CGeo_b_BruchflaechigkeitModel bruchBlatt;
  CGeo_b_KornformDlg kornformSicht(kornformBlatt);
  CGeo_b_PlattigkeitDlg plattigkeitSicht(plattigkeitBlatt);
  CGeo_b_BruchflaechigkeitDlg bruchSicht(bruchBlatt);
  for (QDialog* dialog : std::initializer_list<QDialog*>{&kornformSicht, &plattigkeitSicht, &bruchSicht})
    PasstAufDenBildschirm(*dialog);
}

TEST(GeoDlg, TheShapeSheetTakesMassesOnlyInRowsWithAFraction) {
  CGeo_b_KornformModel blatt;
  blatt.LoadFrom("");
  CGeo_b_KornformDlg sicht(blatt);
  sicht.show();
  EXPECT_TRUE(sicht.findChild<QLineEdit*>("1173")->isEnabled()) << "row 14, 22,4-45,0";
  EXPECT_FALSE(sicht.findChild<QLineEdit*>("1181")->isEnabled()) << "row 15 has no fraction";
  EXPECT_EQ(sicht.findChild<QLineEdit*>("1203")->text(), "");
  EXPECT_EQ(sicht.findChild<QLineEdit*>("1202")->text(), "22,4-45,0");
  EXPECT_TRUE(sicht.findChild<QLineEdit*>("1075")->isReadOnly()) << "shares are computed";
}

}  // namespace
