// Test main for the window tests on the screen of test_screen.h: the screen
// is set up before the application is made (not while the tests are only
// listed).
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/test_screen.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  else
    PrepareTestScreen();
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
