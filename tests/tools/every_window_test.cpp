// Every window of the programs on a 1366x768 screen: opened on the demo plant
// the way the programs open it (modal dialogs through exec), it must lie whole
// on the screen, and every shown column of its lists must show its entries
// whole (the text width of each entry against the column width), as must its
// labels and buttons. The windows are the rows of EveryWindowTable(); with
// GRAVIMO_SCREENSHOTS=<folder> each window is also written there as
// <name>.png (tools/screenshots.sh).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "common/messages.h"
#include "common/ui/screen_fit.h"
#include "tests/tools/every_window_table.h"
#include "tests/tools/window_checks.h"

namespace {

// The screen of a common laptop: this test sets the offscreen platform's
// screen before the application starts (a configuration file of the
// platform), whatever the environment asked for.
const bool kScreenSet = [] {
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" GRAVIMO_SOURCE_DIR "/tests/support/screen_1366x768.json");
  return true;
}();

// What a desktop's window frame, title bar and panel take of the screen.

class EveryWindow : public ::testing::TestWithParam<size_t> {
 protected:
  void SetUp() override {
    InstallScreenFit();
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1366, 768));
  }

  // Shown and laid out, and moved where the programs' screen fit moves it.
  static void Settle(QWidget& window) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(20);
    (void)QTest::qWaitFor([&] { return window.screen()->availableGeometry().contains(window.frameGeometry()); }, 500);
  }

  MessageCapture messages_;
};

TEST_P(EveryWindow, LiesOnTheScreenAndShowsItsTextsWhole) {
  const Window& row = EveryWindowTable()[GetParam()];
  DemoPlant plant;
  std::unique_ptr<QWidget> window = row.make(plant);
  std::vector<std::string> problems;
  bool shown = false;
  auto inspect = [&] {
    if (!window->isVisible()) return;
    shown = true;
    Settle(*window);
    problems = WindowProblems(*window, row.freeColumns);
    SaveScreenshot(*window, row.name);
  };
  if (auto* dialog = qobject_cast<QDialog*>(window.get())) {
    // Through exec, as the programs open it (some dialogs start there).
    QTimer::singleShot(0, dialog, [&] {
      inspect();
      dialog->done(QDialog::Rejected);
    });
    dialog->exec();
  } else {
    window->show();
    inspect();
    window->close();
  }
  EXPECT_TRUE(shown) << row.name << " did not open";
  std::string all;
  for (const std::string& problem : problems) all += "\n  " + problem;
  EXPECT_TRUE(problems.empty()) << row.name << ":" << all;
  EXPECT_TRUE(messages_.Empty()) << row.name << ": " << (messages_.Empty() ? "" : messages_.Texts()[0]);
}

INSTANTIATE_TEST_SUITE_P(EveryWindowTable, EveryWindow, ::testing::Range<size_t>(0, EveryWindowTable().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return EveryWindowTable()[info.param].name;
                         });

}  // namespace
