// The Proctor diagram painter on a recording canvas: logical units map one
// to one onto the canvas with y turned over, so a logical (x, y) is drawn at
// canvas (x, -y).
#include "veri/diagrams/proctor_diagramm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "common/recording_canvas.h"
#include "common/text_literal.h"
#include "veri/workspace/achs_texte.h"

namespace {

using Kind = DrawnItem::Kind;

const Color kGrau{160, 160, 160};
const DiagrammRahmen kRc{1500, -500, 11500, -8700};  // 10000 across, 8200 up
const std::string kSkalen = "10@12@14@16@18|1.80@1.85@1.90@1.95@2.00@2.05";

class ProctorPainter : public ::testing::Test {
 protected:
  void Draw(const std::string& text) {
    canvas.Clear();
    DiagrammFlaeche dc({canvas, 1, {0, 0}});
    DrawProctorDiagram(dc, text, kRc, achsTexte, {kBlack, 20, PenStyle::Solid}, {kGrau, 1, PenStyle::Dot},
                       {"Tahoma", 300, false}, {"Tahoma", 300, true}, 1);
  }

  std::vector<DrawnItem> Lines(bool grid) const {
    std::vector<DrawnItem> lines;
    for (const auto& item : canvas.ItemsOf(Kind::Line))
      if ((item.penStyle == PenStyle::Dot) == grid) lines.push_back(item);
    return lines;
  }

  // Black lines that are neither frame nor tick: crosses and curves.
  std::vector<DrawnItem> DataLines() const {
    std::vector<DrawnItem> lines = Lines(false);
    lines.erase(lines.begin(), lines.begin() + 4 + 5 + 6);
    return lines;
  }

  // Crosses of the half size: pairs of diagonals 2h long each way.
  int Crosses(double h) const {
    int n = 0;
    for (const auto& l : DataLines())
      if (std::fabs(std::fabs(l.points[1].x - l.points[0].x) - 2 * h) < 0.5 &&
          std::fabs(std::fabs(l.points[1].y - l.points[0].y) - 2 * h) < 0.5)
        ++n;
    return n / 2;
  }

  // Curve segments: short lines that are no cross.
  std::vector<DrawnItem> Curve() const {
    std::vector<DrawnItem> curve;
    for (const auto& l : DataLines()) {
      const double dx = std::fabs(l.points[1].x - l.points[0].x), dy = std::fabs(l.points[1].y - l.points[0].y);
      const bool cross = (std::fabs(dx - 140) < 0.5 || std::fabs(dx - 110) < 0.5) && std::fabs(dx - dy) < 0.5;
      if (!cross) curve.push_back(l);
    }
    return curve;
  }

  CAchsTexte achsTexte;
  RecordingCanvas canvas;
};

TEST_F(ProctorPainter, TooFewScaleValuesDrawNothing) {
  for (const char* text : {"", "10|1.8@2.0|12|1.9", "|1.8@2.0", "10@12|1.8"}) {
    Draw(text);
    EXPECT_TRUE(canvas.Items().empty()) << text;
  }
}

// An empty range cannot be scaled: only the frame is drawn.
TEST_F(ProctorPainter, AnEmptyRangeDrawsTheFrameOnly) {
  for (const char* text : {"10@10|1.8@2.0|12|1.9", "10@12|1.9@1.9|11|1.9"}) {
    Draw(text);
    ASSERT_EQ(canvas.Items().size(), 4u) << text;
    EXPECT_EQ(canvas.Items()[0].points[0], (PointF{1500, 500}));
  }
}

TEST_F(ProctorPainter, AxesTicksGridAndTitles) {
  Draw(kSkalen + "|||||");
  const auto black = Lines(false);
  ASSERT_EQ(black.size(), 4u + 5u + 6u);
  EXPECT_DOUBLE_EQ(black[0].penWidth, 20);
  // Five ticks across, 2500 apart, 160 long below the frame.
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(black[4 + i].points, (std::vector<PointF>{{1500.0 + 2500 * i, 8700}, {1500.0 + 2500 * i, 8860}}));
  // Six up, 1640 apart from the top.
  for (int j = 0; j < 6; ++j)
    EXPECT_EQ(black[9 + j].points, (std::vector<PointF>{{1500, 500.0 + 1640 * j}, {1340, 500.0 + 1640 * j}}));
  // Three vertical and four horizontal dotted lines inside the frame.
  const auto grid = Lines(true);
  ASSERT_EQ(grid.size(), 3u + 4u);
  EXPECT_EQ(grid[0].pen, kGrau);
  EXPECT_EQ(grid[0].points, (std::vector<PointF>{{4000, 500}, {4000, 8700}}));
  EXPECT_EQ(grid[3].points, (std::vector<PointF>{{1500, 2140}, {11500, 2140}}));

  const auto texts = canvas.ItemsOf(Kind::Text);
  ASSERT_EQ(texts.size(), 2u + 5u + 6u);
  EXPECT_EQ(texts[0].text, "Wassergehalt [ M.-% ]");
  EXPECT_EQ(texts[0].degrees, 0);
  EXPECT_EQ(texts[1].text, "Trockendichte [ Mg/m³ ]"_cp);
  EXPECT_EQ(texts[1].degrees, -90);
  EXPECT_EQ(texts[2].text, "10");
  EXPECT_EQ(texts[6].text, "18");
  EXPECT_EQ(texts[7].text, "2.05");  // the last value at the top
  EXPECT_EQ(texts[12].text, "1.80");
  // No curve, no cross.
  EXPECT_TRUE(DataLines().empty());
}

// The turned density title stands 900 left of the frame where its scale
// texts leave the room, and moves further left where they are wider (a wider
// font, more digits): it never runs over them.
TEST_F(ProctorPainter, TheDensityTitleStandsLeftOfItsScaleTexts) {
  for (const std::string dichten : {"2@3", "1.80@1.85@2.05", "1.8000@2.0500"}) {
    Draw("10@12@14@16@18|" + dichten + "|||||");
    const auto texts = canvas.ItemsOf(Kind::Text);
    ASSERT_GT(texts.size(), 7u) << dichten;
    // Reading downwards, the title lies left of its corner, one line wide.
    const DrawnItem& titel = texts[1];
    ASSERT_EQ(titel.degrees, -90);
    double skalaLinks = 1e9;
    for (size_t i = 7; i < texts.size(); ++i) skalaLinks = std::min(skalaLinks, texts[i].points[0].x);
    EXPECT_LE(titel.points[0].x + kTitelAbstand, skalaLinks) << dichten;
    // A line of the font is 315 units on this canvas.
    if (dichten == "2@3") {
      EXPECT_EQ(titel.points[0].x, 1500 - 900 + 315);
    }
  }
}

TEST_F(ProctorPainter, CrossesInsideTheRangesAndTheCurve) {
  // Every point in the ranges gets its cross, those on the frame's edges
  // (10 and 18 at the ends of the x range, 1.80 at the end of the y range)
  // too.
  Draw(kSkalen + "|10@11@13@15@18|1.90@1.80@2.00@1.92@1.85|||1@2|2.1@2.2");
  EXPECT_EQ(Crosses(70), 5);
  // The cross at 13 % and 2.00: X = 1500 + 3 x 1250, Y = -8700 + 0.2 x 32800
  // (within a unit: positions are cut to whole units).
  const auto data = DataLines();
  const bool found = std::any_of(data.begin(), data.end(), [](const DrawnItem& l) {
    const double mx = (l.points[0].x + l.points[1].x) / 2, my = (l.points[0].y + l.points[1].y) / 2;
    return std::fabs(l.points[1].x - l.points[0].x) == 140 && std::fabs(mx - 5250) <= 1 && std::fabs(my - 2140) <= 1;
  });
  EXPECT_TRUE(found);
  // The solid curve runs from the first to nearly the last point, inside the
  // frame, always rightwards.
  const auto curve = Curve();
  ASSERT_GT(curve.size(), 250u);
  EXPECT_EQ(curve.front().points[0].x, 1500);
  EXPECT_GT(curve.back().points[1].x, 11400);
  for (size_t i = 0; i < curve.size(); ++i) {
    EXPECT_GE(curve[i].points[1].x, curve[i].points[0].x);
    for (const PointF& p : curve[i].points) {
      EXPECT_GE(p.y, 500);
      EXPECT_LE(p.y, 8700);
    }
  }
}

// Equal water contents are moved apart (each at least 0.02 beyond the one
// before), so the curve never folds back.
TEST_F(ProctorPainter, EqualWaterContentsDoNotFoldTheCurve) {
  Draw(kSkalen + "|12@12@12@15|1.85@1.95@1.98@1.90||||");
  EXPECT_EQ(Crosses(70), 4);
  const auto curve = Curve();
  ASSERT_FALSE(curve.empty());
  for (size_t i = 1; i < curve.size(); ++i) EXPECT_GE(curve[i].points[0].x, curve[i - 1].points[0].x);
  for (const auto& l : curve)
    for (const PointF& p : l.points) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST_F(ProctorPainter, TwoPointsGiveAStraightLineOnePointOnlyItsCross) {
  Draw(kSkalen + "|12@16|1.90@2.00||||");
  EXPECT_EQ(Crosses(70), 2);
  const auto curve = Curve();
  ASSERT_EQ(curve.size(), 1u);
  EXPECT_EQ(curve[0].points[0].x, 4000);
  EXPECT_NEAR(curve[0].points[0].y, 5420, 1);
  EXPECT_EQ(curve[0].points[1].x, 9000);
  EXPECT_NEAR(curve[0].points[1].y, 2140, 1);

  Draw(kSkalen + "|12|1.85||||");
  EXPECT_EQ(Crosses(70), 1);
  EXPECT_TRUE(Curve().empty());
}

// The second series has crosses of half size 55 and a dashed curve of its
// own number of points: every fourth segment of the spline.
TEST_F(ProctorPainter, SecondSeriesDashedWithItsOwnCount) {
  const std::string haupt = kSkalen + "|12@16|1.85@1.95|";
  Draw(haupt + "||||");
  const size_t ohne = Curve().size();
  Draw(haupt + "11@12@13@14@15|1.85@1.93@1.96@1.94@1.88||");
  EXPECT_EQ(Crosses(55), 5);
  EXPECT_EQ(Crosses(70), 2);
  const size_t gestrichelt = Curve().size() - ohne;
  EXPECT_GE(gestrichelt, 70u);  // of 320 segments, cut a little at the ends
  EXPECT_LE(gestrichelt, 80u);
}

// The third curve (the saturation line) without marks, cut at the frame.
TEST_F(ProctorPainter, ThirdCurveIsClippedToTheFrame) {
  Draw(kSkalen + "|||||0@10@15@20@25|2.70@2.13@1.93@1.76@1.62");
  EXPECT_EQ(Crosses(70) + Crosses(55), 0);
  const auto curve = Curve();
  ASSERT_FALSE(curve.empty());
  for (const auto& l : curve)
    for (const PointF& p : l.points) {
      EXPECT_GE(p.x, 1500);
      EXPECT_LE(p.x, 11500);
      EXPECT_GE(p.y, 500);
      EXPECT_LE(p.y, 8700);
    }
}

TEST(ProctorGrafik, WhiteAreaAndDiagramOnlyWithData) {
  RecordingCanvas canvas;
  const CAchsTexte achsTexte;
  // 100 x 80 mm at 10 canvas units per mm.
  PaintProctorGrafik(canvas, {0, 0, 1000, 800}, 10, kSkalen + "||||||", false, achsTexte);
  ASSERT_EQ(canvas.ItemsOf(Kind::Rect).size(), 1u);
  EXPECT_EQ(canvas.Items().size(), 1u);
  EXPECT_EQ(canvas.Items()[0].brush, kWhite);
  EXPECT_EQ(canvas.Items()[0].points, (std::vector<PointF>{{0, 0}, {1000, 800}}));

  canvas.Clear();
  PaintProctorGrafik(canvas, {0, 0, 1000, 800}, 10, kSkalen + "||||||", true, achsTexte);
  EXPECT_EQ(ProctorDiagrammRahmen(10000, 8000), (DiagrammRahmen{1500, -500, 9500, -6700}));
  const auto lines = canvas.ItemsOf(Kind::Line);
  ASSERT_FALSE(lines.empty());
  // The frame's top-left corner: 15 mm in, 5 mm down.
  EXPECT_EQ(lines[0].points[0], (PointF{150, 50}));
  EXPECT_DOUBLE_EQ(lines[0].penWidth, 2);  // 0.2 mm
}

}  // namespace
