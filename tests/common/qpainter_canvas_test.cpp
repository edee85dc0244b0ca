#include "common/ui/qpainter_canvas.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

TEST(QPainterCanvas, DrawsWhatItIsAsked) {
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    QPainterCanvas canvas(painter);
    canvas.FillRect({0, 0, 10, 10}, Color{128, 255, 128});
    canvas.SetPen(Color{255, 0, 0});
    canvas.DrawLine({20, 5}, {39, 5});
  }
  EXPECT_EQ(image.pixelColor(5, 5), QColor(128, 255, 128));
  EXPECT_EQ(image.pixelColor(30, 5), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(30, 15), QColor(255, 255, 255));
}

TEST(QPainterCanvas, TurnsTextAboutItsTopLeftCorner) {
  QImage image(100, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    QPainterCanvas canvas(painter);
    Font font;
    font.pixelSize = 20;
    canvas.SetFont(font);
    canvas.DrawTurnedText({30, 90}, "MMMM", 90);
  }
  // Reading upwards: the glyphs lie right of the corner and above it.
  auto dunkel = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) n += qGray(image.pixel(x, y)) < 128;
    return n;
  };
  EXPECT_GT(dunkel(31, 40, 55, 89), 50);
  EXPECT_EQ(dunkel(0, 0, 28, 99), 0);
  EXPECT_EQ(dunkel(0, 92, 99, 99), 0) << "not where the unturned text would be";
}

}  // namespace
