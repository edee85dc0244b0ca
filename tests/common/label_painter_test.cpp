#include "common/label_painter.h"

#include <gtest/gtest.h>

#include "common/recording_canvas.h"

namespace {

using Kind = DrawnItem::Kind;

TEST(CheckValueRange, FollowsTheTableOfCheckTypes) {
  struct Case {
    int type;
    double value;
    int result;
  } cases[] = {
      {0, -100, 3},    {1, -0.1, 1},    {1, 1e9, 3},  {2, -0.1, 1},      {2, 0, 3},        {2, 100, 3},  {2, 100.5, 2},
      {3, 0.9, 2},     {3, 1, 3},       {3, 3, 3},    {3, 3.1, 2},       {4, 2, 3},        {4, 2.01, 2}, {4, 0.5, 2},
      {5, 300, 3},     {5, 299.9, 2},   {5, 762, 3},  {5, 762.00001, 3}, {5, 762.0001, 2}, {6, 0.1, 3},  {6, 1.5, 3},
      {6, 1.50001, 3}, {6, 1.50002, 1}, {6, 0.09, 1}, {7, -1, 3},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckValueRange(c.type, c.value), c.result) << c.type << " " << c.value;
}

TEST(StatusColours, WarnOnlyForNumbersOutOfRange) {
  EXPECT_FALSE(StatusColoursFor(2, "100"));
  EXPECT_FALSE(StatusColoursFor(2, "0"));
  EXPECT_FALSE(StatusColoursFor(2, ""));
  EXPECT_FALSE(StatusColoursFor(2, "abc"));  // reads as 0
  auto orange = StatusColoursFor(2, "100,5");
  ASSERT_TRUE(orange);
  EXPECT_EQ(orange->text, kBlack);
  EXPECT_EQ(orange->background, (Color{255, 185, 63}));
  auto red = StatusColoursFor(2, "-0,1");
  ASSERT_TRUE(red);
  EXPECT_EQ(red->text, kWhite);
  EXPECT_EQ(red->background, (Color{255, 0, 0}));
  EXPECT_TRUE(StatusColoursFor(6, "1,50002"));
  EXPECT_FALSE(StatusColoursFor(6, "1,5"));
  EXPECT_TRUE(StatusColoursFor(5, "299,9"));
}

TEST(GradientBands, OneBandAPixelUpToAHundredTheLastReachingTheEdge) {
  auto narrow = GradientBands({0, 0, 50, 10}, {0, 0, 0}, {200, 100, 0});
  ASSERT_EQ(narrow.size(), 50u);
  EXPECT_EQ(narrow[0].rect, (RectF{0, 0, 2, 10}));  // one pixel beyond its right edge
  EXPECT_EQ(narrow[1].rect.left, 1);
  EXPECT_EQ(narrow[0].color, (Color{0, 0, 0}));
  EXPECT_EQ(narrow[1].color, (Color{4, 2, 0}));  // (200 * 256 / 50) >> 8
  EXPECT_EQ(narrow[49].color, (Color{196, 98, 0}));

  auto wide = GradientBands({10, 0, 260, 10}, {255, 255, 255}, {0, 0, 0});
  ASSERT_EQ(wide.size(), 100u);
  EXPECT_EQ(wide[0].rect, (RectF{10, 0, 13, 10}));
  EXPECT_EQ(wide[98].rect.left, 10 + 98 * 2);
  EXPECT_EQ(wide[99].rect, (RectF{10 + 99 * 2, 0, 261, 10}));  // the rest up to the right edge
  EXPECT_EQ(wide[1].color, (Color{252, 252, 252}));

  EXPECT_EQ(GradientBands({0, 0, 1, 10}, kBlack, kWhite).size(), 1u);
  EXPECT_TRUE(GradientBands({0, 0, 0.5, 10}, kBlack, kWhite).empty());
}

LabelLook Look() {
  LabelLook look;
  look.textColor = {0, 0, 128};
  look.defaultBackground = {240, 240, 240};
  return look;
}

TEST(PaintLabel, FillsTheBackgroundThenDrawsTheTextInItsColour) {
  RecordingCanvas canvas;
  LabelLook look = Look();
  PaintLabel(canvas, look, {0, 0, 100, 20}, "Wert");
  auto fills = canvas.ItemsOf(Kind::FillRect);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].pen, (Color{240, 240, 240}));
  auto texts = canvas.ItemsOf(Kind::TextInRect);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "Wert");
  EXPECT_EQ(texts[0].pen, (Color{0, 0, 128}));
  EXPECT_EQ(texts[0].flags, kAlignLeft | kAlignTop | kWordWrap);

  look.hasBackground = true;
  look.backgroundColor = {255, 0, 0};
  look.transparent = false;
  canvas.Clear();
  PaintLabel(canvas, look, {0, 0, 100, 20}, "Wert");
  EXPECT_EQ(canvas.ItemsOf(Kind::FillRect)[0].pen, (Color{255, 0, 0}));

  look.transparent = true;
  canvas.Clear();
  PaintLabel(canvas, look, {0, 0, 100, 20}, "Wert");
  EXPECT_TRUE(canvas.ItemsOf(Kind::FillRect).empty());

  look.transparent = false;
  look.fillMode = 1;
  look.secondColor = {0, 0, 255};
  canvas.Clear();
  PaintLabel(canvas, look, {0, 0, 100, 20}, "Wert");
  EXPECT_EQ(canvas.ItemsOf(Kind::FillRect).size(), 100u);
}

// The colours one paint of the label uses: background fill and text.
Color FillOf(const LabelLook& look) {
  RecordingCanvas canvas;
  PaintLabel(canvas, look, {0, 0, 100, 20}, "!");
  return canvas.ItemsOf(Kind::FillRect).at(0).pen;
}

Color TextOf(const LabelLook& look) {
  RecordingCanvas canvas;
  PaintLabel(canvas, look, {0, 0, 100, 20}, "!");
  return canvas.ItemsOf(Kind::TextInRect).at(0).pen;
}

TEST(PaintLabel, AFlashingTextDisappearsIntoTheBackgroundEveryOtherPeriod) {
  LabelLook look = Look();
  look.flashKind = 1;
  look.flashPhase = 0;
  EXPECT_EQ(TextOf(look), kBlack);  // no background set: black
  look.hasBackground = true;
  look.backgroundColor = {1, 2, 3};
  EXPECT_EQ(TextOf(look), (Color{1, 2, 3}));
  look.flashPhase = 1;
  EXPECT_EQ(TextOf(look), (Color{0, 0, 128}));

  // A flashing background shows the plain face colour in phase 0.
  look.flashKind = 2;
  look.flashPhase = 0;
  EXPECT_EQ(FillOf(look), (Color{240, 240, 240}));
  look.flashPhase = 1;
  EXPECT_EQ(FillOf(look), (Color{1, 2, 3}));
}

TEST(PaintLabel, ThreeDTextIsASecondCopyOnePixelAside) {
  RecordingCanvas canvas;
  LabelLook look = Look();
  look.text3D = true;
  look.text3DColor = kWhite;
  look.text3DRightDown = true;
  PaintLabel(canvas, look, {10, 10, 100, 20}, "3D");
  auto texts = canvas.ItemsOf(Kind::TextInRect);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].points[0], (PointF{11, 11}));
  EXPECT_EQ(texts[1].pen, kWhite);
  look.text3DRightDown = false;
  canvas.Clear();
  PaintLabel(canvas, look, {10, 10, 100, 20}, "3D");
  EXPECT_EQ(canvas.ItemsOf(Kind::TextInRect)[1].points[0], (PointF{9, 9}));
}

TEST(LabelTextFlags, FollowTheAlignment) {
  LabelLook look;
  look.align = LabelAlign::Center;
  EXPECT_EQ(LabelTextFlags(look, "x"), kAlignHCenter | kAlignTop | kWordWrap);
  look.align = LabelAlign::Right;
  EXPECT_EQ(LabelTextFlags(look, "x"), kAlignRight | kAlignTop | kWordWrap);
  look.align = LabelAlign::Left;
  look.wordWrap = false;
  EXPECT_EQ(LabelTextFlags(look, "x"), kAlignLeft | kAlignTop);
  look.centerImage = true;
  EXPECT_EQ(LabelTextFlags(look, "x"), kAlignHCenter | kAlignVCenter);
  EXPECT_EQ(LabelTextFlags(look, "x\ny"), kAlignHCenter | kAlignTop);
}

}  // namespace
