// The grading chart's painter on a recording canvas: what is drawn where,
// in which pen and brush. 10 canvas units per millimetre, so positions read
// in tenths of a millimetre.
#include "veri/diagrams/kornsummenlinie_painter.h"

#include <gtest/gtest.h>

#include "common/recording_canvas.h"
#include "veri/diagrams/logdia_generic.h"

namespace {

using Kind = DrawnItem::Kind;

constexpr double kProMm = 10;
// 50 mm wide, 40 mm high, at (20, 30).
constexpr RectF kRect{20, 30, 520, 430};

class KornsummenliniePainter : public ::testing::Test {
 protected:
  void SetUp() override {
    model.BuildGrid(0.02, 100);
    model.SetKurve("0.063;2;16", "5;45;100");
    model.AddSollkurve("[0/32][Kies][0.063 0|16 80][][A]");
    model.AddSollkurve("[0/32][Kies][2 40][][SDV]");
    model.AddDreieck(2, 30, 1, 0);   // lower limit, filled
    model.AddDreieck(16, 99, 0, 1);  // upper limit, outlined
    model.AddXAchsentext(2, "2");
    model.AddYAchsentext(50, "50");
    DrawKornsummenlinie(canvas, model, kRect, kProMm);
  }

  std::vector<DrawnItem> Lines(Color pen) const {
    std::vector<DrawnItem> lines;
    for (const auto& item : canvas.ItemsOf(Kind::Line))
      if (item.pen == pen) lines.push_back(item);
    return lines;
  }

  CLogDia_generic model;
  RecordingCanvas canvas;
};

TEST_F(KornsummenliniePainter, MarginsOfTheChart) {
  const KornsummenlinieAbbildung a(kRect, kProMm);
  // 5 mm left, 2 mm right, 1 mm top, 5 mm bottom.
  EXPECT_DOUBLE_EQ(a.X(0), 20 + 50);
  EXPECT_DOUBLE_EQ(a.X(1), 20 + 480);
  EXPECT_DOUBLE_EQ(a.Y(0), 30 + 350);
  EXPECT_DOUBLE_EQ(a.Y(1), 30 + 10);
  // Positions fall on whole hundredths of a millimetre.
  EXPECT_DOUBLE_EQ(a.X(0.5), 20 + 265);
  EXPECT_DOUBLE_EQ(KornsummenlinieAbbildung({0, 0, 500.05, 400}, kProMm).X(0.5), 265);
}

TEST_F(KornsummenliniePainter, BackgroundGridAndLabels) {
  ASSERT_FALSE(canvas.Items().empty());
  EXPECT_EQ(canvas.Items().front().kind, Kind::FillRect);
  EXPECT_EQ(canvas.Items().front().pen, kWhite);

  // 36 vertical and 11 horizontal grid lines, then one tick per label.
  const auto grey = Lines(kKornsummenlinieGrau);
  ASSERT_EQ(grey.size(), 36u + 11u + 2u);
  EXPECT_EQ(grey[0].penWidth, 0);
  EXPECT_EQ(grey[0].points[0], (PointF{70, 380}));
  EXPECT_EQ(grey[0].points[1], (PointF{70, 40}));

  const KornsummenlinieAbbildung a(kRect, kProMm);
  const double x2 = a.X(model.xAchse.ToScreen(2));
  EXPECT_EQ(grey[47].points[0], (PointF{x2, 380}));
  EXPECT_EQ(grey[47].points[1], (PointF{x2, 390}));
  const auto texts = canvas.ItemsOf(Kind::TextInRect);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "2");
  EXPECT_EQ(texts[0].flags, kAlignHCenter | kAlignTop);
  EXPECT_EQ(texts[0].pen, kKornsummenlinieGrau);
  EXPECT_EQ(texts[0].points[0], (PointF{x2 - 50, 390}));
  EXPECT_EQ(texts[1].text, "50");
  EXPECT_EQ(texts[1].flags, kAlignRight | kAlignVCenter);
  EXPECT_DOUBLE_EQ(texts[1].points[1].x, 60);  // 1 mm left of the axis
}

TEST_F(KornsummenliniePainter, MarksPointAtTheirLimit) {
  const KornsummenlinieAbbildung a(kRect, kProMm);
  const auto polygons = canvas.ItemsOf(Kind::Polygon);
  ASSERT_EQ(polygons.size(), 2u);

  // The declared value: cyan, pointing down (second point list).
  EXPECT_EQ(polygons[0].brush, kKornsummenlinieCyan);
  EXPECT_EQ(polygons[0].pen, kBlack);

  // The lower limit at (2 mm, 30 %): tip on the point, body below it.
  const PointF tip{a.X(model.xAchse.ToScreen(2)), a.Y(0.3)};
  const auto& unten = polygons[1];
  EXPECT_EQ(unten.brush, kBlack);
  ASSERT_EQ(unten.points.size(), 4u);
  EXPECT_EQ(unten.points[0], tip);
  EXPECT_EQ(unten.points[1], (PointF{tip.x + 10, tip.y + 16}));
  EXPECT_EQ(unten.points[2], (PointF{tip.x, tip.y + 13}));
  EXPECT_EQ(unten.points[3], (PointF{tip.x - 10, tip.y + 16}));

  // The outlined upper limit at (16 mm, 99 %): an open outline above it.
  const auto outlines = canvas.ItemsOf(Kind::Polyline);
  ASSERT_EQ(outlines.size(), 1u);
  const PointF oben{a.X(model.xAchse.ToScreen(16)), a.Y(0.99)};
  ASSERT_EQ(outlines[0].points.size(), 5u);
  EXPECT_EQ(outlines[0].points[0], oben);
  EXPECT_EQ(outlines[0].points[1], (PointF{oben.x + 10, oben.y - 16}));
  EXPECT_EQ(outlines[0].points[2], (PointF{oben.x, oben.y - 11}));
  EXPECT_EQ(outlines[0].points[4], oben);
}

TEST_F(KornsummenliniePainter, CurveTargetLinesAndPoints) {
  // Target line black and curve blue, both 0.5 mm; the curve after the target.
  const auto black = Lines(kBlack);
  ASSERT_EQ(black.size(), 1u);
  EXPECT_DOUBLE_EQ(black[0].penWidth, 5);
  const auto blue = Lines(kKornsummenlinieBlau);
  ASSERT_EQ(blue.size(), 2u);
  EXPECT_DOUBLE_EQ(blue[0].penWidth, 5);

  const auto dots = canvas.ItemsOf(Kind::Ellipse);
  ASSERT_EQ(dots.size(), 3u);
  EXPECT_EQ(dots[0].brush, kKornsummenlinieRot);
  EXPECT_DOUBLE_EQ(dots[0].points[1].x - dots[0].points[0].x, 20);  // 2 mm
  EXPECT_EQ(blue[0].points[0].x, (dots[0].points[0].x + dots[0].points[1].x) / 2);
}

TEST(KornsummenliniePainterRand, TheLabelOfThe100PercentLineHangsFromTheTopInsteadOfBeingCut) {
  CLogDia_generic model;
  model.BuildGrid(0.02, 100);
  model.AddYAchsentext(0, "0");
  model.AddYAchsentext(100, "100");
  RecordingCanvas canvas;
  DrawKornsummenlinie(canvas, model, kRect, kProMm);
  const auto texts = canvas.ItemsOf(Kind::TextInRect);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "0");
  EXPECT_EQ(texts[0].flags, kAlignRight | kAlignVCenter) << "0 % lies 5 mm above the bottom: centred";
  EXPECT_EQ(texts[1].text, "100");
  EXPECT_EQ(texts[1].flags, kAlignRight | kAlignTop);
  EXPECT_DOUBLE_EQ(texts[1].points[0].y, kRect.top);
  EXPECT_DOUBLE_EQ(texts[1].points[1].x, 60) << "1 mm left of the axis";
  // A label wider than the margin keeps its whole width, out to the left.
  canvas.SetFont(texts[1].font);
  EXPECT_GE(texts[1].points[1].x - texts[1].points[0].x, canvas.TextWidth("100"));
}

TEST_F(KornsummenliniePainter, TheLegendNamesWhatTheChartShows) {
  RecordingCanvas legende;
  const RectF rect{20, 500, 1820, 560};  // 180 mm, the width of a page's body
  DrawKornsummenlinieLegende(legende, model, rect, kProMm);
  EXPECT_EQ(legende.Texts(), (std::vector<std::string>{"Sieblinie (Messwerte)", "Sollsieblinie",
                                                       "angegebene Sieblinie (SDV)", "untere Grenze", "obere Grenze"}));
  // Each symbol as the chart draws it: the curve's line and point, the
  // target line, the cyan declared value, the filled lower limit pointing
  // up, the upper limit (outlined only in this chart) pointing down.
  ASSERT_EQ(legende.ItemsOf(Kind::Ellipse).size(), 1u);
  EXPECT_EQ(legende.ItemsOf(Kind::Ellipse)[0].brush, kKornsummenlinieRot);
  const auto polygons = legende.ItemsOf(Kind::Polygon);
  ASSERT_EQ(polygons.size(), 2u);
  EXPECT_EQ(polygons[0].brush, kKornsummenlinieCyan);
  EXPECT_EQ(polygons[1].brush, kBlack);
  EXPECT_LT(polygons[1].points[0].y, polygons[1].points[1].y) << "the lower limit's tip is on top";
  const auto outlines = legende.ItemsOf(Kind::Polyline);
  ASSERT_EQ(outlines.size(), 1u);
  EXPECT_GT(outlines[0].points[0].y, outlines[0].points[1].y) << "the upper limit's tip is below";
  for (const DrawnItem& item : legende.Items())
    for (const PointF& p : item.points) {
      EXPECT_GE(p.x, rect.left);
      EXPECT_LE(p.x, rect.right);
      EXPECT_GE(p.y, rect.top);
      EXPECT_LE(p.y, rect.bottom);
    }

  // A chart with nothing to name has no legend.
  RecordingCanvas leer;
  DrawKornsummenlinieLegende(leer, CLogDia_generic(), rect, kProMm);
  EXPECT_TRUE(leer.Items().empty());
}

TEST(KornsummenliniePainterLeer, AnEmptyModelDrawsNoMarksOrCurves) {
  RecordingCanvas canvas;
  CLogDia_generic model;
  DrawKornsummenlinie(canvas, model, kRect, kProMm);
  EXPECT_EQ(canvas.Items().size(), 1u);  // the white background
}

}  // namespace
