#include "veri/diagrams/spline.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// Knot n behind the measured knots 0 .. n-1: the last step continued,
// scaled like the step before it; when the last two steps in y have opposite
// signs the curve goes on in the direction of the last step.
void ExtrapolateLastKnot(std::vector<double>& x, std::vector<double>& y) {
  size_t n = x.size() - 1;
  double dx1 = x[n - 1] - x[n - 2];
  double dx0 = x[n - 2] - x[n - 3];
  double r = dx0 == 0.0 ? std::fabs(dx1) : std::fabs(dx1 / dx0);
  x[n] = x[n - 1] + r * dx1;
  double dy1 = y[n - 1] - y[n - 2];
  double dy0 = y[n - 2] - y[n - 3];
  if (dy0 == 0.0) dy0 = 1.0;
  double q = dy1 / dy0;
  y[n] = q >= 0 ? y[n - 1] + q * dy1 : y[n - 1] + r * dy1 / std::fabs(q);
}

// Second derivatives of the spline through all knots, M(0) = M(last) = 0.
// The two splines differ only in the weights of the tridiagonal system.
struct SplineWeights {
  double diagonal;   // factor of x(i+1) - x(i-1)
  double rightSide;  // factor of the difference of the slopes
  bool nudgeEqualDiagonals;
};

std::vector<double> SecondDerivatives(const std::vector<double>& x, const std::vector<double>& y,
                                      const SplineWeights& weights) {
  size_t n = x.size() - 1;
  std::vector<double> m(n + 1, 0.0), diagonal(n + 1, 0.0), right(n + 1, 0.0), h(n, 0.0);
  for (size_t i = 0; i < n; ++i) h[i] = x[i + 1] - x[i];
  for (size_t i = 1; i < n; ++i) {
    diagonal[i] = weights.diagonal * (x[i + 1] - x[i - 1]);
    if (weights.nudgeEqualDiagonals && i > 1 && diagonal[i] == diagonal[i - 1]) diagonal[i] += 1e-11;
    right[i] = weights.rightSide * ((y[i + 1] - y[i]) / h[i] - (y[i] - y[i - 1]) / h[i - 1]);
  }
  for (size_t i = 2; i < n; ++i) {
    diagonal[i] -= h[i - 1] * h[i - 1] / diagonal[i - 1];
    right[i] -= h[i - 1] * right[i - 1] / diagonal[i - 1];
  }
  for (size_t i = n - 1; i >= 1; --i) m[i] = (right[i] - h[i] * m[i + 1]) / diagonal[i];
  return m;
}

// The segment of a sample: the first knot greater than it, minus 1. A sample
// at or beyond the last knot belongs to the last segment.
size_t SegmentOf(const std::vector<double>& x, double sample) {
  for (size_t j = 0; j < x.size(); ++j)
    if (x[j] > sample) return j == 0 ? 0 : j - 1;
  return x.size() - 2;
}

double SplineOrdinate(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& m,
                      size_t q, double sample, double divisor) {
  size_t s = q + 1;
  double w = x[s] - x[q];
  double t = (sample - x[q]) / w;
  return ((t + 1) * m[s] - (t - 2) * m[q]) * ((t - 1) * t) * w * w / divisor + ((y[s] - y[q]) * t + y[q]);
}

// Appends count + 1 zeros; the samples are then written from index 0.
void PrepareOutput(int count, std::vector<double>& outX, std::vector<double>& outY) {
  outX.insert(outX.end(), static_cast<size_t>(count) + 1, 0.0);
  outY.insert(outY.end(), static_cast<size_t>(count) + 1, 0.0);
}

void SampleAbscissae(double first, double last, int count, std::vector<double>& outX) {
  outX[0] = first;
  double step = (last - first) / count;
  for (int k = 1; k <= count; ++k) outX[static_cast<size_t>(k)] = outX[static_cast<size_t>(k) - 1] + step;
}

// A caller's count beyond its arrays is a fault of the caller: it is
// refused, not quietly cut to the points there are.
void RequirePoints(const char* function, const std::vector<double>& X, const std::vector<double>& Y, int n) {
  if (n > static_cast<int>(X.size()) || n > static_cast<int>(Y.size()))
    throw std::invalid_argument(std::string(function) + ": " + std::to_string(n) + " points asked for, " +
                                std::to_string(std::min(X.size(), Y.size())) + " given");
}

}  // namespace

void SampleCubicSpline(const std::vector<double>& X, const std::vector<double>& Y, int n, int count,
                       std::vector<double>& outX, std::vector<double>& outY) {
  RequirePoints("SampleCubicSpline", X, Y, n);
  if (count < 0) return;
  PrepareOutput(count, outX, outY);
  if (n < 3) return;
  std::vector<double> x(X.begin(), X.begin() + n), y(Y.begin(), Y.begin() + n);
  x.push_back(0.0);
  y.push_back(0.0);
  ExtrapolateLastKnot(x, y);
  SampleAbscissae(x[0], x[static_cast<size_t>(n) - 1], count, outX);
  std::vector<double> m = SecondDerivatives(x, y, {2.0, 6.0, false});
  for (int k = 0; k <= count; ++k) {
    double sample = outX[static_cast<size_t>(k)];
    size_t q = k == 0 ? 0 : SegmentOf(x, sample);
    outY[static_cast<size_t>(k)] = SplineOrdinate(x, y, m, q, sample, 6.0);
  }
}

void SeparateEqualKnots(std::vector<double>& X, int n, double minStep) {
  n = std::min(n, static_cast<int>(X.size()));
  double gegebenVorher = n > 0 ? X[0] : 0.0;
  for (int j = 1; j < n; ++j) {
    double& x = X[static_cast<size_t>(j)];
    const double gegeben = x;
    if (x <= X[static_cast<size_t>(j) - 1] && gegeben >= gegebenVorher) x = X[static_cast<size_t>(j) - 1] + minStep;
    gegebenVorher = gegeben;
  }
}

void SampleGradingSpline(const std::vector<double>& X, const std::vector<double>& Y, int n, int count,
                         std::vector<double>& outX, std::vector<double>& outY) {
  RequirePoints("SampleGradingSpline", X, Y, n);
  if (count < 0) return;
  PrepareOutput(count, outX, outY);
  const int a = n;
  if (a < 1) return;
  auto px = [&](int i) { return i < static_cast<int>(X.size()) ? X[static_cast<size_t>(i)] : 0.0; };
  auto py = [&](int i) { return i < static_cast<int>(Y.size()) ? Y[static_cast<size_t>(i)] : 0.0; };
  std::vector<double> x{px(0)}, y{py(0)};
  // Where the curve runs flat, two extra knots keep the spline from
  // swinging below the measured points.
  for (int h = 2; h <= a - 1; ++h) {
    x.push_back(px(h - 1));
    y.push_back(py(h - 1));
    if ((py(h - 1) - py(h - 2)) / (px(h - 1) - px(h - 2) + 0.001) < 1) {
      x.push_back(px(h - 1) + (px(h) - px(h - 1)) / 10);
      y.push_back(py(h - 1) + (py(h) - py(h - 1)) / 35);
    }
    if ((py(h + 1) - py(h)) / (px(h + 1) - px(h) + 0.001) < 1) {
      x.push_back(px(h) - (px(h) - px(h - 1)) / 10);
      y.push_back(py(h) - (py(h) - py(h - 1)) / 35);
    }
  }
  x.push_back(px(a - 1));
  y.push_back(py(a - 1));
  x.push_back(px(a));
  y.push_back(py(a));
  size_t last = x.size() - 1;
  if (last < 3) return;
  ExtrapolateLastKnot(x, y);
  SampleAbscissae(x[0], x[last], count, outX);
  std::vector<double> m = SecondDerivatives(x, y, {4.0, 12.0, true});
  for (int k = 0; k <= count; ++k) {
    double sample = outX[static_cast<size_t>(k)];
    size_t q = k == 0 ? 0 : SegmentOf(x, sample);
    double ordinate = SplineOrdinate(x, y, m, q, sample, 15.0);
    if (ordinate > y[q + 1]) ordinate = y[q];
    if (k > 0) ordinate = std::max(ordinate, outY[static_cast<size_t>(k) - 1]);
    outY[static_cast<size_t>(k)] = ordinate;
  }
}

void ClipPointToRect(double xMin, double xMax, double yMin, double yMax, double& x1, double x2, double& y1, double y2,
                     double& x, double& y) {
  if (x1 == x2) x1 *= 1.000001;
  if (y1 == y2) y1 *= 1.000001;
  bool inside = xMin <= x1 && x1 <= xMax && yMin <= y1 && y1 <= yMax;
  // Scaling cannot tilt a line at 0: such a line meets the border it runs towards.
  if (x1 == x2) {
    x = x1;
    y = (y2 > y1) == inside ? yMax : yMin;
    return;
  }
  double borderX = (x2 > x1) == inside ? xMax : xMin;
  if (y1 == y2) {
    x = borderX;
    y = std::min(yMax, std::max(yMin, y1));
    return;
  }
  double g = (x1 - x2) / (y1 - y2);
  double h = y1 - (x1 - borderX) / g;
  double yc = std::min(yMax, std::max(yMin, h));
  y = yc;
  x = (yc - y1) * g + x1;
}

bool ClipSegmentToRect(double xMin, double xMax, double yMin, double yMax, double& x1, double& y1, double& x2,
                       double& y2) {
  // The segment as x1 + t dx, y1 + t dy for t in 0 .. 1, narrowed at each of
  // the four borders (Liang-Barsky): vertical and horizontal segments and
  // segments between corner regions need no cases of their own.
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return false;
  const double dx = x2 - x1, dy = y2 - y1;
  double t0 = 0.0, t1 = 1.0;
  auto narrow = [&](double p, double q) {
    if (p == 0) return q >= 0;  // parallel to this border: inside or not at all
    const double t = q / p;
    if (p < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    return true;
  };
  if (!narrow(-dx, x1 - xMin) || !narrow(dx, xMax - x1) || !narrow(-dy, y1 - yMin) || !narrow(dy, yMax - y1))
    return false;
  if (!(t0 < t1)) return false;
  const double sx = x1, sy = y1;
  if (t1 < 1) x2 = sx + t1 * dx, y2 = sy + t1 * dy;
  if (t0 > 0) x1 = sx + t0 * dx, y1 = sy + t0 * dy;
  return true;
}

void ClipPolylineToRect(double xMin, double xMax, double yMin, double yMax, const std::vector<double>& X,
                        const std::vector<double>& Y, int maxPoints, std::vector<double>& startX,
                        std::vector<double>& startY, std::vector<double>& endX, std::vector<double>& endY, int& count) {
  // maxPoints is a limit: the polyline is the abscissae up to it, and each
  // of them needs its ordinate.
  const int n = std::max(0, std::min(maxPoints, static_cast<int>(X.size())));
  RequirePoints("ClipPolylineToRect", X, Y, n);
  for (auto* out : {&startX, &startY, &endX, &endY}) out->resize(static_cast<size_t>(n) + 2, 0.0);
  count = 0;
  for (int j = 0; j + 1 < n; ++j) {
    size_t a = static_cast<size_t>(j), b = a + 1;
    double x1 = X[a], y1 = Y[a], x2 = X[b], y2 = Y[b];
    if (!ClipSegmentToRect(xMin, xMax, yMin, yMax, x1, y1, x2, y2)) continue;
    ++count;
    size_t k = static_cast<size_t>(count);
    startX[k] = x1, startY[k] = y1, endX[k] = x2, endY[k] = y2;
  }
}

void FitQuadratic(const std::vector<double>& X, const std::vector<double>& Y, int n, double& a0, double& a1,
                  double& a2) {
  RequirePoints("FitQuadratic", X, Y, n);
  n = std::max(0, n);
  double sx = 0, sxx = 0, sxxx = 0, sxxxx = 0, sy = 0, sxy = 0, sxxy = 0;
  for (int i = 0; i < n; ++i) {
    double x = X[static_cast<size_t>(i)], y = Y[static_cast<size_t>(i)];
    sx += x, sxx += x * x, sxxx += x * x * x, sxxxx += x * x * x * x;
    sy += y, sxy += x * y, sxxy += x * x * y;
  }
  double b = sxxx - sxx * sx / n;
  double d = b / (sxx - sx * sx / n);
  double e = (sxy - sy * sx / n) * d;
  a2 = (e - (sxxy - sy * sxx / n)) / (d * b - (sxxxx - sxx * sxx / n));
  a1 = (e - d * b * a2) / b;
  a0 = (sy - (a1 * sx + sxx * a2)) / n;
}
