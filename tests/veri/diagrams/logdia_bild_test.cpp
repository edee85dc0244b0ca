// The logarithmic grading chart rendered into an image through the QPainter
// canvas: 10 pixels per millimetre, so a chart point (x, y) lies at the pixel
// ((x + 700) / 10, (150 - y) / 10).
#include <gtest/gtest.h>

#include <QImage>

#include "common/ui/qpainter_canvas.h"
#include "veri/diagrams/logdia.h"

namespace {

TEST(CLogDiaBild, GridMarksAndTextsLandOnTheirPixels) {
  LOGDIA_PARAMETER layout;
  layout.ursprungX = 700;
  layout.ursprungY = -150;
  layout.breite = 8000;
  layout.hoehe = 5000;
  layout.xMin = 0.02;
  layout.xMax = 100;
  layout.titel = "Korndurchmesser [mm]";
  layout.titelSchrift = "Arial";
  layout.titelHoehe = 400;
  layout.titelAbstand = 870;
  CLogDia chart;
  ASSERT_TRUE(chart.Create(layout));
  chart.SetDreieck(1, 30, 1, 0);
  chart.SetDreieck(10, 80, 0, 1);

  QImage image(1000, 700, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    QPainterCanvas canvas(painter);
    canvas.SetPen(Color{0, 0, 255}, 3);
    LogischeFlaeche flaeche{canvas, 0.1};
    chart.zeichnen(flaeche);
  }
  auto pixel = [&](double x, double y) { return image.pixelColor(static_cast<int>(x), static_cast<int>(y)); };
  const double x1 = (chart.XToScreen(1, CLogDia::kDiagramm) + 700) / 10.0;
  const double x2 = (chart.XToScreen(2, CLogDia::kDiagramm) + 700) / 10.0;
  EXPECT_EQ(pixel(300, 265), QColor(0, 0, 255)) << "the 50 % line in the caller's pen";
  EXPECT_EQ(pixel(x1, 290), QColor(0, 0, 255)) << "the 1 mm line";
  EXPECT_EQ(pixel((x1 + x2) / 2, 290), QColor(Qt::white)) << "inside a grid cell";
  EXPECT_EQ(pixel(x1, 379), QColor(Qt::black)) << "inside the filled mark under 30 % at 1 mm";
  EXPECT_EQ(pixel(x1 + 5, 362), QColor(Qt::white)) << "above its apex";
  const double x10 = (chart.XToScreen(10, CLogDia::kDiagramm) + 700) / 10.0;
  // The outlined mark hangs over 80 % (its apex at pixel row 115, its base at 95).
  EXPECT_EQ(pixel(x10 + 3, 103), QColor(Qt::white)) << "an outlined mark is hollow";
  EXPECT_EQ(pixel(x10 - 3, 100), QColor(Qt::white));
  EXPECT_EQ(pixel(x10 - 5, 95), QColor(Qt::black)) << "its thick upper edge";
  int dunkel = 0;
  for (int y = 602; y < 650; ++y)
    for (int x = 300; x < 640; ++x) dunkel += qGray(image.pixel(x, y)) < 128;
  EXPECT_GT(dunkel, 100) << "the title under the plot area";
}

}  // namespace
