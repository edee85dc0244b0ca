#include "veri/diagrams/kurve.h"

#include <algorithm>
#include <cmath>

namespace {

// Abscissae closer than this are one abscissa; ordinates closer than this meet.
constexpr double kToleranz = 1e-5;

}  // namespace

void CKurve::Fill(const PunktListe& punkte, bool monoton) {
  sorted_.Copy(punkte);
  sorted_.SortByX();
  const int n = sorted_.GetSize();
  if (monoton)
    for (int i = 1; i < n; ++i)
      if (sorted_.GetAt(i - 1).y > sorted_.GetAt(i).y) sorted_.GetAt(i).y = sorted_.GetAt(i - 1).y;
  working_.Copy(sorted_);
  first_ = last_ = lowest_ = highest_ = CPunkt();
  if (n > 0) {
    first_ = sorted_.GetAt(0);
    last_ = sorted_.GetAt(n - 1);
    lowest_ = highest_ = working_.GetAt(0);
    for (const CPunkt& p : working_) {
      if (p.y < lowest_.y) lowest_ = p;
      if (p.y > highest_.y) highest_ = p;
    }
  }
  ready_ = true;
}

bool CKurve::FindSegment(double x, int& index) const {
  const int n = working_.GetSize();
  for (int i = 0; i + 1 < n; ++i) {
    if (working_.GetAt(i).x <= x && x <= working_.GetAt(i + 1).x) {
      index = i;
      return true;
    }
  }
  index = n - 1;
  return false;
}

double CKurve::Interpolate(double x, int i) const {
  const CPunkt& a = working_.GetAt(i);
  const CPunkt& b = working_.GetAt(i + 1);
  if (x == a.x) return a.y;
  if (x == b.x) return b.y;
  return (x - a.x) * (b.y - a.y) / (b.x - a.x) + a.y;
}

bool CKurve::GetYAtX(double x, double& y) const {
  int i = 0;
  if (working_.GetSize() < 2 || !(first_.x < x && x < last_.x) || !FindSegment(x, i)) return false;
  y = Interpolate(x, i);
  return true;
}

double CKurve::InterpolateX(double y, int i) const {
  const CPunkt& a = working_.GetAt(i);
  const CPunkt& b = working_.GetAt(i + 1);
  if (y == a.y) return a.x;
  if (y == b.y) return b.x;
  return b.x - (b.y - y) * (b.x - a.x) / (b.y - a.y);
}

bool CKurve::GetXAtY(double y, double& x) const {
  if (y < lowest_.y || y > highest_.y) return false;
  for (int i = 0; i + 1 < working_.GetSize(); ++i) {
    if (working_.GetAt(i).y <= y && y <= working_.GetAt(i + 1).y) {
      x = InterpolateX(y, i);
      return true;
    }
  }
  return false;
}

bool CKurve::HasDuplicateX() const {
  for (int i = 1; i < sorted_.GetSize(); ++i)
    if (sorted_.GetAt(i).x - sorted_.GetAt(i - 1).x < kToleranz) return true;
  return false;
}

void CKurve::MergeOnCommonX(const CKurve& other, PunktListe& a, PunktListe& b) const {
  const PunktListe& s = working_;
  const PunktListe& o = other.working_;
  if (s.IsEmpty() || o.IsEmpty()) return;
  double letztesA = 0, letztesB = 0;
  auto addA = [&](double x, double y) { a.Add(x, y), letztesA = y; };
  auto addB = [&](double x, double y) { b.Add(x, y), letztesB = y; };

  // Start at the later of the two first points; the other curve gives its
  // value there and continues behind the segment that holds it.
  int d = 1, c = 1;
  const double xs = s.GetAt(0).x, xo = o.GetAt(0).x;
  int segment = 0;
  if (std::fabs(xs - xo) < kToleranz) {
    addA(xs, s.GetAt(0).y);
    addB(xo, o.GetAt(0).y);
  } else if (xs > xo) {
    addA(xs, s.GetAt(0).y);
    if (xs < other.last_.x && other.FindSegment(xs, segment)) addB(xs, other.Interpolate(xs, segment));
    c = segment + 1;
  } else {
    if (xo < last_.x && FindSegment(xo, segment)) addA(xo, Interpolate(xo, segment));
    addB(xo, o.GetAt(0).y);
    d = segment + 1;
  }

  // Then every abscissa of either curve, the other curve's value there (or,
  // outside it, the value given last).
  while (d < s.GetSize() && c < o.GetSize()) {
    const CPunkt& ps = s.GetAt(d);
    const CPunkt& po = o.GetAt(c);
    double y = 0;
    if (std::fabs(ps.x - po.x) < kToleranz) {
      addA(ps.x, ps.y);
      addB(po.x, po.y);
      ++d, ++c;
    } else if (po.x > ps.x) {
      addA(ps.x, ps.y);
      addB(ps.x, other.GetYAtX(ps.x, y) ? y : letztesB);
      ++d;
    } else {
      addB(po.x, po.y);
      addA(po.x, GetYAtX(po.x, y) ? y : letztesA);
      ++c;
    }
  }
}

bool CKurve::SegmentsCross(double a0, double a1, double b0, double b1) {
  touched_ = false;
  if (std::fabs(a0 - b0) < kToleranz) return false;
  if (std::fabs(a1 - b1) < kToleranz) touched_ = true;
  return (a1 - b1) * (a0 - b0) < kToleranz;
}

CPunkt CKurve::IntersectSegments(double x0, double y0, double x1, double y1, double s0, double t0, double s1,
                                 double t1) {
  const double m = (y1 - y0) / (x1 - x0);
  const double x = (t0 - y0) / (m - (t1 - t0) / (s1 - s0)) + x0;
  return {x, (x - x0) * m + y0};
}

bool CKurve::FindIntersections(const CKurve& other, PunktListe& out) {
  out.DeleteAll();
  if (first_.x >= other.last_.x || other.first_.x >= last_.x) return false;
  PunktListe a, b;
  MergeOnCommonX(other, a, b);
  const int n = std::min(a.GetSize(), b.GetSize());
  auto abstand = [&](int k) { return a.GetAt(k).y - b.GetAt(k).y; };
  for (int i = 0; i + 1 < n; ++i) {
    if (!SegmentsCross(a.GetAt(i).y, a.GetAt(i + 1).y, b.GetAt(i).y, b.GetAt(i + 1).y)) continue;
    // Meeting at the segment's end is a crossing only when the curves go on
    // to the other side there.
    if (HasTouched() &&
        (i + 1 == n - 1 || abstand(i) * abstand(i + 2) >= kToleranz || std::fabs(abstand(i + 2)) < kToleranz))
      continue;
    out.Add(IntersectSegments(a.GetAt(i).x, a.GetAt(i).y, a.GetAt(i + 1).x, a.GetAt(i + 1).y, b.GetAt(i).x,
                              b.GetAt(i).y, b.GetAt(i + 1).x, b.GetAt(i + 1).y));
  }
  return true;
}

double CKurve::PolylineLength(const PunktListe& punkte) {
  double laenge = 0;
  for (int i = 1; i < punkte.GetSize(); ++i)
    laenge += Distance(punkte.GetAt(i - 1).x, punkte.GetAt(i - 1).y, punkte.GetAt(i).x, punkte.GetAt(i).y);
  return laenge;
}

double CKurve::Distance(double x0, double y0, double x1, double y1) {
  return std::sqrt((y1 - y0) * (y1 - y0) + (x1 - x0) * (x1 - x0));
}

void CPolygon::Create(int factor, const PunktListe& punkte) {
  Reset(factor);
  SetPunkte(punkte);
}
void CPolygon::Reset(int) {}
void CPolygon::SetPunkte(const PunktListe& punkte) {
  Fill(punkte, false);
}
double CPolygon::GetWert(double x) const {
  double y = 0;
  return GetYAtX(x, y) ? y : 0.0;
}

void CPolygonMonoton::SetPunkte(const PunktListe& punkte) {
  Fill(punkte, true);
}
