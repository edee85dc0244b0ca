#include "veri/diagrams/logdia_generic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

TEST(NextLogGridValue, RunsThroughTheDecadesFrom002To100) {
  const std::vector<double> expected{0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.1, 0.2, 0.3, 0.4,
                                     0.5,  0.6,  0.7,  0.8,  0.9,  1,    2,    3,    4,   5,   6,   7,
                                     8,    9,    10,   20,   30,   40,   50,   60,   70,  80,  90,  100};
  std::vector<double> values;
  for (double v = 0.02; v <= 100;) values.push_back(NextLogGridValue(v));
  ASSERT_EQ(values.size(), expected.size());
  for (size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], expected[i], 1e-9) << i;
  double v = 5;
  EXPECT_EQ(NextLogGridValue(v), 5);
  EXPECT_DOUBLE_EQ(v, 6);
  v = 0;
  EXPECT_EQ(NextLogGridValue(v), 0);
  EXPECT_GT(v, 100) << "no next value: a grid loop ends";
}

TEST(LogDiaGeneric, GridOfTheGradingChart) {
  CLogDia_generic model;
  EXPECT_TRUE(model.BuildGrid(0.02, 100));
  ASSERT_EQ(model.gitterLinien.size(), 36u + 11u);
  int vertical = 0;
  bool oneMillimetre = false;
  for (const auto& line : model.gitterLinien) {
    if (line.x1 == line.x2) {
      ++vertical;
      EXPECT_EQ(line.y1, 0);
      EXPECT_EQ(line.y2, 1);
      if (std::abs(line.x1 - 0.4593089) < 5e-8) oneMillimetre = true;
    }
  }
  EXPECT_EQ(vertical, 36);
  EXPECT_TRUE(oneMillimetre);
  const LDG_LINIE& fifty = model.gitterLinien[36 + 5];
  EXPECT_DOUBLE_EQ(fifty.y1, 0.5);
  EXPECT_EQ(fifty.x1, 0);
  EXPECT_EQ(fifty.x2, 1);
}

TEST(LogDiaGeneric, CurveEndsAtTheFirstEmptyPassingFieldAndAt25Points) {
  CLogDia_generic model;
  model.BuildGrid(0.02, 100);
  model.SetKurve("0.063;2;63", "5;40;");
  ASSERT_EQ(model.kurvenPunkte.size(), 2u);
  ASSERT_EQ(model.kurvenLinien.size(), 1u);
  EXPECT_DOUBLE_EQ(model.kurvenPunkte[1].y, 0.4);
  EXPECT_DOUBLE_EQ(model.kurvenLinien[0].x2, model.xAchse.ToScreen(2));

  CLogDia_generic many;
  many.BuildGrid(0.02, 100);
  std::string sizes, passing;
  for (int i = 1; i <= 30; ++i) {
    sizes += std::to_string(i) + ";";
    passing += std::to_string(i * 3) + ";";
  }
  many.SetKurve(sizes, passing);
  EXPECT_EQ(many.kurvenPunkte.size(), 25u);
  EXPECT_EQ(many.kurvenLinien.size(), 24u);
}

TEST(LogDiaGeneric, SizesWithoutPlaceOnTheLogarithmicAxisAreLeftOut) {
  CLogDia_generic model;
  model.BuildGrid(0.02, 100);
  model.SetKurve(";;2;4", "1;3;40;60");  // an empty sieve set reads as sizes of 0
  ASSERT_EQ(model.kurvenPunkte.size(), 2u);
  model.AddDreieck(0, 50, 1, 0);
  model.AddSollkurve("[0/32][A][0 5|1 20|2 30][][allg]");
  EXPECT_TRUE(model.dreiecke.empty());
  EXPECT_EQ(model.grenzLinien.size(), 1u);
  for (const auto& p : model.kurvenPunkte) EXPECT_TRUE(std::isfinite(p.x));
}

TEST(LogDiaGeneric, TargetCurvesBecomeLinesOrDeclaredValueMarks) {
  CLogDia_generic model;
  model.BuildGrid(0.02, 100);
  model.AddSollkurve("[0/32][Sieblinie][0,063 12,5|2 40|31.5 100][1 20][allg]");
  ASSERT_EQ(model.grenzLinien.size(), 2u) << "three points, two lines; one point, none";
  EXPECT_DOUBLE_EQ(model.grenzLinien[0].x1, model.xAchse.ToScreen(0.063));
  EXPECT_DOUBLE_EQ(model.grenzLinien[0].y1, 0.125);
  EXPECT_TRUE(model.mdvDreiecke.empty());

  model.AddSollkurve("[0/32][SDV][0.5 10|4 50][8 90][SDV]");
  ASSERT_EQ(model.mdvDreiecke.size(), 3u);
  EXPECT_EQ(model.mdvDreiecke[0].kind, 1);
  EXPECT_EQ(model.mdvDreiecke[2].kind, 0);
  EXPECT_DOUBLE_EQ(model.mdvDreiecke[2].y, 0.9);

  model.AddSollkurve("[0/32][klein][0.5 10|4 50][][sdv]");
  EXPECT_EQ(model.mdvDreiecke.size(), 3u) << "the kind is compared case-sensitively";
  EXPECT_EQ(model.grenzLinien.size(), 3u);
}

TEST(LogDiaGeneric, MarksKeepTheirWorldValues) {
  CLogDia_generic model;
  model.BuildGrid(0.02, 100);
  model.AddDreieck(4, 15, 0, 0);
  ASSERT_EQ(model.dreiecke.size(), 1u);
  const LDG_DREIECK& mark = model.dreiecke[0];
  EXPECT_EQ(mark.kind, 0);
  EXPECT_DOUBLE_EQ(mark.x, model.xAchse.ToScreen(4));
  EXPECT_DOUBLE_EQ(mark.y, 0.15);
  EXPECT_EQ(mark.xValue, 4);
  EXPECT_EQ(mark.yValue, 15);

  model.AddZweiSiebAnforderung(2, 8, 30, 45, "A1");
  model.AddXAchsentext(1, "1");
  model.AddYAchsentext(50, "50");
  EXPECT_DOUBLE_EQ(model.zweiSiebAnforderungen[0].y2, 0.45);
  EXPECT_EQ(model.zweiSiebAnforderungen[0].text, "A1");
  EXPECT_NEAR(model.xAchsentexte[0].position, 0.4593089, 5e-8);
  EXPECT_DOUBLE_EQ(model.yAchsentexte[0].position, 0.5);
}

TEST(LogDiaGeneric, CurveValueInterpolatesAndIs100BeyondTheLastPoint) {
  CLogDia_generic model;
  model.BuildGrid(0.02, 100);
  double y = 0;
  EXPECT_FALSE(model.GetKurvenWert(1, y)) << "no curve";
  model.SetKurve("0.063;2;4", "5;45;60");
  ASSERT_TRUE(model.GetKurvenWert(2, y));
  EXPECT_NEAR(y, 45, 1e-9);
  ASSERT_TRUE(model.GetKurvenWert(8, y));
  EXPECT_EQ(y, 100);
  EXPECT_FALSE(model.GetKurvenWert(0.05, y));
}

}  // namespace
