// The signs on the small buttons: a calendar sheet on the date field and
// plain arrows on gradix's buttons, drawn sharp at 100 to 200 %, never the
// toolkit's green round arrows, which read as "download".
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QStyle>
#include <cmath>
#include <functional>

#include "common/ui/datum_edit.h"
#include "common/ui/dialog_icons.h"

namespace {

QImage Image(const QIcon& icon, qreal scale) {
  return icon.pixmap(QSize(16, 16), scale).toImage().convertToFormat(QImage::Format_ARGB32);
}

int Count(const QImage& image, const std::function<bool(QRgb)>& is) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += is(image.pixel(x, y)) ? 1 : 0;
  return count;
}

bool Green(QRgb p) {
  return qAlpha(p) > 64 && qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 40;
}
bool Red(QRgb p) {
  return qAlpha(p) > 192 && qRed(p) > 160 && qGreen(p) < 80 && qBlue(p) < 80;
}
bool Ink(QRgb p) {
  return qAlpha(p) > 192 && qRed(p) < 96 && qGreen(p) < 96 && qBlue(p) < 96;
}
bool Clear(QRgb p) {
  return qAlpha(p) == 0;
}

// Pixels of two images of one size that differ clearly.
int Differing(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height();
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) count += std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))) > 64 ? 1 : 0;
  return count;
}

QImage Rows(const QImage& image, int from, int to) {
  return image.copy(0, from, image.width(), to - from);
}

TEST(ButtonIcon, EachSignIsAPlainGlyphDrawnAtTheScreensPixels) {
  const QIcon oldDown = QApplication::style()->standardIcon(QStyle::SP_ArrowDown);
  const QIcon oldUp = QApplication::style()->standardIcon(QStyle::SP_ArrowUp);
  for (qreal scale : {1.0, 1.25, 1.5, 2.0}) {
    const std::string at = std::to_string(static_cast<int>(scale * 100)) + " %";
    const int side = static_cast<int>(std::lround(16 * scale));
    for (ButtonIcon kind : {ButtonIcon::Calendar, ButtonIcon::ArrowUp, ButtonIcon::ArrowDown}) {
      const std::string what = std::string(ButtonIconThemeName(kind)) + " at " + at;
      const QImage image = Image(DrawnButtonIcon(kind), scale);
      // Painted at the device size, not a small picture scaled up.
      EXPECT_EQ(image.size(), QSize(side, side)) << what;
      EXPECT_EQ(Count(image, Green), 0) << what;
      EXPECT_GT(Count(image, Ink), side * side / 10) << what;
      EXPECT_GT(Differing(image, Image(oldDown, scale)), side * side / 8) << what;
      EXPECT_GT(Differing(image, Image(oldUp, scale)), side * side / 8) << what;
    }
    // The arrows: a shaft and a head on a clear ground, the one the other
    // upside down, each the same left and right.
    const QImage up = Image(DrawnButtonIcon(ButtonIcon::ArrowUp), scale);
    const QImage down = Image(DrawnButtonIcon(ButtonIcon::ArrowDown), scale);
    EXPECT_LE(Differing(up.mirrored(false, true), down), side / 4) << at;
    EXPECT_LE(Differing(down.mirrored(true, false), down), side / 4) << at;
    EXPECT_TRUE(Clear(down.pixel(0, 0)) && Clear(down.pixel(side - 1, 0)) && Clear(down.pixel(side / 2, side - 1)))
        << at;
    EXPECT_TRUE(Ink(down.pixel(side / 2, side / 4)) && Ink(down.pixel(side / 2, side * 3 / 4))) << at;
    EXPECT_GT(Count(Rows(down, side / 2, side * 5 / 8), Ink), Count(Rows(down, 0, side / 8), Ink))
        << at << ": head below";
    // The calendar: its red head above, the days below it.
    const QImage calendar = Image(DrawnButtonIcon(ButtonIcon::Calendar), scale);
    EXPECT_GT(Count(Rows(calendar, side / 4, side / 3), Red), side / 2) << at;
    EXPECT_EQ(Count(Rows(calendar, side / 2, side), Red), 0) << at;
    EXPECT_GT(Count(Rows(calendar, side / 2, side), Ink), side / 2) << at;
  }
}

TEST(ButtonIcon, TheDateFieldShowsTheCalendar) {
  CDatumEdit field;
  auto* kalender = field.findChild<QAction*>("kalender");
  ASSERT_NE(kalender, nullptr);
  EXPECT_EQ(Image(kalender->icon(), 2.0), Image(ButtonIconFor(ButtonIcon::Calendar), 2.0));
  EXPECT_NE(Image(kalender->icon(), 1.0), Image(QApplication::style()->standardIcon(QStyle::SP_ArrowDown), 1.0));
}

}  // namespace
