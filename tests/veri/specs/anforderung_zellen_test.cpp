#include "veri/specs/anforderung_zellen.h"

#include <gtest/gtest.h>

#include "common/recording_canvas.h"

namespace {

constexpr Color kBlau{0, 0, 200};
constexpr RectF kZelle{10, 20, 110, 40};

// Text pieces drawn at a point: what the painters draw, where and in which colour.
struct Stueck {
  std::string text;
  double x, y;
  Color farbe;
};

std::vector<Stueck> Stuecke(const RecordingCanvas& canvas) {
  std::vector<Stueck> result;
  for (const auto& item : canvas.ItemsOf(DrawnItem::Kind::Text))
    result.push_back({item.text, item.points[0].x, item.points[0].y, item.pen});
  return result;
}

class AnforderungZellen : public ::testing::Test {
 protected:
  void SetUp() override { canvas.SetTextColor(kBlau); }
  double Breite(std::string_view text) { return canvas.TextWidth(text); }

  RecordingCanvas canvas;
};

TEST_F(AnforderungZellen, RequirementTextStandsOnItsBaseLineWithSubAndSuperscripts) {
  DrawAnforderungstext(canvas, "a|b|m<t>LPC<n>0.10<h>2|LE_20", 10, 50);
  auto s = Stuecke(canvas);
  ASSERT_EQ(s.size(), 5u);
  double x = 11;
  const std::pair<const char*, double> erwartet[] = {
      {"m", 51}, {"LPC", 53}, {"0.10", 51}, {"2   ", 49}, {"<=20", 51},
  };
  for (size_t i = 0; i < s.size(); ++i) {
    EXPECT_EQ(s[i].text, erwartet[i].first);
    EXPECT_DOUBLE_EQ(s[i].x, x) << s[i].text;
    EXPECT_DOUBLE_EQ(s[i].y, erwartet[i].second) << s[i].text;
    EXPECT_EQ(s[i].farbe, kBlau);
    x += Breite(s[i].text);
  }
}

TEST_F(AnforderungZellen, GradingRowShowsItsSieveLabelInColour) {
  DrawAnforderungCell(canvas, "1|4|8|10|SP|25|1", 0, 20);
  auto s = Stuecke(canvas);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].text, "4-8");
  EXPECT_EQ(s[0].farbe, kAnforderungLabelFarbe);
  EXPECT_DOUBLE_EQ(s[0].x, 1);
  EXPECT_EQ(s[1].text, "10-25");
  EXPECT_EQ(s[1].farbe, kBlau) << "the rest keeps the text colour";
  EXPECT_DOUBLE_EQ(s[1].x, 1 + Breite("4-8") + 5);
  EXPECT_DOUBLE_EQ(s[1].y, 20);
}

TEST_F(AnforderungZellen, GradingRowTexts) {
  EXPECT_EQ(FormatAnforderungCellText("1|4||0|LE|15|1"), "4@0<=15");
  EXPECT_EQ(FormatAnforderungCellText("1|||10|SP|25|1"), "10-25");
  EXPECT_EQ(FormatAnforderungCellText("0|4|8|10|SP|25|1"), "");
  DrawAnforderungCell(canvas, "0|4|8|10|SP|25|1", 0, 20);
  EXPECT_TRUE(canvas.Items().empty()) << "an inactive row draws nothing";
  DrawAnforderungCell(canvas, "1|||10|SP|25|1", 0, 20);
  auto s = Stuecke(canvas);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_DOUBLE_EQ(s[0].y, 19) << "a text without label stands one pixel higher";
}

TEST_F(AnforderungZellen, IntermediateSieveTexts) {
  EXPECT_EQ(FormatSiebanforderungCellText("4|8|1@30|5|2|3|10@"), "4-8@30/MDV5/+-2/3/w:10");
  EXPECT_EQ(FormatSiebanforderungCellText("4||1@30|||||@"), "4@30");
  EXPECT_EQ(FormatSiebanforderungCellText("4||2@@10|GE|20|5|LE|30"), "4@10>=20/w:5<=30");
  EXPECT_EQ(FormatSiebanforderungCellText("4||2@@10|XX|20|||"), "4@1020") << "an unknown code has no symbol";
  EXPECT_EQ(FormatSiebanforderungCellText("4||2@@10|<=|20|||"), "4@1020") << "a symbol is no code";
  EXPECT_EQ(FormatSiebanforderungCellText("4||3@a@b"), "");
  DrawSiebanforderungCell(canvas, "4||2@@10|GE|20|||", 0, 0);
  EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"4", "10>=20"}));
}

TEST_F(AnforderungZellen, SmallCells) {
  DrawRelevantCell(canvas, kZelle, "1");
  DrawRelevantCell(canvas, kZelle, "1 ");
  DrawErmittelnCell(canvas, kZelle, "1");
  DrawErmittelnCell(canvas, kZelle, "0");
  DrawAnforderungsartCell(canvas, kZelle, "x|HMVA|HMVA|y");
  DrawAnforderungsartCell(canvas, kZelle, "RC_BAUSTOFFE|HMVA");
  DrawAnforderungsartCell(canvas, kZelle, "ARS_2016_06|ARS_2016_06|RC_BAUSTOFFE|RC_BAUSTOFFE");
  DrawPlainCell(canvas, kZelle, "Text");
  EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"relevant", "ermitteln", "HMVA", "RC-Baustoffe", "Text"}));
  for (const auto& item : canvas.ItemsOf(DrawnItem::Kind::TextInRect)) {
    EXPECT_EQ(item.flags, kAlignLeft | kAlignVCenter | kEndEllipsis);
    EXPECT_EQ(item.points[0].x, kZelle.left);
  }
}

}  // namespace
