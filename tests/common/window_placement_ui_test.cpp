#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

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

TEST_F(WindowPlacementTest, RestoresClampedToTheScreenWithItsState) {
  QWidget window;
  QRect screen = window.screen()->virtualGeometry();
  Store("1920,-3000,40,800,600,0");
  ASSERT_TRUE(RestoreWindowPlacement(&window, "VeriMainFrame"));
  EXPECT_EQ(window.geometry(), QRect(screen.left() - 800 + 50, 40, 800, 600));
  EXPECT_EQ(window.windowState(), Qt::WindowNoState);

  QWidget maximised;
  Store("1920,100,60,700,500,1");
  ASSERT_TRUE(RestoreWindowPlacement(&maximised, "VeriMainFrame"));
  EXPECT_TRUE(maximised.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(maximised.normalGeometry(), QRect(100, 60, 700, 500));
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
  first.setGeometry(200, 150, 900, 700);
  SaveWindowPlacement(&first, "Adressverwaltung");
  QWidget second;
  ASSERT_TRUE(RestoreWindowPlacement(&second, "Adressverwaltung"));
  EXPECT_EQ(second.geometry(), QRect(200, 150, 900, 700));
}

}  // namespace
