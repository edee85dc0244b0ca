#include "common/ui/moment_bitte_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

int OpenBoxes() {
  int count = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<CMomentBitteDlg*>(w) && w->isVisible()) ++count;
  return count;
}

TEST(MomentBitteDlg, ShowsCentredOnTopWithoutTitleAndGoesWithItsCaller) {
  {
    CMomentBitteDlg box;
    ASSERT_TRUE(box.Create());
    EXPECT_FALSE(box.isVisible());
    box.ShowNow();
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.parentWidget(), nullptr);
    Qt::WindowFlags flags = box.windowFlags();
    EXPECT_TRUE(flags & Qt::FramelessWindowHint);
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_EQ(box.findChild<QLabel*>("momentBitteText")->text(), "Moment bitte!");
    EXPECT_TRUE(box.findChild<QPushButton*>("1")->isHidden());
    EXPECT_TRUE(box.findChild<QPushButton*>("2")->isHidden());
    QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    EXPECT_LE((box.frameGeometry().center() - screenCentre).manhattanLength(), 2);
    EXPECT_EQ(OpenBoxes(), 1);
  }
  EXPECT_EQ(OpenBoxes(), 0);
}

}  // namespace
