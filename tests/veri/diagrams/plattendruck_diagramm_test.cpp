// The plate-load test diagram on a recording canvas.
#include "veri/diagrams/plattendruck_diagramm.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "boden_aufnahme.h"

namespace {

// 10000 across, 8000 down from the top edge.
const DiagrammRahmen kRc{1500, -1500, 11500, -9500};
// X = 1500 + 200 x, Y = -1500 - 2000 y.
const std::string kSkalen = "0@10@20@30@40@50|0@1@2@3@4";

class Plattendruck : public ::testing::Test, protected BodenAufnahme {
 protected:
  void Draw(const std::string& text) { Zeichne(DrawPlattendruckDiagramm, kRc, text); }
  // Black lines after frame and ticks that are no cross: the parabolas.
  std::vector<LogLinie> Kurven(size_t ticks) const {
    std::vector<LogLinie> kurven;
    const auto schwarz = Linien(false);
    for (size_t i = 4 + ticks; i < schwarz.size(); ++i) {
      const LogLinie& l = schwarz[i];
      if (std::fabs(std::fabs(l.bis.x - l.von.x) - 140) > 0.5 || std::fabs(std::fabs(l.bis.y - l.von.y) - 140) > 0.5)
        kurven.push_back(l);
    }
    return kurven;
  }
};

TEST(PlattendruckWerte, AtLeastThreeValuesInTheFirstList) {
  EXPECT_FALSE(HasPlattendruckWerte("0@1|0@1|1@2|1@2"));
  EXPECT_FALSE(HasPlattendruckWerte("0@1|0@1||"));
  EXPECT_TRUE(HasPlattendruckWerte("0@1|0@1|1@2@3|1@2@3"));
}

// Two values in the first list: frame, titles, ticks and labels only.
TEST_F(Plattendruck, AxesAlongTheTopAndDownward) {
  Draw(kSkalen + "|10@20|1@2|5@6@7|1@2@3|5@6@7|1@2@3");
  const auto linien = Linien(false);
  ASSERT_EQ(linien.size(), 4u + 6u + 5u);
  EXPECT_TRUE(Linien(true).empty());
  EXPECT_EQ(linien[4], (LogLinie{{1500, -1500}, {1500, -1340}, false}));
  EXPECT_EQ(linien[9], (LogLinie{{11500, -1500}, {11500, -1340}, false}));
  EXPECT_EQ(linien[11], (LogLinie{{1500, -3500}, {1340, -3500}, false}));
  EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{AchsTextVorgabe(kAchsTextPlattendruck, 0),
                                                      AchsTextVorgabe(kAchsTextPlattendruck, 1), "0", "10", "20", "30",
                                                      "40", "50", "0", "1", "2", "3", "4"}));
  EXPECT_EQ(TextBei("50", kTextGrundlinieMitte), (PointF{11500, -1240}));
  EXPECT_EQ(TextBei("4", kTextGrundlinieRechts), (PointF{1340, -9600}));  // the last value at the bottom
}

TEST_F(Plattendruck, TooFewTicksOrNoRangeDrawTheFrameOnly) {
  for (const char* text : {"0|0@1@2|1@2@3|1@2@3", "0@1@2|5|1@2@3|1@2@3", "3@3|0@1|1@2@3|1@2@3", "|0@1|1@2@3|1@2@3"}) {
    Draw(text);
    EXPECT_EQ(canvas.Items().size(), 4u) << text;
  }
}

// Points are placed from the scales' first values: ticks 10 to 30 and 1 to 3
// put (20, 2) in the middle of the frame.
TEST_F(Plattendruck, ScalesThatDoNotStartAtZero) {
  Draw("10@20@30|1@2@3|15@20@25|1.5@2@2.5||||");
  EXPECT_EQ(Kreuze(70), (std::vector<PointF>{{4000, -3500}, {6500, -5500}, {9000, -7500}}));
}

TEST_F(Plattendruck, ListsWithParabolasAndThePolyline) {
  // First list: the pair (45, 5) lies below the vertical range: no cross,
  // but it takes part in the fit and the curve runs to x = 45.
  Draw(kSkalen + "|10@20@30@45|0.5@1.2@2.0@5||||");
  EXPECT_EQ(Kreuze(70).size(), 3u);
  auto kurve = Kurven(11);
  ASSERT_GT(kurve.size(), 200u);
  EXPECT_EQ(kurve.front().von.x, 1500);  // from x = 0
  for (const LogLinie& l : kurve)
    for (const PointF& p : {l.von, l.bis}) {
      EXPECT_GE(p.x, 1500);
      EXPECT_LE(p.x, 10500);
      EXPECT_LE(p.y, -1500);
      EXPECT_GE(p.y, -9500);
    }

  // The second list's parabola also starts at 0, though its first pair lies
  // at 20.
  Draw(kSkalen + "|10@20@30|0.5@1.0@1.5|||20@30@40|1@2@3.5");
  EXPECT_EQ(Kreuze(70).size(), 6u);
  kurve = Kurven(11);
  const size_t anfaenge =
      static_cast<size_t>(std::count_if(kurve.begin(), kurve.end(), [](const LogLinie& l) { return l.von.x == 1500; }));
  EXPECT_EQ(anfaenge, 2u);

  // The third list: straight pieces with the grid pen, crosses but on its
  // end points.
  Draw(kSkalen + "|10@20@30|0.5@1.2@2.0|5@15@25@35|0.2@0.8@1.5@2.6||");
  EXPECT_EQ(Kreuze(70).size(), 3u + 2u);
  const auto kreuze = Kreuze(70);
  EXPECT_NE(std::find(kreuze.begin(), kreuze.end(), PointF{4500, -3100}), kreuze.end());  // (15, 0.8)
  EXPECT_EQ(std::find(kreuze.begin(), kreuze.end(), PointF{2500, -1900}), kreuze.end());  // (5, 0.2)
  const auto gitter = Linien(true);
  ASSERT_EQ(gitter.size(), 3u);
  EXPECT_EQ(gitter[0], (LogLinie{{2500, -1900}, {4500, -3100}, true}));
}

// An empty second list has no points: no cross at the origin.
TEST_F(Plattendruck, AnEmptyListHasNoPoints) {
  Draw(kSkalen + "|10@20@30|0.5@1.2@2.0||||");
  const auto kreuze = Kreuze(70);
  EXPECT_EQ(kreuze.size(), 3u);
  EXPECT_EQ(std::find(kreuze.begin(), kreuze.end(), PointF{1500, -1500}), kreuze.end());
}

}  // namespace
