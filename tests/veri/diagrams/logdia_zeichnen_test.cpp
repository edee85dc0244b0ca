// The drawing of the logarithmic grading chart, on a recording canvas of 10
// pixels per millimetre (0.1 pixel per logical unit) with the window origin
// at the canvas origin: a chart point (x, y) with the chart origin (700,
// -150) lies at the canvas position ((x + 700) / 10, (150 - y) / 10).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/recording_canvas.h"
#include "common/text_literal.h"
#include "veri/diagrams/logdia.h"

namespace {

constexpr double kMassstab = 0.1;

LOGDIA_PARAMETER Layout() {
  LOGDIA_PARAMETER layout;
  layout.ursprungX = 700;
  layout.ursprungY = -150;
  layout.breite = 8000;
  layout.hoehe = 5000;
  layout.xMin = 0.02;
  layout.xMax = 100;
  layout.yWerteSchrift = "Arial";
  layout.yWerteHoehe = 260;
  layout.yWerteSeite = kLogDiaLinksOderOben;
  layout.yWerteAbstand = 200;
  layout.yTitel = "Siebdurchgang in M.-%";
  layout.yTitelSchrift = "Arial";
  layout.yTitelHoehe = 400;
  layout.yTitelSeite = kLogDiaRechtsOderUnten;
  layout.yTitelAbstand = 720;
  layout.titel = "Korndurchmesser [mm]";
  layout.titelSchrift = "Arial";
  layout.titelHoehe = 400;
  layout.titelAbstand = 870;
  return layout;
}

PointF Canvas(double x, double y) {
  return {(x + 700) * kMassstab, (150 - y) * kMassstab};
}

struct Gezeichnet {
  RecordingCanvas canvas;
  CLogDia chart;

  explicit Gezeichnet(const LOGDIA_PARAMETER& layout, void (*fuellen)(CLogDia&) = nullptr) {
    EXPECT_TRUE(chart.Create(layout));
    if (fuellen) fuellen(chart);
    canvas.SetPen(Color{0, 0, 255}, 3);  // the caller's pen
    LogischeFlaeche flaeche{canvas, kMassstab};
    chart.zeichnen(flaeche);
  }

  std::vector<DrawnItem> Texte() const { return canvas.ItemsOf(DrawnItem::Kind::Text); }
  const DrawnItem* Text(std::string_view text) const {
    for (const DrawnItem& item : canvas.Items())
      if (item.kind == DrawnItem::Kind::Text && item.text == text) return &item;
    return nullptr;
  }
  bool HasLinie(PointF a, PointF b) const {
    for (const DrawnItem& item : canvas.ItemsOf(DrawnItem::Kind::Line))
      if (std::abs(item.points[0].x - a.x) < 1e-9 && std::abs(item.points[0].y - a.y) < 1e-9 &&
          std::abs(item.points[1].x - b.x) < 1e-9 && std::abs(item.points[1].y - b.y) < 1e-9)
        return true;
    return false;
  }
};

TEST(CLogDiaZeichnen, GridAndScalesWithTheCallersPen) {
  Gezeichnet g(Layout());
  const std::vector<DrawnItem> linien = g.canvas.ItemsOf(DrawnItem::Kind::Line);
  // 11 horizontal and 36 vertical grid lines (0.02, 0.03 .. 100), 11 ticks.
  ASSERT_EQ(linien.size(), 11u + 36u + 11u);
  for (const DrawnItem& linie : linien) {
    EXPECT_EQ(linie.pen, (Color{0, 0, 255}));
    EXPECT_EQ(linie.penWidth, 3);
  }
  EXPECT_TRUE(g.HasLinie(Canvas(0, 0), Canvas(8000, 0))) << "100 %";
  EXPECT_TRUE(g.HasLinie(Canvas(0, -5000), Canvas(8000, -5000))) << "0 %";
  EXPECT_TRUE(g.HasLinie(Canvas(0, 0), Canvas(0, -5000))) << "0.02 mm";
  EXPECT_TRUE(g.HasLinie(Canvas(8000, 0), Canvas(8000, -5000))) << "100 mm";
  const int x1 = g.chart.XToScreen(1, CLogDia::kDiagramm);
  EXPECT_TRUE(g.HasLinie(Canvas(x1, 0), Canvas(x1, -5000))) << "1 mm";
  EXPECT_TRUE(g.HasLinie(Canvas(0, -2500), Canvas(-133, -2500))) << "tick of 50 %, 2/3 of the distance";

  // Percentage labels: right-aligned left of the ticks, centred on their line.
  const DrawnItem* fuenfzig = g.Text("50");
  ASSERT_NE(fuenfzig, nullptr);
  // (Horizontal texts are turned by a tenth of a degree: a fraction of a pixel.)
  const double breite = 2 * 0.6 * fuenfzig->font.pixelSize;
  EXPECT_NEAR(fuenfzig->points[0].x, Canvas(-200, 0).x - breite, 0.1);
  EXPECT_NEAR(fuenfzig->points[0].y, Canvas(0, 130 - 2500).y, 0.1);
  EXPECT_EQ(fuenfzig->font.family, "Arial");
  EXPECT_NEAR(fuenfzig->font.pixelSize, 26 * 0.875, 1e-9);
  EXPECT_NEAR(fuenfzig->degrees, 0.1, 1e-12) << "horizontal texts get the angle + 1";
  std::vector<std::string> texte = g.canvas.Texts();
  EXPECT_EQ(std::count_if(texte.begin(), texte.end(), [](const std::string& t) { return t.size() <= 3; }), 11);

  // The title under the plot area, the y-axis title running downwards right of it.
  const DrawnItem* titel = g.Text("Korndurchmesser [mm]");
  ASSERT_NE(titel, nullptr);
  EXPECT_NEAR(titel->points[0].y, Canvas(0, -5870).y, 0.5);
  const DrawnItem* yTitel = g.Text("Siebdurchgang in M.-%");
  ASSERT_NE(yTitel, nullptr);
  EXPECT_NEAR(yTitel->degrees, 270.1, 1e-12);
  EXPECT_NEAR(yTitel->points[0].x, Canvas(8720, 0).x, 0.5);
  EXPECT_LT(yTitel->points[0].y, Canvas(0, -2500).y) << "centred on the middle of the height";
}

TEST(CLogDiaZeichnen, XAxisValuesLeftOfTheAxisAreLeftOut) {
  Gezeichnet g(Layout(), [](CLogDia& c) {
    c.SetXAchsenWert(0.01, "0,01", "Arial", 260, 150, kLogDiaRechtsOderUnten, 1);
    c.SetXAchsenWert(2, "2,0", "Arial", 260, 150, kLogDiaRechtsOderUnten, 1);
    c.SetXAchsenWert(200, "200", "Arial", 260, 150, kLogDiaRechtsOderUnten, 1);
    c.SetXAchsenWert(6, "6,0", "Arial", 260, 300, kLogDiaLinksOderOben, 0);
  });
  EXPECT_EQ(g.Text("0,01"), nullptr);
  const DrawnItem* zwei = g.Text("2,0");
  ASSERT_NE(zwei, nullptr);
  const int x2 = g.chart.XToScreen(2, CLogDia::kDiagramm);
  EXPECT_TRUE(g.HasLinie(Canvas(x2, -5000), Canvas(x2, -5100))) << "tick below the plot area";
  EXPECT_NEAR(zwei->points[0].x + 3 * 0.6 * zwei->font.pixelSize / 2, Canvas(x2, 0).x, 0.1) << "centred";
  EXPECT_NEAR(zwei->points[0].y, Canvas(0, -5150).y, 0.1) << "top-aligned under it";
  ASSERT_NE(g.Text("200"), nullptr) << "right of x max it is still drawn";
  EXPECT_GT(g.Text("200")->points[0].x, Canvas(8000, 0).x);
  const DrawnItem* oben = g.Text("6,0");
  ASSERT_NE(oben, nullptr);
  EXPECT_NEAR(oben->degrees, 270.1, 1e-12) << "turned";
  const int x6 = g.chart.XToScreen(6, CLogDia::kDiagramm);
  EXPECT_TRUE(g.HasLinie(Canvas(x6, 0), Canvas(x6, 200))) << "tick above the plot area";
  EXPECT_NEAR(oben->points[0].x, Canvas(x6 - 130, 0).x, 0.1);
  EXPECT_NEAR(oben->points[0].y, Canvas(0, 300).y, 0.1);
}

TEST(CLogDiaZeichnen, TrianglesInsideTheSizeRange) {
  Gezeichnet g(Layout(), [](CLogDia& c) {
    c.SetDreieck(0.02, 30, 1, 0);
    c.SetDreieck(100, 200, 0, 1);  // the percentage is not tested
    c.SetDreieck(0.019, 50, 1, 0);
    c.SetDreieck(101, 50, 1, 0);
  });
  const std::vector<DrawnItem> gefuellt = g.canvas.ItemsOf(DrawnItem::Kind::Polygon);
  ASSERT_EQ(gefuellt.size(), 1u);
  const int y30 = -5000 + 1500;
  EXPECT_EQ(gefuellt[0].points, (std::vector<PointF>{Canvas(0, y30), Canvas(-100, y30 - 200), Canvas(100, y30 - 200)}))
      << "a lower limit stands under its value, apex up";
  EXPECT_TRUE(gefuellt[0].hasBrush);
  EXPECT_EQ(gefuellt[0].brush, kBlack);
  EXPECT_EQ(gefuellt[0].penWidth, 0);
  const std::vector<DrawnItem> umrisse = g.canvas.ItemsOf(DrawnItem::Kind::Polyline);
  ASSERT_EQ(umrisse.size(), 1u);
  const int y200 = 5000;
  EXPECT_EQ(umrisse[0].points, (std::vector<PointF>{Canvas(8000, y200), Canvas(7900, y200 + 200),
                                                    Canvas(8100, y200 + 200), Canvas(8000, y200)}))
      << "an upper limit hangs over its value";
  EXPECT_NEAR(umrisse[0].penWidth, 2, 1e-12);
  EXPECT_EQ(umrisse[0].pen, kBlack);

  // The caller's pen and brush are back.
  g.canvas.DrawLine({0, 0}, {1, 1});
  EXPECT_EQ(g.canvas.Items().back().pen, (Color{0, 0, 255}));
  EXPECT_FALSE(g.canvas.Items().back().hasBrush);
}

TEST(CLogDiaZeichnen, FractionBandShowsTheFinePartOnlyForSmallSizes) {
  LOGDIA_PARAMETER layout = Layout();
  layout.band = 1;
  layout.bandSchrift = "Arial";
  layout.bandZeile1 = 100;
  layout.bandZeile2 = 400;
  layout.bandZeile3 = 500;
  layout.bandZeile4 = 15;
  Gezeichnet fein(layout);
  for (const char* text : {"Siebkorn", "Sand", "Kies", "Fein-", "Mittel-", "Grob-", "Steine", "Schluff", "Feinstes"})
    EXPECT_NE(fein.Text(text), nullptr) << text;
  ASSERT_NE(fein.Text("Schlämmkorn"_cp), nullptr);
  EXPECT_EQ(fein.Text("Siebkorn")->font.pixelSize, 0) << "a row under 16 units high has a font height of 0";
  EXPECT_NEAR(fein.Text("Sand")->font.pixelSize, 370 * kMassstab * 0.875, 1e-9);
  EXPECT_NEAR(fein.Text("Grob-")->font.pixelSize, 300 * kMassstab * 0.875, 1e-9);
  EXPECT_NEAR(fein.Text("Steine")->font.pixelSize, 230 * kMassstab * 0.875, 1e-9);
  const int x0001 = fein.chart.XToScreen(0.001, CLogDia::kDiagramm);
  EXPECT_LT(x0001, 0) << "the fine part reaches to 0.001 mm, left of the plot area";
  EXPECT_TRUE(fein.HasLinie(Canvas(x0001, 0), Canvas(x0001, 1015)));
  const std::vector<std::string> texte = fein.canvas.Texts();
  EXPECT_EQ(std::count(texte.begin(), texte.end(), "Fein-"), 3);

  layout.xMin = 0.06;
  Gezeichnet grob(layout);
  for (const char* text : {"Schluff", "Feinstes"}) EXPECT_EQ(grob.Text(text), nullptr) << text;
  EXPECT_EQ(grob.Text("Schlämmkorn"_cp), nullptr);
  EXPECT_NE(grob.Text("Steine"), nullptr);
}

TEST(CLogDiaZeichnen, TheAngleTurnsGeometryAndTexts) {
  LOGDIA_PARAMETER layout = Layout();
  layout.winkel = 15;
  Gezeichnet g(layout);
  const LogPunkt ecke = g.chart.RotatePoint(8000, 0);
  EXPECT_TRUE(g.HasLinie(Canvas(0, 0), Canvas(ecke.x, ecke.y))) << "the 100 % line, turned";
  EXPECT_LT(ecke.y, 0) << "-1 degree: clockwise";
  EXPECT_NEAR(g.Text("Korndurchmesser [mm]")->degrees, 1.6, 1e-12);
}

}  // namespace
