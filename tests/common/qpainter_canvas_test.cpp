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

}  // namespace
