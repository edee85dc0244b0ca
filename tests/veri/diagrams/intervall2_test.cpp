#include "veri/diagrams/intervall2.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

CIntervall2 Axis(double ts, double te, double vs, double ve, int mode) {
  CIntervall2 axis;
  EXPECT_TRUE(axis.SetRanges(ts, te, vs, ve, mode));
  return axis;
}

TEST(Intervall2, LinearAxisExtrapolatesOnTheSameLine) {
  CIntervall2 axis = Axis(0, 1, 0, 100, CIntervall2::kLinear);
  EXPECT_DOUBLE_EQ(axis.ToScreen(50), 0.5);
  EXPECT_DOUBLE_EQ(axis.ToScreen(150), 1.5);
  EXPECT_DOUBLE_EQ(axis.ToScreen(-10), -0.1);
  EXPECT_DOUBLE_EQ(axis.ToWorld(0.25), 25);
}

TEST(Intervall2, LogarithmicAxisOfTheGradingChart) {
  CIntervall2 axis = Axis(0, 1, 0.02, 100, CIntervall2::kLogarithmic);
  EXPECT_DOUBLE_EQ(axis.ToScreen(0.02), 0.0);
  EXPECT_DOUBLE_EQ(axis.ToScreen(100), 1.0);
  EXPECT_NEAR(axis.ToScreen(1), 0.4593089, 5e-8);
  EXPECT_NEAR(axis.ToWorld(0.5), 1.4142136, 5e-8);
  CIntervall2 curveAxis = Axis(0, 1, 0.001, 100, CIntervall2::kLogarithmic);
  EXPECT_NEAR(curveAxis.ToScreen(0.063), 0.3598681, 5e-8);
}

TEST(Intervall2, BackwardTargetRangeAndUnknownMode) {
  CIntervall2 axis = Axis(400, -100, 0, 1, CIntervall2::kLinear);
  EXPECT_DOUBLE_EQ(axis.ToScreen(0), 400);
  EXPECT_DOUBLE_EQ(axis.ToScreen(1), -100);
  CIntervall2 other = Axis(0, 1, 0, 100, 2);
  EXPECT_EQ(other.ToScreen(50), 0.0);
  EXPECT_EQ(other.ToWorld(0.5), 0.0);
  EXPECT_EQ(CIntervall2().ToScreen(3), 0.0) << "a mapping never set maps to 0";
}

TEST(Intervall2, RoundTripInsideTheRange) {
  for (int mode : {CIntervall2::kLinear, CIntervall2::kLogarithmic}) {
    CIntervall2 axis = Axis(500, 4800, 0.02, 100, mode);
    for (double v : {0.02, 0.063, 0.5, 1.0, 2.0, 31.5, 100.0})
      EXPECT_NEAR(axis.ToWorld(axis.ToScreen(v)), v, v * 1e-12) << mode << " " << v;
  }
}

TEST(Intervall2, ZeroOnALogarithmicAxisIsNotANumber) {
  CIntervall2 axis = Axis(0, 1, 0.02, 100, CIntervall2::kLogarithmic);
  EXPECT_TRUE(std::isinf(axis.ToScreen(0)));
  EXPECT_TRUE(std::isnan(axis.ToScreen(-1)));
}

}  // namespace
