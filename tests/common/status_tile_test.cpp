#include "common/status_tile.h"

#include <gtest/gtest.h>

#include "common/recording_canvas.h"

namespace {

using Kind = DrawnItem::Kind;

constexpr RectF kTile{0, 0, 200, 18};
constexpr Color kWindowText{10, 20, 30};
constexpr Color kGreen{0, 255, 63};
const RectF kSquare{3, 2, 12, 16};

struct Painted {
  std::vector<DrawnItem> fills;
  std::vector<DrawnItem> texts;
};

Painted Paint(std::string_view text, int status, bool hovered = false) {
  RecordingCanvas canvas;
  status_tile::PaintTile(canvas, kTile, text, status, hovered, kWindowText);
  return {canvas.ItemsOf(Kind::FillRect), canvas.ItemsOf(Kind::TextInRect)};
}

RectF RectOf(const DrawnItem& item) {
  return {item.points[0].x, item.points[0].y, item.points[1].x, item.points[1].y};
}

// The fill of exactly this rectangle drawn last, if any.
const DrawnItem* FillOf(const Painted& p, const RectF& r) {
  const DrawnItem* found = nullptr;
  for (const auto& fill : p.fills)
    if (RectOf(fill) == r) found = &fill;
  return found;
}

TEST(StatusTile, AFulfilledItemShowsItsFifthFieldBesideAGreenSquare) {
  Painted p = Paint("17|PC_LA|LA|1|Los-Angeles-Koeffizient|x", 1);
  ASSERT_NE(FillOf(p, kTile), nullptr);
  EXPECT_EQ(FillOf(p, kTile)->pen, status_tile::kFace);
  ASSERT_NE(FillOf(p, kSquare), nullptr);
  EXPECT_EQ(FillOf(p, kSquare)->pen, kBlack);
  ASSERT_NE(FillOf(p, kSquare.Shrunk(1)), nullptr);
  EXPECT_EQ(FillOf(p, kSquare.Shrunk(1))->pen, kGreen);
  ASSERT_EQ(p.texts.size(), 1u);
  EXPECT_EQ(p.texts[0].text, "Los-Angeles-Koeffizient");
  EXPECT_EQ(p.texts[0].pen, kWindowText);
  EXPECT_EQ(p.texts[0].points[0].x, 15);
  EXPECT_TRUE(p.texts[0].flags & kEndEllipsis);
}

TEST(StatusTile, SquareColoursFollowTheStatus) {
  struct Case {
    int status;
    Color frame, inner;
  };
  const Case cases[] = {
      {0, kBlack, {0, 0, 127}},
      {1, kBlack, kGreen},
      {2, kBlack, {255, 0, 0}},
      {9, {0, 0, 255}, kWhite},
      {4, status_tile::kFace, status_tile::kFace},
  };
  for (const auto& c : cases) {
    Painted p = Paint("a|b|c|d|e", c.status);
    ASSERT_NE(FillOf(p, kSquare), nullptr) << c.status;
    EXPECT_EQ(FillOf(p, kSquare)->pen, c.frame) << c.status;
    EXPECT_EQ(FillOf(p, kSquare.Shrunk(1))->pen, c.inner) << c.status;
  }
}

TEST(StatusTile, FewerThanFiveFieldsShowNoTextButTheTile) {
  Painted p = Paint("a|b|c|d", 2);
  EXPECT_TRUE(p.texts.empty());
  ASSERT_NE(FillOf(p, kSquare.Shrunk(1)), nullptr);
  EXPECT_EQ(FillOf(p, kSquare.Shrunk(1))->pen, (Color{255, 0, 0}));
}

TEST(StatusTile, TheRaisedEdgesHaveTheLightLinesOnTop) {
  Painted p = Paint("a|b|c|d|e", 1);
  // Face, bottom, right (dark), top, left (light), square frame and inner.
  ASSERT_EQ(p.fills.size(), 7u);
  EXPECT_EQ(RectOf(p.fills[1]), (RectF{0, 17, 200, 18}));
  EXPECT_EQ(p.fills[1].pen, status_tile::kEdgeDark);
  EXPECT_EQ(RectOf(p.fills[2]), (RectF{199, 0, 200, 18}));
  EXPECT_EQ(RectOf(p.fills[3]), (RectF{0, 0, 200, 1}));
  EXPECT_EQ(p.fills[3].pen, status_tile::kEdgeLight);
  EXPECT_EQ(RectOf(p.fills[4]), (RectF{0, 0, 1, 18}));
  EXPECT_EQ(p.fills[4].pen, status_tile::kEdgeLight);
}

TEST(StatusTile, ANotRequiredItemIsFlatGreyWithoutSquareAndNeverLightsUp) {
  for (bool hovered : {false, true}) {
    Painted p = Paint("a|b|c|d|Frost", -1, hovered);
    ASSERT_EQ(p.fills.size(), 1u);
    EXPECT_EQ(p.fills[0].pen, status_tile::kFace);
    ASSERT_EQ(p.texts.size(), 1u);
    EXPECT_EQ(p.texts[0].pen, status_tile::kTextNotRequired);
  }
}

TEST(StatusTile, TheTileUnderTheMouseLightsUp) {
  Painted p = Paint("a|b|c|d|e", 9, true);
  EXPECT_EQ(p.fills[0].pen, status_tile::kFaceHovered);
  EXPECT_EQ(p.texts[0].pen, status_tile::kTextHovered);
}

}  // namespace
