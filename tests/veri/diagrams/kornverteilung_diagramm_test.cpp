// The grain-size diagram on a recording canvas.
#include "veri/diagrams/kornverteilung_diagramm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "boden_aufnahme.h"
#include "common/text_literal.h"

namespace {

using Kind = DrawnItem::Kind;

// 0.001 to 100 mm across 12000 units (2400 a power of ten), 0 to 100 % up
// 8000 units.
const DiagrammRahmen kRc{2000, -2000, 14000, -10000};
const std::string kSkalen = "0.001@0.01@0.1@1@10@100|0@20@40@60@80@100";

double X(double d) {
  return std::trunc(2000 + (std::log10(d) + 3) * 2400);
}
double Y(double p) {
  return std::trunc(-10000 + 80 * p);
}

class Kornverteilung : public ::testing::Test, protected BodenAufnahme {
 protected:
  void Draw(const std::string& text, bool large = false) { Zeichne(DrawKornverteilungDiagramm, kRc, text, large); }
  // Print values with the given fields set.
  static std::string Text(std::initializer_list<std::pair<int, std::string>> felder) {
    std::vector<std::string> alle(13);
    alle[0] = "0.001@0.01@0.1@1@10@100";
    alle[1] = "0@20@40@60@80@100";
    for (const auto& [i, wert] : felder) alle[static_cast<size_t>(i)] = wert;
    std::string text;
    for (size_t i = 0; i < alle.size(); ++i) text += (i ? "|" : "") + alle[i];
    return text;
  }
  // Centres of the circle marks.
  std::vector<PointF> Kreise(double h) const {
    std::vector<PointF> mitten;
    for (const DrawnItem& e : Formen(Kind::Ellipse))
      if (std::fabs(e.points[1].x - e.points[0].x - 2 * h) < 0.5)
        mitten.push_back({(e.points[0].x + e.points[1].x) / 2, (e.points[0].y + e.points[1].y) / 2});
    return mitten;
  }
  // Black lines that are neither frame, tick nor mark: the curves.
  std::vector<LogLinie> Kurve(size_t ticks) const {
    std::vector<LogLinie> kurve;
    const auto schwarz = Linien(false);
    for (size_t i = 4 + ticks; i < schwarz.size(); ++i)
      if (std::fabs(std::fabs(schwarz[i].bis.x - schwarz[i].von.x) - 160) > 0.5) kurve.push_back(schwarz[i]);
    return kurve;
  }
};

TEST_F(Kornverteilung, AxesTicksAndGridWithoutBand) {
  Draw(Text({}));
  const auto texte = canvas.Texts();
  ASSERT_EQ(texte.size(), 2u + 6u + 6u);
  EXPECT_EQ(texte[0], AchsTextVorgabe(kAchsTextKornverteilung, 0));
  EXPECT_EQ(texte[2], "0.001");
  EXPECT_EQ(texte[8], "100");  // the greatest percentage at the top
  EXPECT_TRUE(HasLinie({X(0.1), -10000}, {X(0.1), -10160}));
  EXPECT_TRUE(HasLinie({2000, -3600}, {1840, -3600}));
  const auto gitter = Linien(true);
  ASSERT_EQ(gitter.size(), 4u + 4u);
  EXPECT_EQ(gitter[0], (LogLinie{{X(0.01), -2000}, {X(0.01), -10000}, true}));

  // A scale value of 0 stands on the left edge and starts the range at 0.001.
  Draw("0@0.01@0.1@1@10@100|0@100");
  EXPECT_TRUE(HasLinie({2000, -10000}, {2000, -10160}));
  EXPECT_EQ(canvas.Texts()[2], "0");
}

TEST_F(Kornverteilung, FractionBandAboveThePlot) {
  Draw(Text({{8, "1"}}));
  // The band from 220 above the top to 1080 below it; the plot 1300 below.
  EXPECT_TRUE(HasLinie({2000, -1780}, {14000, -1780}));
  EXPECT_TRUE(HasLinie({2000, -2213}, {14000, -2213}));
  EXPECT_TRUE(HasLinie({2000, -2646}, {14000, -2646}));
  EXPECT_TRUE(HasLinie({2000, -3080}, {14000, -3080}));
  EXPECT_TRUE(HasLinie({X(0.06), -1780}, {X(0.06), -3080}));  // silt and sand
  EXPECT_TRUE(HasLinie({X(2), -2213}, {X(2), -3080}));        // sand and gravel
  EXPECT_TRUE(HasLinie({X(6.3), -2646}, {X(6.3), -3080}));
  EXPECT_TRUE(HasLinie({2000, -3300}, {14000, -3300}));  // the plot's top edge
  EXPECT_EQ(TextBei("Schlämmkorn"_cp, kTextGrundlinieMitte), (PointF{2000 + std::trunc((X(0.06) - 2000) / 2), -2105}));
  EXPECT_EQ(TextBei("Kieskorn", kTextGrundlinieMitte), (PointF{X(2) + std::trunc((X(63) - X(2)) / 2), -2538}));
  EXPECT_EQ(TextBei("Grob", kTextGrundlinieMitte), (PointF{X(20) + std::trunc((X(63) - X(20)) / 2), -2972}));
  // The twelve fraction limits as ticks, whatever field 0 holds.
  std::vector<std::string> labels;
  for (const LogText& t : Texte(kTextGrundlinieMitte))
    if (t.bezug.y == -10460) labels.push_back(t.text);
  EXPECT_EQ(labels, (std::vector<std::string>{"0.001", "0.002", "0.006", "0.02", "0.06", "0.2", "0.6", "2", "6.3", "20",
                                              "63", "200"}));
  // The percentages scale on the lower plot: 67 units a percent.
  EXPECT_TRUE(HasLinie({2000, -8660}, {1840, -8660}));

  for (const char* kein : {"1 ", "", "2"}) {
    Draw(Text({{8, kein}}));
    EXPECT_FALSE(HasLinie({2000, -1780}, {14000, -1780})) << kein;
    EXPECT_TRUE(HasLinie({2000, -2000}, {14000, -2000})) << kein;
  }
}

TEST_F(Kornverteilung, TooFewScaleValuesOrNoRangeDrawTheFrameOnly) {
  for (const std::string& text : {std::string("1|0@100"), std::string("0.1@10|50"), std::string("5@5|0@100"),
                                  std::string("-1@10|0@100"), std::string("0.1@10|7@7")}) {
    Draw(text + "||||||1");
    EXPECT_EQ(canvas.Items().size(), 4u) << text;
  }
}

TEST_F(Kornverteilung, TwoCurvesWithTheirMarks) {
  Draw(Text({{2, "(0.063@2@63),(0.1@1@10)"}, {3, "(10@50@100),(5@40@90)"}}));
  // Circles on the first curve, 15 right of and below its points; crosses on
  // the second.
  EXPECT_EQ(Kreise(80), (std::vector<PointF>{{std::trunc(2000 + (std::log10(0.063) + 3) * 2400 + 15), Y(10) - 15},
                                             {X(2) + 15, Y(50) - 15},
                                             {X(63) + 15, Y(100) - 15}}));
  const auto kreuze = Kreuze(80);
  ASSERT_EQ(kreuze.size(), 3u);
  EXPECT_EQ(kreuze[1], (PointF{X(1) + 15, Y(40) - 15}));
  EXPECT_TRUE(Formen(Kind::Rect).empty());
  EXPECT_EQ(Formen(Kind::Ellipse)[0].brush, kWhite);  // the surface's brush

  // A third group gets squares; a large diagram marks of 100.
  Draw(Text({{2, "(0.063@2@63),(0.1@1@10),(0.01@0.1@1)"}, {3, "(10@50@100),(5@40@90),(1@2@3)"}}), true);
  EXPECT_EQ(Formen(Kind::Rect).size(), 3u);
  EXPECT_EQ(Kreise(100).size(), 3u);
}

// Each curve never falls: a dip is drawn flat at the level reached; it is
// cut at the frame.
TEST_F(Kornverteilung, CurvesNeverFall) {
  Draw(Text({{2, "0.01@0.1@0.5@1@2@10"}, {3, "2@30@31@31@90@100"}}));
  const auto kurve = Kurve(6 + 6);
  ASSERT_GT(kurve.size(), 100u);
  for (size_t i = 0; i < kurve.size(); ++i) {
    EXPECT_GE(kurve[i].bis.y, kurve[i].von.y) << i;
    if (i > 0) {
      EXPECT_GE(kurve[i].von.y, kurve[i - 1].bis.y - 1) << i;
    }
    for (const PointF& p : {kurve[i].von, kurve[i].bis}) {
      EXPECT_GE(p.x, 2000);
      EXPECT_LE(p.x, 14000);
      EXPECT_LE(p.y, -2000);
    }
  }
}

// Repeated or falling grain sizes are left out, and so is a size of 0.
TEST_F(Kornverteilung, OnlyRisingGrainSizesAreUsed) {
  Draw(Text({{2, "0.1@0.1@1@0.5@0@10"}, {3, "5@6@30@20@25@80"}}));
  EXPECT_EQ(Kreise(80),
            (std::vector<PointF>{{X(0.1) + 15, Y(5) - 15}, {X(1) + 15, Y(30) - 15}, {X(10) + 15, Y(80) - 15}}));
  EXPECT_GT(Kurve(12).size(), 100u);
  // Two points: marks, no curve.
  Draw(Text({{2, "0.1@1"}, {3, "5@30"}}));
  EXPECT_EQ(Kreise(80).size(), 2u);
  EXPECT_TRUE(Kurve(12).empty());
}

TEST_F(Kornverteilung, LineAt15PercentAndTriangles) {
  Draw(Text({{2, "(0.063@2@63),(0.1@1@10)"},
             {3, "(10@50@100),(5@40@90)"},
             {9, "(1@0.2@2),(0@0.3@3)"},
             {4, "0.5@100@200"},
             {5, "60@70@80"},
             {6, "0.001@0.02"},
             {7, "10@20"}}));
  EXPECT_TRUE(HasLinie({X(0.2), Y(15)}, {X(2), Y(15)}));
  EXPECT_EQ(Kreise(80).size(), 3u + 2u);  // the first curve's kind at both ends
  EXPECT_EQ(Kreuze(80).size(), 3u);       // the second group does not start with "1"
  // Triangles strictly inside the grain-size range.
  const auto dreiecke = Formen(Kind::Polygon);
  ASSERT_EQ(dreiecke.size(), 2u);
  EXPECT_EQ(dreiecke[0].points[0], (PointF{X(0.5), Y(60)}));
  EXPECT_EQ(dreiecke[0].points[1].y, Y(60) + 150);  // pointing down at the point
  EXPECT_EQ(dreiecke[0].brush, kBlack);
  EXPECT_EQ(dreiecke[1].points[1].y, Y(20) - 150);
  Draw(Text({{4, "0.5"}, {5, "60"}}), true);
  EXPECT_EQ(Formen(Kind::Polygon)[0].brush, kDiagrammBlau);
}

// The polyline of fields 10 and 12: its points inside joined, circles at
// the first and the last of them; 0 read as 0.01.
TEST_F(Kornverteilung, ExtraPolyline) {
  Draw(Text({{10, "0@0.1@1@1000"}, {12, "0@20@40@50"}}));
  EXPECT_TRUE(HasLinie({X(0.01), Y(0)}, {X(0.1), Y(20)}));
  EXPECT_TRUE(HasLinie({X(0.1), Y(20)}, {X(1), Y(40)}));
  EXPECT_EQ(Kreise(80), (std::vector<PointF>{{X(0.01) + 15, Y(0) - 15}, {X(1) + 15, Y(40) - 15}}));
  Draw(Text({{10, "0.1"}, {12, "20"}}));
  EXPECT_TRUE(Kreise(80).empty());
}

}  // namespace
