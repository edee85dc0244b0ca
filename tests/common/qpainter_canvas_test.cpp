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

// A turned text runs down from its corner: ink below the corner, none to its right.
TEST(QPainterCanvas, TurnedTextReadsDownwards) {
  QImage image(60, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    QPainterCanvas canvas(painter);
    Font font;
    font.pixelSize = 12;
    canvas.SetFont(font);
    canvas.SetTextColor(kBlack);
    canvas.DrawTextTurned({30, 2}, "MMMM", 90);
  }
  auto inkIn = [&image](int left, int top, int right, int bottom) {
    int ink = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) ink += qGray(image.pixel(x, y)) < 128;
    return ink;
  };
  EXPECT_GT(inkIn(16, 4, 30, 40), 0);  // left of the corner's x, below it
  EXPECT_EQ(inkIn(32, 0, 60, 60), 0);  // nothing right of the corner
  EXPECT_EQ(inkIn(0, 50, 60, 60), 0);  // four letters end well above the bottom
}

}  // namespace
