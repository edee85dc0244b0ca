// The consistency-limit diagrams and the plasticity chart on a recording
// canvas.
#include "veri/diagrams/zustand_diagramm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "boden_aufnahme.h"
#include "common/text_literal.h"
#include "veri/diagrams/plastizitaet_diagramm.h"

namespace {

using Kind = DrawnItem::Kind;

// Flow diagram: blow counts 10 to 50 on a log scale across 10000 units,
// water contents 20 to 60 % up 8000 (Y = -9000 + 200 (w - 20)).
const DiagrammRahmen kWlRc{1500, -1000, 11500, -9000};
const std::string kWlSkalen = "10@20@25@30@40@50|20@30@40@50@60";
const double kXs = 10000 / std::log10(5.0);
double XWl(double n) {
  return std::trunc(1500 + (std::log10(n) - 1) * kXs);
}

// Strips: 10000 across, 1500 high.
const DiagrammRahmen kStreifenRc{1500, -1000, 11500, -2500};

class Zustand : public ::testing::Test, protected BodenAufnahme {
 protected:
  template <typename Painter>
  void Draw(Painter painter, const DiagrammRahmen& rc, const std::string& text, bool omitPercent = false) {
    Zeichne(painter, rc, text, omitPercent);
  }
  // Print values with the given fields set.
  static std::string Text(std::initializer_list<std::pair<int, std::string>> felder) {
    std::vector<std::string> alle(17);
    for (const auto& [i, wert] : felder) alle[static_cast<size_t>(i)] = wert;
    std::string text;
    for (size_t i = 0; i < alle.size(); ++i) text += (i ? "|" : "") + alle[i];
    return text;
  }
};

TEST_F(Zustand, FlowDiagramNeedsTwoWaterContentTicks) {
  Draw(DrawZustandWl, kWlRc, "10@50|40|10@20|30@40");
  EXPECT_TRUE(canvas.Items().empty());
  // One blow-count tick, or none apart: the frame only.
  for (const char* text : {"10|20@60|15|30", "25@25|20@60|15|30", "-5@50|20@60|15|30"}) {
    Draw(DrawZustandWl, kWlRc, text);
    EXPECT_EQ(canvas.Items().size(), 4u) << text;
  }
}

TEST_F(Zustand, FlowDiagramPointsFlowLineAndLiquidLimit) {
  // Points on the first and last blow-count tick get no cross; one on the
  // lowest water content does.
  Draw(DrawZustandWl, kWlRc, kWlSkalen + "|10@15@25@30@50|45@40@35@20@30|10@45@50@30|34.7");
  EXPECT_EQ(Kreuze(50), (std::vector<PointF>{{XWl(15), -5000}, {XWl(25), -6000}, {XWl(30), -9000}}));
  // Ticks at the blow counts, labels 460 below.
  EXPECT_TRUE(HasLinie({XWl(20), -9000}, {XWl(20), -9160}));
  EXPECT_EQ(TextBei("25", kTextGrundlinieMitte), (PointF{XWl(25), -9460}));
  EXPECT_EQ(TextBei("60", kTextGrundlinieRechts), (PointF{1340, -1100}));
  // The flow line from (10, 45) to (50, 30) and the line at 25 blows.
  EXPECT_TRUE(HasLinie({1500, -4000}, {11500, -7000}));
  EXPECT_TRUE(HasLinie({XWl(25), -9000}, {XWl(25), -1000}));
  // wl read at 25 blows, with the grid pen.
  ASSERT_EQ(Linien(true).size(), 1u);
  EXPECT_EQ(Linien(true)[0], (LogLinie{{XWl(25), -6060}, {1500, -6060}, true}));
  EXPECT_EQ(TextBei("wl = 34.7 %", kTextGrundlinieRechts), (PointF{1750, -500}));
  EXPECT_EQ(canvas.Texts()[0], AchsTextVorgabe(kAchsTextFliessgrenze, 0));

  // A liquid limit off the scale draws no line; the text stands without %.
  Draw(DrawZustandWl, kWlRc, kWlSkalen + "||||65", true);
  EXPECT_TRUE(Linien(true).empty());
  EXPECT_EQ(canvas.Texts().back(), "wl = 65");
}

// A tick of 0 blows sits on the left edge; a point of 0 blows at 0.01, not
// at minus infinity.
TEST_F(Zustand, ZeroBlowsOnTheLeftEdge) {
  Draw(DrawZustandWl, kWlRc, "0@10@100|20@60|0@1|40@40");
  EXPECT_TRUE(HasLinie({1500, -9000}, {1500, -9160}));
  // -2 to 2 in logs: 1 blow lies in the middle.
  EXPECT_EQ(Kreuze(50), (std::vector<PointF>{{6500, -5000}}));
}

TEST_F(Zustand, PlasticLimitStrip) {
  // The strip runs from 10 to 60 %: wp 20 % and wl 45 % lie at 3500 and
  // 8500, placed from the strip's first value.
  const std::string skala = "10@20@30@40@50@60";
  Draw(DrawZustandWp, kStreifenRc, Text({{7, skala}, {8, "0.20"}, {9, "0.45"}, {10, "25"}}));
  const auto grau = Formen(Kind::Polygon);
  ASSERT_EQ(grau.size(), 1u);
  EXPECT_EQ(grau[0].brush, kDiagrammGrau);
  EXPECT_EQ(grau[0].points, (std::vector<PointF>{{3500, -1020}, {8500, -1020}, {8500, -2500}, {3500, -2500}}));
  EXPECT_TRUE(HasLinie({3500, -840}, {3500, -2500}));
  EXPECT_TRUE(HasLinie({8500, -840}, {8500, -2500}));
  // Labels in fractions on every tick but the last.
  EXPECT_EQ(TextBei("0.5", kTextGrundlinieMitte), (PointF{9500, -2960}));
  EXPECT_TRUE(std::isnan(TextBei("0.6", kTextGrundlinieMitte).x));
  EXPECT_EQ(TextBei("wp = 0.20 %", kTextGrundlinieLinks), (PointF{1500, -500}));
  EXPECT_EQ(TextBei("Ip = 25 %", kTextGrundlinieRechts), (PointF{11500, -500}));
  EXPECT_EQ(TextBei("wp", kTextGrundlinieMitte), (PointF{3500, -750}));
  EXPECT_EQ(TextBei("wl", kTextGrundlinieMitte), (PointF{8500, -750}));
  EXPECT_EQ(TextBei("Ip", kTextGrundlinieMitte), (PointF{6000, -1850}));

  Draw(DrawZustandWp, kStreifenRc, Text({{7, skala}, {8, "0.20"}, {9, "0.45"}, {10, "25"}}), true);
  EXPECT_FALSE(std::isnan(TextBei("Ip = 25", kTextGrundlinieRechts).x));

  // wl not right of wp, or off the scale: the message instead of the band.
  for (const auto& [wp, wl] : {std::pair{"0.45", "0.20"}, {"0.3", "0.3"}, {"0.3", "0.7"}, {"0.05", "0.3"}}) {
    Draw(DrawZustandWp, kStreifenRc, Text({{7, skala}, {8, wp}, {9, wl}, {10, "1"}}));
    EXPECT_TRUE(Formen(Kind::Polygon).empty()) << wp << " " << wl;
    EXPECT_EQ(TextBei("Eingabefehler: wp > wl", kTextGrundlinieRechts), (PointF{6500, -800})) << wp << " " << wl;
  }
  // A scale of one value: the frame only.
  Draw(DrawZustandWp, kStreifenRc, Text({{7, "10"}, {8, "0.2"}, {9, "0.4"}}));
  EXPECT_EQ(canvas.Items().size(), 4u);
}

TEST_F(Zustand, ConsistencyIndexStrip) {
  // Eleven values falling from 2 to 0, 1000 apart.
  const std::string skala = "2@1.8@1.6@1.4@1.2@1@0.8@0.6@0.4@0.2@0";
  Draw(DrawZustandIc, kStreifenRc, Text({{12, skala}, {13, "0.9"}}));
  // Labels only at the inner range limits, that of 8 moved right by 20.
  std::vector<std::string> labels;
  for (const LogText& t : Texte(kTextGrundlinieMitte))
    if (t.bezug.y == -2960) labels.push_back(t.text);
  EXPECT_EQ(labels, (std::vector<std::string>{"1.4", "1.2", "1", "0.8", "0.4"}));
  EXPECT_EQ(TextBei("0.4", kTextGrundlinieMitte), (PointF{9520, -2960}));
  // Range limits and names below the strip.
  EXPECT_TRUE(HasLinie({4500, -2500}, {4500, -2150}));
  EXPECT_TRUE(HasLinie({1500, -2150}, {11500, -2150}));
  EXPECT_EQ(TextBei("fest", kTextGrundlinieMitte), (PointF{3000, -2430}));
  EXPECT_EQ(TextBei("flüssig"_cp, kTextGrundlinieMitte), (PointF{10500, -2430}));
  // The marker at Ic = 0.9: a line and a black triangle.
  EXPECT_TRUE(HasLinie({7000, -840}, {7000, -2150}));
  const auto dreieck = Formen(Kind::Polygon);
  ASSERT_EQ(dreieck.size(), 1u);
  EXPECT_EQ(dreieck[0].points, (std::vector<PointF>{{7000, -2150}, {6920, -2000}, {7080, -2000}}));
  EXPECT_EQ(dreieck[0].brush, kBlack);
  EXPECT_DOUBLE_EQ(dreieck[0].penWidth, 20);
  EXPECT_EQ(TextBei("Ic = (wl - w<0,4)/Ip  = 0.9 %", kTextGrundlinieLinks), (PointF{1500, -880}));

  // Off the scale: no marker, the text all the same.
  Draw(DrawZustandIc, kStreifenRc, Text({{12, skala}, {13, "2.5"}}), true);
  EXPECT_TRUE(Formen(Kind::Polygon).empty());
  EXPECT_EQ(canvas.Texts().back(), "Ic = (wl - w<0,4)/Ip  = 2.5");
  // Fewer than eleven values: the frame only.
  Draw(DrawZustandIc, kStreifenRc, Text({{12, "2@1.5@1@0.5@0"}, {13, "0.9"}}));
  EXPECT_EQ(canvas.Items().size(), 4u);
}

// Plasticity chart: 100 units per % of wl across, per % of Ip up.
const DiagrammRahmen kIpRc{1500, -1000, 10500, -6000};

TEST_F(Zustand, PlasticityChartLines) {
  Draw(DrawZustandIp, kIpRc, Text({}));
  // The A-line through its corners, between Ip 4 and 7 with the grid pen.
  EXPECT_TRUE(HasLinie({4047, -5600}, {4458, -5300}));
  EXPECT_EQ(Linien(false).back(), (LogLinie{{4458, -5300}, {10349, -1000}, false}));
  EXPECT_NEAR(kALinieOben.y, 0.73 * (kALinieOben.x - 20), 1e-4);
  const auto gitter = Linien(true);
  ASSERT_EQ(gitter.size(), 5u);
  EXPECT_EQ(gitter[1], (LogLinie{{1800, -5600}, {4047, -5600}, true}));
  EXPECT_EQ(gitter[3], (LogLinie{{5000, -6000}, {5000, -1350}, true}));
  // Labels in fractions, names of ranges and groups.
  EXPECT_EQ(TextBei("0.9", kTextGrundlinieMitte), (PointF{10500, -6460}));
  EXPECT_EQ(TextBei("0.5", kTextGrundlinieRechts), (PointF{1340, -1100}));
  EXPECT_EQ(TextBei("leichtplastisch", kTextGrundlinieMitte), (PointF{3250, -1300}));
  EXPECT_EQ(TextBei("ausgeprägtplastisch"_cp, kTextGrundlinieMitte), (PointF{8500, -1300}));
  EXPECT_EQ(TextBei("UL", kTextGrundlinieMitte), (PointF{4700, -5550}));
  EXPECT_EQ(TextBei("OA", kTextGrundlinieMitte), (PointF{8500, -4800}));
  EXPECT_TRUE(Formen(Kind::Ellipse).empty());
}

TEST_F(Zustand, PlasticityChartMark) {
  Draw(DrawZustandIp, kIpRc, Text({{15, "0.45"}, {16, "0.2"}}));
  const auto ringe = Formen(Kind::Ellipse);
  ASSERT_EQ(ringe.size(), 2u);
  EXPECT_EQ(ringe[0].brush, kWhite);
  EXPECT_EQ(ringe[0].points, (std::vector<PointF>{{5855, -3855}, {6145, -4145}}));
  EXPECT_EQ(ringe[1].brush, kBlack);
  EXPECT_EQ(ringe[1].points, (std::vector<PointF>{{5930, -3930}, {6070, -4070}}));
  EXPECT_TRUE(HasLinie({6000, -6000}, {6000, -4000}));
  EXPECT_TRUE(HasLinie({6000, -4000}, {1500, -4000}));

  // Beyond the scales still marked; 0.001 or less, or empty: no mark.
  Draw(DrawZustandIp, kIpRc, Text({{15, "1.2"}, {16, "0.2"}}));
  EXPECT_EQ(Formen(Kind::Ellipse).size(), 2u);
  for (const auto& [wl, ip] : {std::pair{"0.001", "0.2"}, {"0.45", "0.001"}, {"", "0.2"}, {"0.45", "-1"}}) {
    Draw(DrawZustandIp, kIpRc, Text({{15, wl}, {16, ip}}));
    EXPECT_TRUE(Formen(Kind::Ellipse).empty()) << wl << " " << ip;
    EXPECT_EQ(Linien(false).size(), 4u + 10u + 6u + 1u) << wl << " " << ip;
  }
}

}  // namespace
