// The drawing surface of the soil-test diagrams and their shared vocabulary,
// on a recording canvas.
#include "veri/diagrams/boden_diagramm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/recording_canvas.h"

namespace {

using Kind = DrawnItem::Kind;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(DiagrammFlaeche, MapsTruncatedLogicalUnitsWithTheYAxisUp) {
  RecordingCanvas canvas;
  DiagrammFlaeche dc({canvas, 0.5, {10, 20}});
  dc.SelectPen({kBlack, 20, PenStyle::Solid});
  dc.Line(100.7, -40.2, -3.9, 7.9);
  const auto lines = canvas.ItemsOf(Kind::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].points[0], (PointF{60, 40}));
  EXPECT_EQ(lines[0].points[1], (PointF{8.5, 16.5}));
  EXPECT_DOUBLE_EQ(lines[0].penWidth, 10);  // 0.2 mm at 0.5 canvas units per 0.01 mm
  dc.SelectPen({kBlack, 1, PenStyle::Dot});
  EXPECT_EQ(canvas.ItemsOf(Kind::Line).size(), 1u);
}

// A failed computation never reaches the canvas: a call with a coordinate
// that is not finite is dropped, and so is a line from such a point.
TEST(DiagrammFlaeche, DropsCoordinatesThatAreNotFinite) {
  RecordingCanvas canvas;
  DiagrammFlaeche dc({canvas, 1, {0, 0}});
  dc.Line(kNaN, 0, 10, 10);
  dc.Line(0, 0, std::numeric_limits<double>::infinity(), 10);
  dc.Line(0, 0, 1e300, 10);
  dc.MoveTo(0, kNaN);
  dc.LineTo(5, 5);  // no line from the dropped point; (5, 5) becomes the position
  dc.LineTo(6, 6);  // drawn
  dc.TextOut(kNaN, 0, "x");
  dc.FillPolygon({{0, 0}, {kNaN, 1}, {1, 1}}, kBlack);
  dc.Rectangle(0, 0, kNaN, 1, kWhite);
  ASSERT_EQ(canvas.Items().size(), 1u);
  EXPECT_EQ(canvas.Items()[0].points[0], (PointF{5, -5}));
}

TEST(DiagrammFlaeche, TextAlignmentCodes) {
  RecordingCanvas canvas;  // a character is 0.6 em wide, a line 1.2 em high
  DiagrammFlaeche dc({canvas, 1, {0, 0}});
  dc.SelectFont({"Tahoma", 400, false});  // a cell of 400: an em of 350
  struct Fall {
    int code;
    PointF topLeft;
  };
  // "ab" is 420 wide; the ascent is 350, the line 420.
  for (const Fall& fall : {Fall{kTextGrundlinieRechts, {580, 1650}}, Fall{kTextGrundlinieMitte, {790, 1650}},
                           Fall{kTextGrundlinieLinks, {1000, 1650}}, Fall{kTextUntenLinks, {1000, 1580}}}) {
    canvas.Clear();
    dc.SetTextAlign(fall.code);
    dc.TextOut(1000, -2000, "ab");
    ASSERT_EQ(canvas.Items().size(), 1u) << fall.code;
    EXPECT_NEAR(canvas.Items()[0].points[0].x, fall.topLeft.x, 1e-6) << fall.code;
    EXPECT_NEAR(canvas.Items()[0].points[0].y, fall.topLeft.y, 1e-6) << fall.code;
    EXPECT_EQ(canvas.Items()[0].degrees, 0);
  }
  // The vertical title reads downwards; its bottom-left corner is the point.
  canvas.Clear();
  DrawTitelSenkrecht(dc, {"Tahoma", 400, true}, -900, -2800, "ab");
  ASSERT_EQ(canvas.Items().size(), 1u);
  EXPECT_NEAR(canvas.Items()[0].points[0].x, -480, 1e-6);
  EXPECT_NEAR(canvas.Items()[0].points[0].y, 2800, 1e-6);
  EXPECT_EQ(canvas.Items()[0].degrees, -90);
}

TEST(BodenDiagramm, TriangleMarker) {
  RecordingCanvas canvas;
  DiagrammFlaeche dc({canvas, 1, {0, 0}});
  const DiagrammStift stift{Color{1, 2, 3}, 20, PenStyle::Solid};
  dc.SelectPen(stift);
  DrawDreieck(dc, true, 1000, -2000, false);
  DrawDreieck(dc, false, 1000.9, -2000, true);
  const auto polygons = canvas.ItemsOf(Kind::Polygon);
  ASSERT_EQ(polygons.size(), 2u);
  // Apex down at (1000, -2000): the base 150 above it.
  EXPECT_EQ(polygons[0].points, (std::vector<PointF>{{1000, 2000}, {900, 1850}, {1100, 1850}}));
  EXPECT_EQ(polygons[0].brush, kBlack);
  EXPECT_EQ(polygons[0].pen, kBlack);
  EXPECT_EQ(polygons[1].points, (std::vector<PointF>{{1000, 2000}, {900, 2150}, {1100, 2150}}));
  EXPECT_EQ(polygons[1].brush, kDiagrammBlau);
  // The painter's pen is selected again.
  dc.Line(0, 0, 1, 1);
  EXPECT_EQ(canvas.ItemsOf(Kind::Line).back().pen, (Color{1, 2, 3}));
  EXPECT_FALSE(canvas.ItemsOf(Kind::Line).back().hasBrush);
}

TEST(BodenDiagramm, VocabularyPositions) {
  RecordingCanvas canvas;
  DiagrammFlaeche dc({canvas, 1, {0, 0}});
  const DiagrammRahmen rc{1000, -500, 9000, -6000};
  DrawRahmen(dc, rc);
  DrawTickUnten(dc, rc, 2000);
  DrawTickOben(dc, rc, 2000);
  DrawTickLinks(dc, rc.left, -3000);
  DrawKreuz(dc, 4000, -4000, 70);
  const auto lines = canvas.ItemsOf(Kind::Line);
  ASSERT_EQ(lines.size(), 4u + 3u + 2u);
  EXPECT_EQ(lines[0].points[0], (PointF{1000, 500}));
  EXPECT_EQ(lines[3].points[1], (PointF{1000, 500}));  // closed
  EXPECT_EQ(lines[4].points, (std::vector<PointF>{{2000, 6000}, {2000, 6160}}));
  EXPECT_EQ(lines[5].points, (std::vector<PointF>{{2000, 500}, {2000, 340}}));
  EXPECT_EQ(lines[6].points, (std::vector<PointF>{{1000, 3000}, {840, 3000}}));
  EXPECT_EQ(lines[7].points, (std::vector<PointF>{{3930, 3930}, {4070, 4070}}));
  EXPECT_EQ(lines[8].points, (std::vector<PointF>{{4070, 3930}, {3930, 4070}}));

  canvas.Clear();
  FillGrau(dc, 0, 10, 20, 0);
  ASSERT_EQ(canvas.ItemsOf(Kind::Polygon).size(), 1u);
  EXPECT_EQ(canvas.ItemsOf(Kind::Polygon)[0].brush, kDiagrammGrau);
}

// Tick spacing is a whole-unit division: the last tick can fall short of
// the edge; a frame drawn downward (top > bottom) gives negative steps.
TEST(BodenDiagramm, EvenSpacingInWholeUnits) {
  EXPECT_EQ(GleicheTeilung(0, 10, 4), (std::vector<double>{0, 3, 6, 9}));
  EXPECT_EQ(GleicheTeilung(-500, -8700, 3), (std::vector<double>{-500, -4600, -8700}));
  EXPECT_TRUE(GleicheTeilung(0, 10, 1).empty());
  EXPECT_TRUE(GleicheTeilung(0, 10, 0).empty());
}

// The vertical axis stands at the first horizontal tick; its labels are
// right-aligned 160 left of it and 100 below the tick; a top axis is ticked
// upward and labelled 260 above the edge.
TEST(BodenDiagramm, AxesAtTheFirstTick) {
  RecordingCanvas canvas;
  DiagrammFlaeche dc({canvas, 1, {0, 0}});
  const DiagrammRahmen rc{1000, -500, 9000, -6000};
  DrawAchsen(dc, rc, {"Tahoma", 300, false}, {{1200, 5000}, {"a", "b"}, {-500, -6000}, {"9", "0"}, true});
  const auto lines = canvas.ItemsOf(Kind::Line);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].points, (std::vector<PointF>{{1200, 500}, {1200, 340}}));
  EXPECT_EQ(lines[2].points, (std::vector<PointF>{{1200, 500}, {1040, 500}}));
  EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"a", "b", "9", "0"}));

  canvas.Clear();
  DrawGitter(dc, {0, 10, 20, 30}, {0, -10, -20});
  const auto gitter = canvas.ItemsOf(Kind::Line);
  ASSERT_EQ(gitter.size(), 3u);
  EXPECT_EQ(gitter[0].points, (std::vector<PointF>{{10, 0}, {10, 20}}));
  EXPECT_EQ(gitter[2].points, (std::vector<PointF>{{0, 10}, {30, 10}}));
}

TEST(BodenDiagramm, LinearScale) {
  const DiagrammRahmen rc{1500, -500, 11500, -8700};
  const LineareSkala skala(rc, 10, 18, 1.80, 2.05);
  EXPECT_TRUE(skala.Gueltig());
  EXPECT_DOUBLE_EQ(skala.X(13), 5250);
  EXPECT_NEAR(skala.Y(2.00), -2140, 1e-6);
  EXPECT_FALSE(LineareSkala(rc, 10, 10, 1.8, 2.0).Gueltig());
  EXPECT_FALSE(LineareSkala(rc, 10, 18, 2.0, 2.0).Gueltig());
  EXPECT_FALSE(LineareSkala(rc, kNaN, 18, 1.8, 2.0).Gueltig());
  // Growing downward: the first value on the top edge.
  const LineareSkala abwaerts = LineareSkala::NachUnten(rc, 0, 10, 0, 4);
  EXPECT_DOUBLE_EQ(abwaerts.Y(0), -500);
  EXPECT_DOUBLE_EQ(abwaerts.Y(4), -8700);
  EXPECT_DOUBLE_EQ(abwaerts.X(5), 6500);
}

}  // namespace
