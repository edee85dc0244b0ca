// The dynamic-probing bar diagrams on a recording canvas.
#include "veri/diagrams/rammsonde_diagramm.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "boden_aufnahme.h"

namespace {

using Kind = DrawnItem::Kind;

// Blow counts 0 to 50 across 10000 units: X = 1500 + 200 b. 90 layers of
// 100 fill the frame of the whole diagram.
const DiagrammRahmen kRc{1500, -2000, 11500, -11000};
const std::string kSkala = "0@10@20@30@40@50";

// Depth labels "0.0" .. and blow counts: layer k has k blows.
std::string Text(int schichten, const std::string& skala = kSkala) {
  std::string tiefen, schlaege;
  for (int i = 0; i <= schichten; ++i) tiefen += (i ? "@" : "") + std::to_string(i / 10) + "." + std::to_string(i % 10);
  for (int k = 0; k < schichten; ++k) schlaege += (k ? "@" : "") + std::to_string(k);
  return skala + "|" + tiefen + "|" + schlaege + "|";
}

class Rammsonde : public ::testing::Test, protected BodenAufnahme {
 protected:
  // Depth ticks: black lines leaving the left edge leftwards.
  std::vector<LogLinie> TiefenTicks() const {
    std::vector<LogLinie> ticks;
    for (const LogLinie& l : Linien(false))
      if (l.von.x == 1500 && l.bis.y == l.von.y && l.bis.x < 1500) ticks.push_back(l);
    return ticks;
  }
  std::vector<std::string> TiefenLabels() const {
    std::vector<std::string> labels;
    for (const LogText& t : Texte(kTextGrundlinieRechts))
      if (t.bezug.x < 1300) labels.push_back(t.text);
    return labels;
  }
};

// A page from metre 2 of 45 layers: layers 20 to 44, boundaries 0 to 25
// with the depth labels 2.0 to 4.5, long ticks at 0, 10 and 20.
TEST_F(Rammsonde, PageFromAStartMetre) {
  Zeichne(DrawRammsondeSeite, kRc, Text(45), 2);
  const auto balken = Formen(Kind::Polygon);
  ASSERT_EQ(balken.size(), 25u);
  EXPECT_EQ(balken[0].brush, kDiagrammGrau);
  EXPECT_EQ(balken[0].points, (std::vector<PointF>{{1516, -2000}, {5500, -2000}, {5500, -2279}, {1516, -2279}}));
  EXPECT_EQ(balken[24].points[1], (PointF{1500 + 44 * 200, -2000 - 24 * 279}));
  // The outline of the first bar from the left edge.
  EXPECT_TRUE(HasLinie({1500, -2000}, {5500, -2000}));
  EXPECT_TRUE(HasLinie({5500, -2279}, {1500, -2279}));
  // The frame is 30 layers high.
  EXPECT_TRUE(HasLinie({11500, -2000}, {11500, -10370}));

  const auto ticks = TiefenTicks();
  ASSERT_EQ(ticks.size(), 26u);
  std::vector<int> lang;
  for (size_t i = 0; i < ticks.size(); ++i)
    if (ticks[i].bis.x == 1500 - 320) lang.push_back(static_cast<int>(i));
  EXPECT_EQ(lang, (std::vector<int>{0, 10, 20}));
  const auto labels = TiefenLabels();
  ASSERT_EQ(labels.size(), 26u);
  EXPECT_EQ(labels.front(), "2.0");
  EXPECT_EQ(labels.back(), "4.5");
  EXPECT_EQ(TextBei("2.0", kTextGrundlinieRechts), (PointF{1240, -2110}));

  // More than 30 layers left: 30 bars and 31 boundaries.
  Zeichne(DrawRammsondeSeite, kRc, Text(45), 0);
  EXPECT_EQ(Formen(Kind::Polygon).size(), 30u);
  EXPECT_EQ(TiefenTicks().size(), 31u);
  // Beyond the last layer: no bar; a negative start counts as 0.
  Zeichne(DrawRammsondeSeite, kRc, Text(45), 5);
  EXPECT_TRUE(Formen(Kind::Polygon).empty());
  Zeichne(DrawRammsondeSeite, kRc, Text(45), -3);
  EXPECT_EQ(TiefenLabels().front(), "0.0");
}

TEST_F(Rammsonde, WholeDiagram) {
  // 95 layers: the deeper ones run below the frame; a label at every second
  // boundary.
  Zeichne(DrawRammsonde, kRc, Text(95));
  const auto balken = Formen(Kind::Polygon);
  ASSERT_EQ(balken.size(), 95u);
  EXPECT_EQ(balken[94].points[3], (PointF{1516, -11500}));
  EXPECT_EQ(TiefenTicks().size(), 96u);
  const auto labels = TiefenLabels();
  ASSERT_EQ(labels.size(), 48u);
  EXPECT_EQ(labels[1], "0.2");
  EXPECT_EQ(TextBei("0.2", kTextGrundlinieRechts), (PointF{1180, -2305}));
  // Scale labels above the top edge, the grid down to the frame's bottom.
  EXPECT_EQ(TextBei("10", kTextGrundlinieMitte), (PointF{3500, -1740}));
  EXPECT_EQ(Linien(true).front(), (LogLinie{{3500, -2000}, {3500, -11000}, true}));
}

TEST_F(Rammsonde, BarsEndOnTheScale) {
  // 70 blows end at 50; a scale from 10 places 15 blows a quarter across.
  Zeichne(DrawRammsonde, kRc, kSkala + "||70@25|");
  auto balken = Formen(Kind::Polygon);
  ASSERT_EQ(balken.size(), 2u);
  EXPECT_EQ(balken[0].points[1].x, 11500);
  EXPECT_EQ(balken[1].points[1].x, 6500);
  Zeichne(DrawRammsonde, kRc, "10@20@30||15@5|");
  balken = Formen(Kind::Polygon);
  ASSERT_EQ(balken.size(), 2u);
  EXPECT_EQ(balken[0].points[1].x, 4000);
  EXPECT_EQ(balken[1].points[1].x, 1500);  // below the scale: no bar beyond the left edge

  // An empty field is one layer of 0 blows: the grey fill spans 16 units.
  Zeichne(DrawRammsonde, kRc, kSkala + "|||");
  balken = Formen(Kind::Polygon);
  ASSERT_EQ(balken.size(), 1u);
  EXPECT_EQ(balken[0].points[0], (PointF{1516, -2000}));
  EXPECT_EQ(balken[0].points[1], (PointF{1500, -2000}));
}

TEST_F(Rammsonde, ScaleWithoutRangeDrawsTheFrameOnly) {
  for (const char* skala : {"10", "20@20", ""}) {
    Zeichne(DrawRammsonde, kRc, Text(5, skala));
    EXPECT_EQ(canvas.Items().size(), 4u) << skala;
    Zeichne(DrawRammsondeSeite, kRc, Text(5, skala), 0);
    EXPECT_EQ(canvas.Items().size(), 4u) << skala;
  }
}

}  // namespace
