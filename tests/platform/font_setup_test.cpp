#include "platform/qt/font_setup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>

namespace {

// Text measured while the configuration is still being read ahead comes out
// as measured without it; waiting again, and the end, do nothing more.
TEST(FontSetupAhead, TextMeasuredWhileItReadsIsMeasuredAsWithoutIt) {
  const QString text = QString::fromUtf8("Prüfbericht 0/32 mm");
  int during = 0;
  {
    platform::FontSetupAhead ahead;
    during = QFontMetrics(QApplication::font()).horizontalAdvance(text);
    ahead.Wait();
    ahead.Wait();
  }
  platform::FontSetupAhead again;
  EXPECT_GT(during, 0);
  EXPECT_EQ(QFontMetrics(QApplication::font()).horizontalAdvance(text), during);
}

}  // namespace
