// The Proctor diagram rendered into an image by the QPainter canvas: a few
// pixels where frame, grid, points and curve must be.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "common/ui/qpainter_canvas.h"
#include "veri/diagrams/proctor_diagramm.h"
#include "veri/workspace/achs_texte.h"

namespace {

// 100 x 75 mm at 4 pixels per mm: one pixel is 25 logical units (0.01 mm).
// The frame runs from (1500, -500) to (9500, -6200): pixels 60 to 380
// across and 20 to 248 down.
constexpr double kPixelProMm = 4;
int Px(double logisch) {
  return static_cast<int>(logisch / 25);
}

int DunklePixel(const QImage& bild, int links, int oben, int rechts, int unten) {
  int n = 0;
  for (int y = oben; y <= unten; ++y)
    for (int x = links; x <= rechts; ++x) n += qGray(bild.pixel(x, y)) < 100;
  return n;
}

TEST(ProctorGrafikBild, FrameGridPointsAndCurve) {
  QImage bild(400, 300, QImage::Format_RGB32);
  bild.fill(Qt::red);  // the painter must cover the whole area
  {
    QPainter painter(&bild);
    QPainterCanvas canvas(painter);
    PaintProctorGrafik(canvas, {0, 0, 400, 300}, kPixelProMm,
                       "8@10@12@14@16|1.80@1.85@1.90@1.95@2.00@2.05|"
                       "9@11@13@15|1.85@1.95@1.98@1.88||||",
                       true, CAchsTexte());
  }
  // White inside the thin border, beyond the frame.
  EXPECT_EQ(bild.pixelColor(395, 5), QColor(Qt::white));
  EXPECT_EQ(bild.pixelColor(395, 295), QColor(Qt::white));
  // The frame's left and bottom edges.
  EXPECT_GT(DunklePixel(bild, Px(1500) - 1, 100, Px(1500) + 1, 100), 0);
  EXPECT_GT(DunklePixel(bild, 200, Px(6200) - 1, 200, Px(6200) + 1), 0);
  // A dotted grey grid line at the second tick (x = 1500 + 2000): grey
  // pixels with white between them.
  int grau = 0, weiss = 0;
  for (int y = 40; y < 220; ++y) {
    const QColor c = bild.pixelColor(Px(3500), y);
    grau += c == QColor(160, 160, 160);
    weiss += c == QColor(Qt::white);
  }
  EXPECT_GT(grau, 20);
  EXPECT_GT(weiss, 20);
  // The cross of the point (13 %, 1.98): X = 1500 + 5 x 1000 / 2.5 ...
  // 8000 across 8 % and 5700 up 0.25 Mg/m³.
  const int px = Px(1500 + (13 - 8) * 1000);
  const int py = Px(6200 - (1.98 - 1.80) * 22800);
  EXPECT_GT(DunklePixel(bild, px - 3, py - 3, px + 3, py + 3), 4);
  // Nothing dark in the empty corner above the curve's ends.
  EXPECT_EQ(DunklePixel(bild, Px(1600), Px(700), Px(2500), Px(1500)), 0);
}

}  // namespace
