// The soil-test diagrams rendered into images by the QPainter canvas: a few
// pixels where frame, curves, bars and marks must be.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>

#include "common/ui/qpainter_canvas.h"
#include "veri/diagrams/erdbau_formeln.h"
#include "veri/diagrams/ev2_diagramm.h"
#include "veri/diagrams/kornverteilung_diagramm.h"
#include "veri/diagrams/plastizitaet_diagramm.h"
#include "veri/diagrams/plattendruck_diagramm.h"
#include "veri/diagrams/rammsonde_diagramm.h"
#include "veri/diagrams/zustand_diagramm.h"
#include "veri/workspace/achs_texte.h"

namespace {

// 160 x 120 mm at 4 pixels per mm: one pixel is 25 logical units (0.01 mm);
// the logical origin is the image's top-left corner.
constexpr double kEinheitenProPixel = 25;
int Px(double x) {
  return static_cast<int>(x / kEinheitenProPixel);
}
int Py(double y) {
  return static_cast<int>(-y / kEinheitenProPixel);
}

const DiagrammStift kRahmen{kBlack, 20, PenStyle::Solid};
const DiagrammStift kGitter{Color{160, 160, 160}, 1, PenStyle::Dot};
const DiagrammSchrift kSchrift{"Tahoma", 300, false};
const DiagrammSchrift kSenkrecht{"Tahoma", 300, true};
const DiagrammRahmen kRc{2000, -1500, 14000, -10500};

using Maler = std::function<void(DiagrammFlaeche&, const CAchsTexte&)>;

QImage Male(const Maler& maler) {
  QImage bild(640, 480, QImage::Format_RGB32);
  bild.fill(Qt::white);
  QPainter painter(&bild);
  QPainterCanvas canvas(painter);
  canvas.SetTextColor(kBlack);
  DiagrammFlaeche dc(LogischeFlaeche{canvas, 1 / kEinheitenProPixel, {0, 0}});
  maler(dc, CAchsTexte());
  return bild;
}

// Dark pixels in the box about the logical point, `r` pixels each way.
int Dunkel(const QImage& bild, double x, double y, int r = 1) {
  int n = 0;
  for (int py = Py(y) - r; py <= Py(y) + r; ++py)
    for (int px = Px(x) - r; px <= Px(x) + r; ++px) n += qGray(bild.pixel(px, py)) < 100;
  return n;
}
QColor Farbe(const QImage& bild, double x, double y) {
  return bild.pixelColor(Px(x), Py(y));
}

TEST(BodenDiagrammBild, Kornverteilung) {
  const QImage bild = Male([](DiagrammFlaeche& dc, const CAchsTexte& t) {
    DrawKornverteilungDiagramm(dc,
                               "0.001@0.01@0.1@1@10@100|0@20@40@60@80@100|0.063@0.5@2@8@63|5@30@55@80@100|0.2|60|||1",
                               kRc, t, kRahmen, kGitter, kSchrift, kSenkrecht, true);
  });
  // The band's top line 220 above the frame's top, the plot's bottom edge.
  EXPECT_GT(Dunkel(bild, 8000, -1280), 0);
  EXPECT_GT(Dunkel(bild, 8000, -10500), 0);
  // The circle of the point (2 mm, 55 %): a dark ring, white inside. The
  // plot runs from -2800 to -10500: 77 units a percent.
  const double x = 2000 + (std::log10(2.0) + 3) * 2400 + 15, y = -10500 + 55 * 77 - 15;
  EXPECT_GT(Dunkel(bild, x + 100, y, 1) + Dunkel(bild, x - 100, y, 1), 0);
  EXPECT_EQ(Farbe(bild, x + 40, y + 40), QColor(Qt::white));
  // A blue triangle below the mark at (0.2 mm, 60 %).
  EXPECT_EQ(Farbe(bild, 2000 + (std::log10(0.2) + 3) * 2400, -10500 + 60 * 77 + 100), QColor(0, 0, 255));
}

TEST(BodenDiagrammBild, Plattendruck) {
  // 0 to 50 across the top, 0 to 4 down: X = 2000 + 240 x, Y = -1500 - 2250 y.
  const QImage bild = Male([](DiagrammFlaeche& dc, const CAchsTexte& t) {
    DrawPlattendruckDiagramm(dc, "0@10@20@30@40@50|0@1@2@3@4|10@20@30@40|0.5@1.0@1.5@2.0||||", kRc, t, kRahmen, kGitter,
                             kSchrift, kSenkrecht);
  });
  EXPECT_GT(Dunkel(bild, 2000 + 240 * 20, -1500 - 2250 * 1.0, 2), 4);  // the cross at (20, 1)
  EXPECT_GT(Dunkel(bild, 2000 + 240 * 35, -1500 - 2250 * 1.75), 0);    // the parabola between the points
  EXPECT_EQ(Dunkel(bild, 2000 + 240 * 10, -1500 - 2250 * 3, 3), 0);    // nothing below it
}

TEST(BodenDiagrammBild, Ev2Soll) {
  // 100 units per MN/m² across, 81.8 per cm up.
  const QImage bild = Male([](DiagrammFlaeche& dc, const CAchsTexte& t) {
    DrawEv2SollDiagramm(dc, "||45|20", kRc, t, kRahmen, kGitter, kSchrift, kSenkrecht);
  });
  const double ys = 9000.0 / 110;
  EXPECT_GT(Dunkel(bild, 2000 + 100 * 20, -10500 + ys * Ev2Schichtdicke(45, 20)), 0);  // the curve of 45
  EXPECT_GT(Dunkel(bild, 2000 + 100 * 45, -10500 + ys * 20, 2), 4);                    // the measured point
  EXPECT_EQ(Farbe(bild, 2000 + 100 * 100, -10500 + ys * 100), QColor(Qt::white));
}

TEST(BodenDiagrammBild, Bindemittel) {
  // 120 units per cm across, 90 per kg up; the first line to 40 kg, the
  // second (grey, dotted) to 80 kg.
  const QImage bild = Male([](DiagrammFlaeche& dc, const CAchsTexte& t) {
    DrawBindemittelDiagramm(dc, "||40|80", kRc, t, kRahmen, kGitter, kSchrift, kSenkrecht);
  });
  EXPECT_GT(Dunkel(bild, 2000 + 120 * 50, -10500 + 90 * 20), 0);
  int grau = 0;
  for (int cm = 30; cm <= 70; ++cm)
    grau += Farbe(bild, 2000 + 120 * cm, -10500 + 90 * 0.8 * cm) == QColor(160, 160, 160);
  EXPECT_GT(grau, 5);
  EXPECT_EQ(Dunkel(bild, 2000 + 120 * 50, -10500 + 90 * 70, 2), 0);
}

TEST(BodenDiagrammBild, FliessgrenzeUndStreifen) {
  // Flow diagram: 10 to 50 blows, 20 to 60 %.
  const QImage wl = Male([](DiagrammFlaeche& dc, const CAchsTexte& t) {
    DrawZustandWl(dc, "10@20@30@40@50|20@30@40@50@60|15@25@35|42@38@33|10@45@50@30|38", kRc, t, kRahmen, kGitter,
                  kSchrift, kSenkrecht, false);
  });
  const double xs = 12000 / std::log10(5.0);
  const double x25 = 2000 + (std::log10(25.0) - 1) * xs;
  EXPECT_GT(Dunkel(wl, x25, -6000), 0);                                                // the line at 25 blows
  EXPECT_GT(Dunkel(wl, 2000 + (std::log10(15.0) - 1) * xs, -10500 + 22 * 225, 2), 4);  // a cross
  // The strip of wp to wl: grey between them.
  const DiagrammRahmen strip{2000, -1500, 14000, -3500};
  const QImage wp = Male([&strip](DiagrammFlaeche& dc, const CAchsTexte& t) {
    DrawZustandWp(dc, "|||||||10@20@30@40@50@60|0.2|0.45|25", strip, t, kRahmen, kGitter, kSchrift, kSenkrecht, false);
  });
  EXPECT_EQ(Farbe(wp, 2000 + 240 * 20, -3000), QColor(180, 180, 180));
  EXPECT_EQ(Farbe(wp, 2000 + 240 * 45, -3000), QColor(Qt::white));
  // The consistency index: a black triangle below the strip.
  const QImage ic = Male([&strip](DiagrammFlaeche& dc, const CAchsTexte& t) {
    DrawZustandIc(dc, "||||||||||||2@1.8@1.6@1.4@1.2@1@0.8@0.6@0.4@0.2@0|0.9", strip, t, kRahmen, kGitter, kSchrift,
                  kSenkrecht, false);
  });
  EXPECT_EQ(Farbe(ic, 2000 + 1.1 * 6000, -3500 + 450), QColor(Qt::black));
  EXPECT_EQ(Farbe(ic, 2000 + 1.1 * 6000 + 300, -3500 + 450), QColor(Qt::white));
}

TEST(BodenDiagrammBild, Plastizitaet) {
  // 133.3 units per % across, 180 per % up; the mark at (45 %, 20 %).
  const QImage bild = Male([](DiagrammFlaeche& dc, const CAchsTexte& t) {
    DrawZustandIp(dc, "|||||||||||||||0.45|0.2", kRc, t, kRahmen, kGitter, kSchrift, kSenkrecht, false);
  });
  const double x = std::trunc(2000 + 45 * 12000.0 / 90), y = std::trunc(-10500 + 20 * 180);
  EXPECT_EQ(Farbe(bild, x + 25, y + 25), QColor(Qt::black));                       // the black centre
  EXPECT_EQ(Farbe(bild, x + 75, y + 75), QColor(Qt::white));                       // the white ring
  EXPECT_GT(Dunkel(bild, 2000 + 60 * 12000.0 / 90, -10500 + 0.73 * 40 * 180), 0);  // the A-line
}

TEST(BodenDiagrammBild, Rammsonde) {
  // 0 to 50 blows across 12000: 240 a blow; 90 layers of 100 down.
  const QImage bild = Male([](DiagrammFlaeche& dc, const CAchsTexte& t) {
    DrawRammsonde(dc, "0@10@20@30@40@50|0@1@2@3|5@30@12|", kRc, t, kRahmen, kGitter, kSchrift, kSenkrecht);
  });
  EXPECT_EQ(Farbe(bild, 2000 + 240 * 20, -1500 - 150), QColor(180, 180, 180));  // the bar of 30 blows
  EXPECT_EQ(Farbe(bild, 2000 + 240 * 33, -1500 - 150), QColor(Qt::white));
  EXPECT_GT(Dunkel(bild, 2000 + 240 * 30, -1500 - 150), 0);  // its end

  // A page from metre 1: the bars of layers 10 and on, 279 units high.
  const QImage seite = Male([](DiagrammFlaeche& dc, const CAchsTexte& t) {
    std::string schlaege = "1@1@1@1@1@1@1@1@1@1@40@10";
    DrawRammsondeSeite(dc, "0@10@20@30@40@50||" + schlaege + "|", kRc, t, kRahmen, kGitter, kSchrift, kSenkrecht, 1);
  });
  EXPECT_EQ(Farbe(seite, 2000 + 240 * 35, -1500 - 140), QColor(180, 180, 180));
  EXPECT_EQ(Farbe(seite, 2000 + 240 * 35, -1500 - 279 - 140), QColor(Qt::white));
  EXPECT_GT(Dunkel(seite, 8000, -1500 - 8370), 0);  // the page's bottom edge
}

}  // namespace
