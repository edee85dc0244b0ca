#include "common/caption_markup.h"

#include <gtest/gtest.h>

#include "common/recording_canvas.h"
#include "common/symbol_font.h"

namespace {

using Runs = std::vector<CaptionRun>;

TEST(CaptionMarkup, TagsLowerRaiseAndSwitchFonts) {
  struct Case {
    const char* text;
    Runs runs;
  } cases[] = {
      {"V<t>LA<n> = LA<t>2<n> - LA<t>1<n>",
       {{"V", 0, false},
        {"LA", -3, false},
        {" = LA", 0, false},
        {"2", -3, false},
        {" - LA", 0, false},
        {"1", -3, false}}},
      {"<fs>D<fn>CBR<t>28", {{"D", 0, true}, {"CBR", 0, false}, {"28", -3, false}}},
      {"m<h>3", {{"m", 0, false}, {"3", 3, false}}},
      {"a <= b", {{"a ", 0, false}, {"<= b", 0, false}}},
      {"<=", {{"<=", 0, false}}},
      {"< 10: 1 (C<t>50/10<n>)", {{"< 10: 1 (C", 0, false}, {"50/10", -3, false}, {")", 0, false}}},
      {"<0.063 mm", {{"<0.063 mm", 0, false}}},
      {"x<b>y<tief>z", {{"x", 0, false}, {"y", 0, false}, {"z", -3, false}}},
      {"Wert<t", {{"Wert", 0, false}}},  // an unclosed tag swallows the rest
      {"<", {}},
      {"<>a<f>b<fx>c", {{"a", 0, false}, {"b", 0, false}, {"c", 0, false}}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseCaptionMarkup(c.text), c.runs) << c.text;
}

TEST(CaptionMarkup, AlignmentFromCodeOrStyle) {
  EXPECT_EQ(ResolveCaptionAlignment(-1, 0), CaptionAlign::Left);
  EXPECT_EQ(ResolveCaptionAlignment(-1, 1), CaptionAlign::Center);
  EXPECT_EQ(ResolveCaptionAlignment(-1, 2), CaptionAlign::Right);
  EXPECT_EQ(ResolveCaptionAlignment(-1, 3), CaptionAlign::Right);
  EXPECT_EQ(ResolveCaptionAlignment(6, 0), CaptionAlign::Center);
  EXPECT_EQ(ResolveCaptionAlignment(2, 1), CaptionAlign::Right);
  EXPECT_EQ(ResolveCaptionAlignment(4, 2), CaptionAlign::Left);
  EXPECT_EQ(ResolveCaptionAlignment(0, 2), CaptionAlign::Left);
}

struct Painted {
  std::string text;
  PointF at;
  Font font;
};

std::vector<Painted> TextsOf(const RecordingCanvas& canvas) {
  std::vector<Painted> out;
  for (const auto& item : canvas.ItemsOf(DrawnItem::Kind::Text)) out.push_back({item.text, item.points[0], item.font});
  return out;
}

const Font kNormal{"Sans Serif", 10};
const Font kSymbol{kSymbolFontFamily, 20};

TEST(PaintCaption, DrawsRunsSideBySideLoweredWithoutTags) {
  RecordingCanvas canvas;
  PaintCaption(canvas, {0, 0, 200, 20}, "V<t>LA<n> = LA<t>2<n> - LA<t>1<n>", CaptionAlign::Left, kNormal, kSymbol,
               {212, 208, 200});
  auto texts = TextsOf(canvas);
  ASSERT_EQ(texts.size(), 6u);
  // Every character is 6 pixels wide in the normal font of the recording canvas.
  const double xs[] = {0, 6, 18, 48, 54, 84};
  const double ys[] = {2, 5, 2, 5, 2, 5};
  const char* words[] = {"V", "LA", " = LA", "2", " - LA", "1"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(texts[i].text, words[i]);
    EXPECT_EQ(texts[i].at, (PointF{xs[i], ys[i]})) << i;
    EXPECT_EQ(texts[i].font, kNormal);
    EXPECT_EQ(canvas.ItemsOf(DrawnItem::Kind::Text)[i].pen, kBlack);
  }
  // The outermost pixel frame keeps what the parent painted there.
  auto fills = canvas.ItemsOf(DrawnItem::Kind::FillRect);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].points[0], (PointF{1, 1}));
  EXPECT_EQ(fills[0].points[1], (PointF{199, 19}));
  EXPECT_EQ(fills[0].pen, (Color{212, 208, 200}));
}

TEST(PaintCaption, SymbolPartsAndSuperscripts) {
  RecordingCanvas canvas;
  PaintCaption(canvas, {0, 10, 200, 30}, "<fs>D<fn>CBR<t>28<h>x", CaptionAlign::Left, kNormal, kSymbol, kWhite);
  auto texts = TextsOf(canvas);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].text, "D");
  EXPECT_EQ(texts[0].font, kSymbol);
  EXPECT_EQ(texts[0].at, (PointF{0, 12}));
  EXPECT_EQ(texts[1].text, "CBR");
  EXPECT_EQ(texts[1].font, kNormal);
  EXPECT_EQ(texts[1].at, (PointF{12, 12}));  // behind the 12 pixels of the symbol
  EXPECT_EQ(texts[2].at, (PointF{30, 15}));
  EXPECT_EQ(texts[3].at, (PointF{42, 9}));
}

TEST(PaintCaption, CentresAndRightAlignsOnTheMeasuredWidthWithFontSwitches) {
  RecordingCanvas canvas;
  // "D" 12 pixels in the symbol font + "CBR" 18 in the normal font = 30.
  EXPECT_EQ(MeasureCaption(canvas, ParseCaptionMarkup("<fs>D<fn>CBR<t>"), kNormal, kSymbol), 30);
  PaintCaption(canvas, {0, 0, 101, 20}, "<fs>D<fn>CBR<t>", CaptionAlign::Center, kNormal, kSymbol, kWhite);
  EXPECT_EQ(TextsOf(canvas)[0].at.x, 35);  // (101 - 30) / 2, whole pixels
  canvas.Clear();
  PaintCaption(canvas, {0, 0, 101, 20}, "<fs>D<fn>CBR", CaptionAlign::Right, kNormal, kSymbol, kWhite);
  EXPECT_EQ(TextsOf(canvas)[0].at.x, 71);
  canvas.Clear();
  PaintCaption(canvas, {0, 0, 101, 20}, "Wert<t", CaptionAlign::Center, kNormal, kSymbol, kWhite);
  ASSERT_EQ(TextsOf(canvas).size(), 1u);
  EXPECT_EQ(TextsOf(canvas)[0].text, "Wert");
  EXPECT_EQ(TextsOf(canvas)[0].at.x, 38);
}

TEST(SymbolFont, LatinLettersShowGreekAndOtherBytesStay) {
  EXPECT_EQ(SymbolFontCodePoint('D'), U'\u0394');
  EXPECT_EQ(SymbolFontCodePoint('r'), U'\u03C1');
  EXPECT_EQ(SymbolFontCodePoint('m'), U'\u03BC');
  EXPECT_EQ(SymbolFontCodePoint('W'), U'\u03A9');
  EXPECT_EQ(SymbolFontCodePoint('2'), U'2');
  EXPECT_EQ(SymbolFontCodePoint(0xB3), U'\u2265');
  EXPECT_EQ(SymbolFontCodePoint(0xE4), U'\u00E4');
  EXPECT_EQ(SymbolTextToUnicode("Dr"), U"\u0394\u03C1");
}

}  // namespace
