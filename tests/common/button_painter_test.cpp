#include "common/button_painter.h"

#include <gtest/gtest.h>

#include "common/recording_canvas.h"

namespace {

using namespace button_st;
using Kind = DrawnItem::Kind;

constexpr RectF kItem{0, 0, 100, 40};

// Records where the backend would draw the image.
class TestPainter : public ButtonPainter {
 public:
  struct Image {
    RectF where;
    bool activeLook, disabled;
  };
  std::vector<Image> images;

 protected:
  void DrawImage(Canvas&, const RectF& where, bool activeLook, bool disabled) override {
    images.push_back({where, activeLook, disabled});
  }
};

RectF RectOf(const DrawnItem& item) {
  return {item.points[0].x, item.points[0].y, item.points[1].x, item.points[1].y};
}

TEST(ButtonPainter, ANormalButtonIsRaisedWithItsCaptionCentred) {
  TestPainter painter;
  RecordingCanvas canvas;
  painter.Paint(canvas, kItem, "Sieblinie", {});
  auto fills = canvas.ItemsOf(Kind::FillRect);
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(RectOf(fills[0]), kItem);
  EXPECT_EQ(fills[0].pen, painter.colors[kBackInactive]);
  // The outer edge: light top and left, dark shadow bottom and right.
  EXPECT_EQ(fills[1].pen, painter.system.highlight);
  EXPECT_EQ(fills[3].pen, painter.system.darkShadow);
  auto texts = canvas.ItemsOf(Kind::TextInRect);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "Sieblinie");
  EXPECT_EQ(RectOf(texts[0]), kItem);
  EXPECT_EQ(texts[0].flags, kAlignHCenter | kAlignVCenter | kWordWrap);
  EXPECT_EQ(texts[0].pen, painter.colors[kForeInactive]);
  EXPECT_TRUE(canvas.ItemsOf(Kind::Rect).empty());  // no focus rectangle
}

TEST(ButtonPainter, TheIconStandsAtTheLeftMarginAndPushesTheCaptionRight) {
  TestPainter painter;
  painter.imageWidth = painter.imageHeight = 16;
  RecordingCanvas canvas;
  painter.Paint(canvas, kItem, "Kornform", {});
  ASSERT_EQ(painter.images.size(), 1u);
  EXPECT_EQ(painter.images[0].where, (RectF{3, 12, 19, 28}));
  EXPECT_FALSE(painter.images[0].activeLook);
  EXPECT_EQ(RectOf(canvas.ItemsOf(Kind::TextInRect)[0]), (RectF{19, 0, 100, 40}));

  // Without a caption the icon is centred.
  painter.images.clear();
  painter.Paint(canvas, kItem, "", {});
  EXPECT_EQ(painter.images[0].where, (RectF{42, 12, 58, 28}));

  // Pressed: icon and caption move by the pressed offset and the pressed icon is used.
  painter.images.clear();
  canvas.Clear();
  painter.Paint(canvas, kItem, "Kornform", {.pressed = true});
  EXPECT_EQ(painter.images[0].where, (RectF{4, 13, 20, 29}));
  EXPECT_TRUE(painter.images[0].activeLook);
  EXPECT_EQ(RectOf(canvas.ItemsOf(Kind::TextInRect)[0]), (RectF{20, 1, 101, 41}));
}

TEST(ButtonPainter, ImageAboveAndRightOfTheCaption) {
  TestPainter painter;
  painter.imageWidth = painter.imageHeight = 16;
  RectF caption = kItem;
  painter.align = kAlignImageAbove;
  EXPECT_EQ(painter.PlaceImage(true, kItem, caption, false), (RectF{42, 3, 58, 19}));
  EXPECT_EQ(caption, (RectF{0, 19, 100, 40}));
  caption = kItem;
  painter.align = kAlignImageRight;
  EXPECT_EQ(painter.PlaceImage(true, kItem, caption, false), (RectF{81, 12, 97, 28}));
  EXPECT_EQ(caption, (RectF{0, 0, 81, 40}));
  // A checked button in check-box mode looks pressed but does not move.
  caption = kItem;
  painter.checkBoxMode = true;
  EXPECT_EQ(painter.PlaceImage(true, kItem, caption, true), (RectF{81, 12, 97, 28}));
}

TEST(ButtonPainter, ADisabledButtonShowsTheDisabledIconAndAnEmbossedCaption) {
  TestPainter painter;
  painter.imageWidth = painter.imageHeight = 16;
  RecordingCanvas canvas;
  painter.Paint(canvas, kItem, "Proctor", {.disabled = true});
  ASSERT_EQ(painter.images.size(), 1u);
  EXPECT_TRUE(painter.images[0].disabled);
  auto texts = canvas.ItemsOf(Kind::TextInRect);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].pen, painter.system.highlight);
  EXPECT_EQ(RectOf(texts[0]), (RectF{20, 1, 101, 41}));
  EXPECT_EQ(texts[1].pen, painter.system.shadow);
  EXPECT_EQ(RectOf(texts[1]), (RectF{19, 0, 100, 40}));
}

TEST(ButtonPainter, AFocusedButtonGetsABlackFrameAndAFocusRectangle) {
  TestPainter painter;
  painter.colors[kBackFocus] = {1, 2, 3};
  painter.colors[kForeFocus] = {4, 5, 6};
  RecordingCanvas canvas;
  painter.Paint(canvas, kItem, "OK", {.focused = true});
  auto fills = canvas.ItemsOf(Kind::FillRect);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(fills[i].pen, kBlack);
  EXPECT_EQ(RectOf(fills[4]), kItem.Shrunk(1));
  EXPECT_EQ(fills[4].pen, (Color{1, 2, 3}));
  EXPECT_EQ(canvas.ItemsOf(Kind::TextInRect)[0].pen, (Color{4, 5, 6}));
  auto rects = canvas.ItemsOf(Kind::Rect);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].penStyle, PenStyle::Dot);
}

TEST(ButtonPainter, AFlatButtonHasAFrameOnlyUnderTheMouse) {
  TestPainter painter;
  painter.flat = true;
  RecordingCanvas canvas;
  painter.Paint(canvas, kItem, "x", {});
  EXPECT_EQ(canvas.ItemsOf(Kind::FillRect).size(), 1u);
  canvas.Clear();
  painter.Paint(canvas, kItem, "x", {.hovered = true});
  auto fills = canvas.ItemsOf(Kind::FillRect);
  ASSERT_EQ(fills.size(), 5u);
  EXPECT_EQ(fills[0].pen, painter.colors[kBackActive]);
  EXPECT_EQ(fills[1].pen, painter.system.highlight);
  EXPECT_EQ(fills[3].pen, painter.system.shadow);
  EXPECT_EQ(canvas.ItemsOf(Kind::TextInRect)[0].pen, painter.colors[kForeActive]);
}

TEST(ButtonPainter, GeneratedImageColoursAndColourShifts) {
  EXPECT_EQ(DarkenedPixel({200, 100, 3}), (Color{150, 75, 2}));
  EXPECT_EQ(DarkenedPixel(kBlack), kBlack);
  EXPECT_EQ(GreyPixel({255, 0, 0}), (Color{76, 76, 76}));
  EXPECT_EQ(GreyPixel(kBlack), kBlack);
  EXPECT_EQ(ShiftedColor({250, 10, 100}, 10), (Color{255, 20, 110}));
  EXPECT_EQ(ShiftedColor({250, 10, 100}, -20), (Color{230, 0, 80}));
  EXPECT_FALSE(ShiftedColor(kWhite, 256).has_value());
}

}  // namespace
