#include "veri/diagrams/spline.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SampleCubicSpline, ParabolaPointsGiveTheKnownSamples) {
  // Padded with two zeros as the callers do.
  std::vector<double> x{0, 1, 2, 3, 0, 0}, y{0, 1, 4, 9, 0, 0}, sx, sy;
  SampleCubicSpline(x, y, 4, 6, sx, sy);
  ASSERT_EQ(sx.size(), 7u);
  ASSERT_EQ(sy.size(), 7u);
  const double expectedX[] = {0, 0.5, 1, 1.5, 2, 2.5, 3};
  const double expectedY[] = {0, 0.330357, 1, 2.258929, 4, 6.133929, 9};
  for (size_t k = 0; k < 7; ++k) {
    EXPECT_NEAR(sx[k], expectedX[k], 1e-12) << k;
    EXPECT_NEAR(sy[k], expectedY[k], 5e-7) << k;
  }
  EXPECT_EQ(sy[2], 1.0) << "a sample on a knot is the knot's value";
  EXPECT_EQ(sy[4], 4.0);
  EXPECT_EQ(sy[6], 9.0) << "the last sample ends on the last point instead of 0";
}

TEST(SampleCubicSpline, ProctorLikeCurveDoesNotDropToZeroAtItsEnd) {
  // Water content against dry density, rising to a maximum and falling again.
  std::vector<double> w{4.1, 5.9, 7.8, 9.6, 11.5, 0, 0}, rho{2.05, 2.14, 2.18, 2.15, 2.08, 0, 0}, sx, sy;
  SampleCubicSpline(w, rho, 5, 320, sx, sy);
  ASSERT_EQ(sy.size(), 321u);
  EXPECT_NEAR(sx[320], 11.5, 1e-9);
  EXPECT_NEAR(sy[320], 2.08, 1e-9);
  size_t best = 0;
  for (size_t k = 1; k < sy.size(); ++k)
    if (sy[k] > sy[best]) best = k;
  EXPECT_GT(sx[best], 5.9);
  EXPECT_LT(sx[best], 9.6);
  for (double v : sy) EXPECT_GT(v, 2.0);
}

TEST(SampleCubicSpline, FewerThanThreePointsGiveZeros) {
  std::vector<double> x{0, 1, 0, 0}, y{0, 1, 0, 0}, sx, sy;
  SampleCubicSpline(x, y, 2, 6, sx, sy);
  EXPECT_EQ(sx, std::vector<double>(7, 0.0));
  EXPECT_EQ(sy, std::vector<double>(7, 0.0));
}

TEST(SampleCubicSpline, CountBeyondTheArraysUsesWhatIsThere) {
  std::vector<double> x{0, 1, 2}, y{0, 1, 4}, sx, sy;
  SampleCubicSpline(x, y, 10, 4, sx, sy);
  ASSERT_EQ(sy.size(), 5u);
  EXPECT_NEAR(sy[4], 4.0, 1e-12);
}

TEST(SampleGradingSpline, NeverFallsAndPassesTheMeasuredRange) {
  // Sizes on a log-like scale against passing percentages, with a flat part.
  std::vector<double> x{0, 1, 2, 3, 4, 5, 6, 0, 0}, y{2, 5, 12, 12.5, 40, 85, 100, 0, 0}, sx, sy;
  SampleGradingSpline(x, y, 7, 200, sx, sy);
  ASSERT_EQ(sy.size(), 201u);
  EXPECT_EQ(sx[0], 0);
  EXPECT_GT(sx[200], 6) << "the samples run on to the extrapolated knot";
  for (size_t k = 1; k < sy.size(); ++k) EXPECT_GE(sy[k], sy[k - 1]) << k;
  EXPECT_NEAR(sy[0], 2, 1e-12);
  EXPECT_GT(sy[200], 0) << "the last sample is computed";
}

TEST(SampleGradingSpline, TooFewKnotsGiveZeros) {
  std::vector<double> x{0, 1, 0, 0}, y{0, 50, 0, 0}, sx, sy;
  SampleGradingSpline(x, y, 2, 10, sx, sy);
  EXPECT_EQ(sy, std::vector<double>(11, 0.0));
}

struct ClipResult {
  int count = 0;
  std::vector<double> sx, sy, ex, ey;
};

ClipResult Clip(const std::vector<double>& x, const std::vector<double>& y) {
  ClipResult r;
  ClipPolylineToRect(0, 10, 0, 10, x, y, static_cast<int>(x.size()), r.sx, r.sy, r.ex, r.ey, r.count);
  return r;
}

TEST(ClipPolylineToRect, APeakAboveTheRectangleIsCutAtTheUpperBorder) {
  ClipResult r = Clip({2, 5, 8}, {5, 15, 5});
  ASSERT_EQ(r.count, 2);
  ASSERT_EQ(r.sx.size(), 5u);
  EXPECT_EQ(r.sx[0], 0) << "index 0 stays empty";
  EXPECT_DOUBLE_EQ(r.sx[1], 2);
  EXPECT_DOUBLE_EQ(r.sy[1], 5);
  EXPECT_NEAR(r.ex[1], 3.5, 1e-9);
  EXPECT_DOUBLE_EQ(r.ey[1], 10);
  EXPECT_NEAR(r.sx[2], 6.5, 1e-9);
  EXPECT_DOUBLE_EQ(r.sy[2], 10);
  EXPECT_DOUBLE_EQ(r.ex[2], 8);
  EXPECT_DOUBLE_EQ(r.ey[2], 5);
}

TEST(ClipPolylineToRect, ALineAcrossTheWholeRectangleOnlyAsATwoPointPolyline) {
  ClipResult r = Clip({3, 7}, {-5, 15});
  ASSERT_EQ(r.count, 1);
  EXPECT_NEAR(r.sx[1], 4, 1e-9);
  EXPECT_DOUBLE_EQ(r.sy[1], 0);
  EXPECT_NEAR(r.ex[1], 6, 1e-9);
  EXPECT_DOUBLE_EQ(r.ey[1], 10);
  EXPECT_EQ(Clip({3, 7, 8}, {-5, 15, 20}).count, 0) << "inside a longer polyline the pair is dropped";
  EXPECT_EQ(Clip({-5, 20}, {-5, 20}).count, 0) << "both ends outside both ranges";
}

TEST(ClipPolylineToRect, VerticalAndHorizontalLinesAtZeroMeetTheBorder) {
  ClipResult vertical;
  ClipPolylineToRect(-5, 5, -5, 5, {0, 0}, {0, 20}, 2, vertical.sx, vertical.sy, vertical.ex, vertical.ey,
                     vertical.count);
  ASSERT_EQ(vertical.count, 1);
  EXPECT_EQ(vertical.ex[1], 0);
  EXPECT_EQ(vertical.ey[1], 5);
  ClipResult horizontal;
  ClipPolylineToRect(-5, 5, -5, 5, {-20, 0}, {0, 0}, 2, horizontal.sx, horizontal.sy, horizontal.ex, horizontal.ey,
                     horizontal.count);
  ASSERT_EQ(horizontal.count, 1);
  EXPECT_EQ(horizontal.sx[1], -5);
  EXPECT_EQ(horizontal.sy[1], 0);
  EXPECT_EQ(horizontal.ex[1], 0);
}

TEST(ClipPointToRect, TiltsAVerticalLineAndWritesItBack) {
  double x1 = 4, y1 = 5, x = 0, y = 0;
  ClipPointToRect(0, 10, 0, 10, x1, 4, y1, 20, x, y);
  EXPECT_DOUBLE_EQ(x1, 4 * 1.000001);
  EXPECT_DOUBLE_EQ(y, 10);
  EXPECT_NEAR(x, 4, 1e-4);
}

TEST(FitQuadratic, ExactParabola) {
  double a0 = 0, a1 = 0, a2 = 0;
  FitQuadratic({0, 1, 2, 3}, {1, 3, 7, 13}, 4, a0, a1, a2);
  EXPECT_NEAR(a0, 1, 1e-12);
  EXPECT_NEAR(a1, 1, 1e-12);
  EXPECT_NEAR(a2, 1, 1e-12);
}

// Equal abscissae move apart so a spline through them never divides by zero
// or folds back; unsorted points stay as they are.
TEST(SeparateEqualKnots, RepeatedAbscissaeBecomeIncreasing) {
  struct Fall {
    std::vector<double> x;
    int n;
    std::vector<double> erwartet;
  };
  for (const Fall& fall :
       {Fall{{12, 12, 12, 15}, 4, {12, 12.02, 12.04, 15}}, Fall{{10, 10, 10, 10.03}, 4, {10, 10.02, 10.04, 10.06}},
        Fall{{10, 10.01, 11}, 3, {10, 10.01, 11}}, Fall{{15, 7, 9, 9}, 4, {15, 7, 9, 9.02}},
        Fall{{5, 5, 5}, 2, {5, 5.02, 5}}, Fall{{5, 5}, 7, {5, 5.02}}}) {
    std::vector<double> x = fall.x;
    SeparateEqualKnots(x, fall.n, 0.02);
    ASSERT_EQ(x.size(), fall.erwartet.size());
    for (size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(x[i], fall.erwartet[i], 1e-12) << i;
  }
}

}  // namespace
