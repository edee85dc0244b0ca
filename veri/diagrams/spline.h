#pragma once
// Curves through measured points held as two arrays (abscissae, ordinates):
// a natural cubic spline sampler, its never-falling variant for grading
// curves, the clipping of a polyline to a rectangle and a least-squares
// parabola. Pure functions; impossible values give the floating-point result
// of the formulas. A count of points beyond the arrays handed in is the
// caller's fault: the functions throw std::invalid_argument.
#include <vector>

// Lays a natural cubic spline through the first n points (x ascending), with
// one knot extrapolated behind them, and appends count + 1 samples to both
// output arrays (callers pass them empty), x equally spaced from X[0] to
// X[n-1]. The last sample is computed too, so the sampled curve ends on the
// last measured point. With n below 3 the outputs hold count + 1 zeros.
// Callers may pad X and Y behind the n points; the padding is not used.
// Throws std::invalid_argument when X or Y holds fewer than n points.
void SampleCubicSpline(const std::vector<double>& X, const std::vector<double>& Y, int n, int count,
                       std::vector<double>& outX, std::vector<double>& outY);

// Knots that repeat an abscissa made strictly increasing: of the first n
// abscissae, one that is not above its (possibly raised) predecessor although
// the given values did not fall there becomes the predecessor + minStep. A
// spline through equal abscissae would divide by zero and fold back; falling
// abscissae (unsorted points) are left as they are.
void SeparateEqualKnots(std::vector<double>& X, int n, double minStep);

// The same for a grading curve: extra knots where the curve is flat, samples
// from X[0] to the extrapolated knot, and a sampled curve that never falls.
// Entry n of X and Y (the caller's padding, else (0, 0)) is read once.
// Throws std::invalid_argument when X or Y holds fewer than n points.
void SampleGradingSpline(const std::vector<double>& X, const std::vector<double>& Y, int n, int count,
                         std::vector<double>& outX, std::vector<double>& outY);

// The point where the line through (x1, y1) and (x2, y2) crosses the border
// of the rectangle: where it leaves it when (x1, y1) lies inside, where it
// enters it otherwise. A vertical or horizontal line is tilted a little by
// scaling x1 or y1 by 1.000001 (written back).
void ClipPointToRect(double xMin, double xMax, double yMin, double yMax, double& x1, double x2, double& y1, double y2,
                     double& x, double& y);

// The part of the segment from (x1, y1) to (x2, y2) inside the closed
// rectangle, clipped at both ends: false when nothing of it lies inside (a
// segment that only touches a corner counts as outside, one with an infinite
// or undefined coordinate too). An end inside the rectangle is kept exactly.
bool ClipSegmentToRect(double xMin, double xMax, double yMin, double yMax, double& x1, double& y1, double& x2,
                       double& y2);

// The visible segments of the polyline (its first maxPoints points) inside
// the rectangle: segment k (1 to count) runs from (startX[k], startY[k]) to
// (endX[k], endY[k]); index 0 stays empty. Every segment is clipped at both
// ends, whatever side of the rectangle its points lie on. The outputs are
// resized to the number of points + 2. maxPoints is a limit (the abscissae
// may be fewer); throws std::invalid_argument when Y holds fewer ordinates
// than the points used.
void ClipPolylineToRect(double xMin, double xMax, double yMin, double yMax, const std::vector<double>& X,
                        const std::vector<double>& Y, int maxPoints, std::vector<double>& startX,
                        std::vector<double>& startY, std::vector<double>& endX, std::vector<double>& endY, int& count);

// The parabola y = a0 + a1 x + a2 x^2 fitted to the first n points.
// Throws std::invalid_argument when X or Y holds fewer than n points.
void FitQuadratic(const std::vector<double>& X, const std::vector<double>& Y, int n, double& a0, double& a1,
                  double& a2);
