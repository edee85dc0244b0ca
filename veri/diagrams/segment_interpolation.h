#pragma once
// Linear interpolation along a point list: the first segment whose
// coordinate `along` holds the value gives the other coordinate there. A
// value on a point gives that point's coordinate exactly (a sieve asked at
// its own size reads its own passing, not a rounding neighbour of it); a
// segment of zero length gives its first point's coordinate, never a
// division by zero. Used by the grading curve in both directions and by the
// chart model.
#include <cstddef>
#include <vector>

template <class Point>
bool InterpolateOnSegments(const std::vector<Point>& points, double Point::*along, double Point::*across, double value,
                           double& result) {
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Point& a = points[i];
    const Point& b = points[i + 1];
    if (a.*along <= value && value <= b.*along) {
      if (value == a.*along)
        result = a.*across;
      else if (value == b.*along)
        result = b.*across;
      else
        result = a.*across + (b.*across - a.*across) / (b.*along - a.*along) * (value - a.*along);
      return true;
    }
  }
  return false;
}
