#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include "common/ui/screen_fit.h"
#include "common/ui/window_placement.h"
#include "platform/qt/settings.h"
#include "tests/support/temp_dir.h"

namespace {

class WindowPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir.str()));
  }
  std::string Stored() { return platform::OpenSettings()->value("WinPos/VeriMainFrame").toString().toStdString(); }
  void Store(const char* text) { platform::OpenSettings()->setValue("WinPos/VeriMainFrame", text); }

  testing_support::TempDir dir;
};

TEST_F(WindowPlacementTest, SavesTheNormalPlacementAndState) {
  QWidget window;
  window.setGeometry(120, 80, 640, 480);
  SaveWindowPlacement(&window, "VeriMainFrame");
  int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
  EXPECT_EQ(Stored(), std::to_string(screenWidth) + ",120,80,640,480,0");

  window.setWindowState(Qt::WindowMaximized);
  SaveWindowPlacement(&window, "VeriMainFrame");
  EXPECT_EQ(Stored(), std::to_string(screenWidth) + ",120,80,640,480,1");
  window.setWindowState(Qt::WindowMinimized);
  SaveWindowPlacement(&window, "VeriMainFrame");
  EXPECT_EQ(Stored(), std::to_string(screenWidth) + ",120,80,640,480,-1");
}

// A stored place is corrected once, before the window is shown, against the
// free area of its screen, the frame the programs assume included: where the
// window fits, exactly at its place; else moved just onto the area, shrunk to
// it where it is larger.
TEST_F(WindowPlacementTest, RestoresWhereItFitsOnTheScreenWithItsState) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QMargins frame = kAssumedWindowFrame;
  const int roomRight = area.right() - frame.right();
  struct Case {
    const char* what;
    QString stored;
    QRect want;
  };
  const Case cases[] = {
      {"inside", "1920,100,60,500,400,0", {100, 60, 500, 400}},
      {"far left of the screen", "1920,-3000,60,500,400,0", {area.left() + frame.left(), 60, 500, 400}},
      {"across the right edge",
       QString("1920,%1,60,500,400,0").arg(area.right() - 100),
       {roomRight - 500 + 1, 60, 500, 400}},
      {"above the screen", "1920,100,-30,500,400,0", {100, area.top() + frame.top(), 500, 400}},
      {"wider than the screen",
       QString("1920,0,60,%1,400,0").arg(area.width() + 300),
       {area.left() + frame.left(), 60, area.width() - frame.left() - frame.right(), 400}},
  };
  for (const Case& c : cases) {
    QWidget window;
    Store(c.stored.toLatin1().constData());
    ASSERT_TRUE(RestoreWindowPlacement(&window, "VeriMainFrame")) << c.what;
    EXPECT_EQ(window.geometry(), c.want) << c.what;
    EXPECT_EQ(window.windowState(), Qt::WindowNoState) << c.what;
  }

  QWidget maximised;
  Store("1920,100,60,500,400,1");
  ASSERT_TRUE(RestoreWindowPlacement(&maximised, "VeriMainFrame"));
  EXPECT_TRUE(maximised.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(maximised.normalGeometry(), QRect(100, 60, 500, 400));
}

TEST_F(WindowPlacementTest, AMissingOrIncompleteEntryLeavesTheWindowAlone) {
  QWidget window;
  window.setGeometry(10, 20, 300, 200);
  EXPECT_FALSE(RestoreWindowPlacement(&window, "VeriMainFrame"));
  Store("1920,100,60,0,500,0");
  EXPECT_FALSE(RestoreWindowPlacement(&window, "VeriMainFrame"));
  Store("1920,100,60");
  EXPECT_FALSE(RestoreWindowPlacement(&window, "VeriMainFrame"));
  EXPECT_EQ(window.geometry(), QRect(10, 20, 300, 200));
}

TEST_F(WindowPlacementTest, ARoundTripKeepsThePlacement) {
  QWidget first;
  first.setGeometry(200, 150, 500, 400);
  SaveWindowPlacement(&first, "Adressverwaltung");
  QWidget second;
  ASSERT_TRUE(RestoreWindowPlacement(&second, "Adressverwaltung"));
  EXPECT_EQ(second.geometry(), QRect(200, 150, 500, 400));
}

}  // namespace
