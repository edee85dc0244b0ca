#include "veri/grading/siebkurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/numbers.h"

namespace {

CSiebkurve Curve(const char* sizes, const char* passing) {
  CSiebkurve curve;
  EXPECT_TRUE(curve.SetPunkte(sizes, passing));
  return curve;
}

TEST(Siebkurve, InterpolatesOnTheLogarithmicSizeAxis) {
  CSiebkurve curve = Curve("0.063;2;4", "5;45;60");
  ASSERT_EQ(curve.Punkte().size(), 3u);
  EXPECT_NEAR(curve.Punkte()[0].x, 0.3598681, 5e-8);
  EXPECT_DOUBLE_EQ(curve.Punkte()[1].y, 0.45);
  double p = 0;
  ASSERT_TRUE(curve.GetDurchgang(1, p));
  double share = std::log10(1 / 0.063) / std::log10(2 / 0.063);
  EXPECT_NEAR(share, 0.7995, 5e-5);
  EXPECT_NEAR(p, 5 + 40 * share, 1e-9);
  EXPECT_EQ(FormatDouble(p, 2), "36.98");
  double d = 0;
  ASSERT_TRUE(curve.GetKorndurchmesser(45, d));
  EXPECT_DOUBLE_EQ(d, 2);
  EXPECT_EQ(FormatDouble(d, 3), "2.000");
}

TEST(Siebkurve, AboveTheLargestSieveEverythingPassesBelowTheSmallestNothingIsKnown) {
  CSiebkurve curve = Curve("0.063;2;4", "5;45;60");
  double p = 0;
  ASSERT_TRUE(curve.GetDurchgang(8, p));
  EXPECT_EQ(p, 100);
  EXPECT_FALSE(curve.GetDurchgang(0.02, p));
  EXPECT_FALSE(curve.GetDurchgang(0, p)) << "no place on the logarithmic axis";
  double d = 0;
  EXPECT_FALSE(curve.GetKorndurchmesser(4, d)) << "the curve starts above 4 %";
  EXPECT_FALSE(curve.GetKorndurchmesser(61, d));
}

TEST(Siebkurve, PointListsEndAtTheFirstEmptyPassingFieldOr25Points) {
  EXPECT_EQ(Curve("1;2;3;4;5;6;7;8;9", "1;2;3;4;5;6;7;;9").Punkte().size(), 7u);
  std::string sizes, passing;
  for (int i = 1; i <= 30; ++i) {
    sizes += std::to_string(i) + ";";
    passing += std::to_string(i * 3) + ";";
  }
  EXPECT_EQ(Curve(sizes.c_str(), passing.c_str()).Punkte().size(), 25u);
  EXPECT_EQ(Curve("0;0.063;2", "1;5;45").Punkte().size(), 2u) << "a size of 0 gives no point";
}

TEST(Siebkurve, ACurveSetAgainTakesTheNewSizesAndPassing) {
  // One curve given analyses one after the other, the tower changing
  // between them, holds what a new curve holds for the last one.
  const char* cases[][2] = {{"0.063;2;4", "5;45;60"}, {"0.063;2;4", "7;50;61"},    {"0.063;1;8", "7;50;61"},
                            {"0;0.063;2", "1;5;45"},  {"0.063;;2;4", "5;9;45;60"}, {"0.063;2", "5;45;60;70"},
                            {"0.063;2;4", "5;45;60"}};
  CSiebkurve reused;
  for (const auto& [sizes, passing] : cases) {
    ASSERT_TRUE(reused.SetPunkte(sizes, passing));
    const CSiebkurve fresh = Curve(sizes, passing);
    ASSERT_EQ(reused.Punkte().size(), fresh.Punkte().size()) << sizes << " / " << passing;
    for (size_t i = 0; i < fresh.Punkte().size(); ++i) {
      EXPECT_EQ(reused.Punkte()[i].x, fresh.Punkte()[i].x) << sizes << " point " << i;
      EXPECT_EQ(reused.Punkte()[i].y, fresh.Punkte()[i].y) << passing << " point " << i;
    }
  }
}

TEST(Siebkurve, ASieveAskedAtItsOwnSizeReadsItsOwnPassing) {
  // Interpolating up to the end of a segment could land a rounding step
  // beside the measured value, and a category limit (30 % at 0.5 mm) would
  // then tip over.
  const char* passing[] = {"30", "45", "55", "70", "29.7", "60.3"};
  for (const char* p : passing) {
    CSiebkurve curve = Curve("0.063;0.5;2", (std::string("3.3;") + p + ";97.1").c_str());
    double value = 0;
    ASSERT_TRUE(curve.GetDurchgang(0.5, value));
    EXPECT_EQ(value, curve.DurchgangsAchse().ToWorld(curve.Punkte()[1].y)) << p;
    EXPECT_EQ(FormatDouble(value, 1), FormatDouble(StringToDouble(p), 1)) << p;
  }
}

TEST(Siebkurve, OnePointAnswersNothing) {
  CSiebkurve curve = Curve("2", "50");
  double value = 0;
  EXPECT_FALSE(curve.GetDurchgang(2, value));
  EXPECT_FALSE(curve.GetKorndurchmesser(50, value));
}

TEST(Siebkurve, FlatSegmentGivesItsSmallerSize) {
  CSiebkurve curve = Curve("0.063;0.125;0.25", "30;30;50");
  double d = 0;
  ASSERT_TRUE(curve.GetKorndurchmesser(30, d));
  EXPECT_FALSE(std::isnan(d));
  EXPECT_NEAR(d, 0.063, 1e-12);
  // Two points at one size: the first one's value.
  CSiebkurve doubled = Curve("1;1;2", "10;20;40");
  double p = 0;
  ASSERT_TRUE(doubled.GetDurchgang(1, p));
  EXPECT_NEAR(p, 10, 1e-12);
}

TEST(KornTab, DifferenceIsTakenAtTheSievesThemselves) {
  KornTab table;
  double difference = -1;
  EXPECT_FALSE(table.GetDurchgangsDifferenz(2, 8, difference));
  const char* rows[][2] = {{"1", "10"}, {"2", "20,5"}, {"4", "35"}, {"8", "62"}, {"16", "90"}};
  for (const auto& row : rows) table.AddZeile(row[0], "100", "10", row[1]);
  EXPECT_EQ(table[0].vorherigeGroesse, 0);
  EXPECT_EQ(table[2].vorherigeGroesse, 2);
  EXPECT_EQ(table[1].durchgang, 20.5);
  ASSERT_TRUE(table.GetDurchgangsDifferenz(2, 8, difference));
  EXPECT_DOUBLE_EQ(difference, 41.5);
  ASSERT_TRUE(table.GetDurchgangsDifferenz(2.5, 8, difference));
  EXPECT_DOUBLE_EQ(difference, 27);
  EXPECT_FALSE(table.GetDurchgangsDifferenz(20, 8, difference));
  EXPECT_EQ(difference, 0);
  EXPECT_FALSE(table.GetDurchgangsDifferenz(2, 20, difference));
}

TEST(SiebSchluessel, SevenCharactersWithThreeDecimals) {
  EXPECT_EQ(SiebSchluessel("0,063"), "000.063");
  EXPECT_EQ(SiebSchluessel("0.063"), "000.063");
  EXPECT_EQ(SiebSchluessel("31.5"), "031.500");
  EXPECT_EQ(SiebSchluessel("31,5"), "031.500");
  EXPECT_EQ(SiebSchluessel("125"), "125.000");
  EXPECT_EQ(SiebSchluessel("0.5"), "000.500");
  EXPECT_EQ(SiebSchluessel("1000"), "1000.000");
  EXPECT_EQ(SiebSchluessel(""), "000.000");
}

}  // namespace
