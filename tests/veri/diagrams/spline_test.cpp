#include "veri/diagrams/spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <utility>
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

// A count beyond the arrays is the caller's fault and is refused, not
// quietly cut to the points there are; the outputs stay untouched.
TEST(SplineFunctions, ACountBeyondTheArraysIsRefused) {
  const std::vector<double> x{0, 1, 2}, y{0, 1, 4}, kurzY{0, 1};
  std::vector<double> sx, sy, ex, ey;
  int count = -1;
  double a0 = 0, a1 = 0, a2 = 0;
  const std::pair<const char*, std::function<void()>> faelle[] = {
      {"cubic spline", [&] { SampleCubicSpline(x, y, 10, 4, sx, sy); }},
      {"cubic spline, short ordinates", [&] { SampleCubicSpline(x, kurzY, 3, 4, sx, sy); }},
      {"grading spline", [&] { SampleGradingSpline(x, y, 4, 4, sx, sy); }},
      {"fit", [&] { FitQuadratic(x, y, 5, a0, a1, a2); }},
      {"fit, short ordinates", [&] { FitQuadratic(x, kurzY, 3, a0, a1, a2); }},
      {"clipping, short ordinates", [&] { ClipPolylineToRect(0, 10, 0, 10, x, kurzY, 3, sx, sy, ex, ey, count); }},
  };
  for (const auto& [was, aufruf] : faelle) {
    EXPECT_THROW(aufruf(), std::invalid_argument) << was;
    EXPECT_TRUE(sx.empty() && sy.empty()) << was;
  }
  EXPECT_EQ(count, -1);

  // What the arrays hold is accepted; a clipping limit beyond the points is a limit.
  EXPECT_NO_THROW(FitQuadratic(x, y, 3, a0, a1, a2));
  EXPECT_NO_THROW(SampleGradingSpline(x, y, 3, 4, sx, sy));
  EXPECT_NO_THROW(ClipPolylineToRect(0, 10, 0, 10, x, y, 50, sx, sy, ex, ey, count));
  EXPECT_EQ(count, 2);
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

TEST(ClipPolylineToRect, ALineAcrossTheWholeRectangleIsClippedAtBothEnds) {
  ClipResult r = Clip({3, 7}, {-5, 15});
  ASSERT_EQ(r.count, 1);
  EXPECT_NEAR(r.sx[1], 4, 1e-9);
  EXPECT_DOUBLE_EQ(r.sy[1], 0);
  EXPECT_NEAR(r.ex[1], 6, 1e-9);
  EXPECT_DOUBLE_EQ(r.ey[1], 10);
  ClipResult longer = Clip({3, 7, 8}, {-5, 15, 20});
  ASSERT_EQ(longer.count, 1) << "inside a longer polyline the crossing is kept too";
  EXPECT_NEAR(longer.sx[1], 4, 1e-9);
  EXPECT_NEAR(longer.ey[1], 10, 1e-9);
}

// Every pair of point positions (inside, beside in x, beside in y, in a
// corner region) on the rectangle 0 .. 10 x 0 .. 10.
struct SegmentCase {
  const char* what;
  double x1, y1, x2, y2;
  bool visible;
  double cx1, cy1, cx2, cy2;
};

TEST(ClipSegmentToRect, ClipsEveryKindOfSegmentAtBothEnds) {
  const SegmentCase cases[] = {
      {"inside", 2, 3, 8, 9, true, 2, 3, 8, 9},
      {"inside to a corner region", 5, 5, 15, 15, true, 5, 5, 10, 10},
      {"below to above", 3, -5, 7, 15, true, 4, 0, 6, 10},
      {"corner region to corner region", -5, -5, 20, 20, true, 0, 0, 10, 10},
      {"corner region to below", -4, 12, 6, -8, true, 0, 4, 2, 0},
      {"corner region to beside", -5, -5, 15, 5, true, 5, 0, 10, 2.5},
      {"above to beside, crossing", 5, 12, 12, 5, true, 7, 10, 10, 7},
      {"above to beside, passing the corner", 5, 16, 16, 5, false, 0, 0, 0, 0},
      {"touching only the corner", 5, 15, 15, 5, false, 0, 0, 0, 0},
      {"vertical through", 5, -5, 5, 15, true, 5, 0, 5, 10},
      {"horizontal through", -5, 5, 15, 5, true, 0, 5, 10, 5},
      {"vertical beside", 12, -5, 12, 15, false, 0, 0, 0, 0},
      {"on the lower border", 0, 0, 10, 0, true, 0, 0, 10, 0},
      {"both in the same corner region", -5, -5, -1, -2, false, 0, 0, 0, 0},
      {"an infinite end", -INFINITY, 5, 5, 5, false, 0, 0, 0, 0},
  };
  for (const SegmentCase& c : cases) {
    double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    ASSERT_EQ(ClipSegmentToRect(0, 10, 0, 10, x1, y1, x2, y2), c.visible) << c.what;
    ClipResult polyline = Clip({c.x1, c.x2}, {c.y1, c.y2});
    ASSERT_EQ(polyline.count, c.visible ? 1 : 0) << c.what;
    if (!c.visible) continue;
    EXPECT_NEAR(x1, c.cx1, 1e-9) << c.what;
    EXPECT_NEAR(y1, c.cy1, 1e-9) << c.what;
    EXPECT_NEAR(x2, c.cx2, 1e-9) << c.what;
    EXPECT_NEAR(y2, c.cy2, 1e-9) << c.what;
    EXPECT_EQ(polyline.sx[1], x1) << c.what;
    EXPECT_EQ(polyline.ey[1], y2) << c.what;
  }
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
