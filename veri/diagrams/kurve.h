#pragma once
// Curves given as points in a plane, joined by straight segments: the
// abstract CKurve with the plain polygon CPolygon and the monotone polygon
// CPolygonMonoton, whose ordinates never fall with x. A curve keeps the points
// it was given sorted by x, interpolates y at x and x at y, knows its extreme
// points, merges itself with another curve onto common abscissae and finds
// where two curves cross. The grading-curve editor draws its curves with
// CPolygonMonoton.
//
// A curve given no points has no values: every query reports none, and its
// four extreme points are (0, 0).
#include "veri/diagrams/punkt_liste.h"

class CKurve {
 public:
  virtual ~CKurve() = default;

  // Reset, then SetPunkte. The refinement factor is not used: the segments
  // are those of the points.
  virtual void Create(int factor, const PunktListe& punkte) = 0;
  // Nothing to do before new points come; kept for the callers.
  virtual void Reset(int factor) = 0;
  // Sorts a copy of the points by x (the monotone curve also raises every
  // ordinate to the largest before it); the queries run on that copy.
  virtual void SetPunkte(const PunktListe& punkte) = 0;
  // y at x, or 0.0 when x is not strictly between the first and last x.
  virtual double GetWert(double x) const = 0;

  // The first segment i with x(i) <= x <= x(i+1); false and the last index
  // when there is none.
  bool FindSegment(double x, int& index) const;
  // y at x on segment i (a knot gives its own y exactly).
  double Interpolate(double x, int i) const;
  // As GetWert, but false instead of 0.0.
  bool GetYAtX(double x, double& y) const;
  // x at y on segment i, worked out from the segment's upper end.
  double InterpolateX(double y, int i) const;
  // x at y on the first segment that rises through y; false when y lies
  // outside the lowest and highest ordinate or only a falling segment holds it.
  bool GetXAtY(double y, double& x) const;

  CPunkt GetLowestPunkt() const { return lowest_; }
  CPunkt GetHighestPunkt() const { return highest_; }
  CPunkt GetFirstPunkt() const { return first_; }
  CPunkt GetLastPunkt() const { return last_; }
  const PunktListe& GetWorkingPunkte() const { return working_; }
  PunktListe GetSortedPunkte() const { return sorted_; }
  // Two neighbouring points less than 1e-5 apart in x.
  bool HasDuplicateX() const;
  bool IsReady() const { return ready_; }
  // Set by SegmentsCross when the curves meet at the segment's end.
  bool HasTouched() const { return touched_; }

  // Appends to a and b one point each per common abscissa of the two curves,
  // from the later of their first points to the earlier of their last points
  // (1e-5 counts as equal). Meant for curves whose x ranges overlap.
  void MergeOnCommonX(const CKurve& other, PunktListe& a, PunktListe& b) const;
  // The points where the two curves cross (out is emptied first); false when
  // their x ranges do not overlap. Curves that touch at a knot and stay on
  // one side, or run together, give no point there.
  bool FindIntersections(const CKurve& other, PunktListe& out);
  // Whether two segments over the same abscissae cross, given by the ordinates
  // of curve A (a0, a1) and curve B (b0, b1) at their start and end; meeting
  // at the start does not count (the segment before reports it).
  bool SegmentsCross(double a0, double a1, double b0, double b1);
  // Where the line through (x0, y0), (x1, y1) meets the line through
  // (s0, t0), (s1, t1); exact when both start at the same abscissa.
  static CPunkt IntersectSegments(double x0, double y0, double x1, double y1, double s0, double t0, double s1,
                                  double t1);
  static double PolylineLength(const PunktListe& punkte);
  static double Distance(double x0, double y0, double x1, double y1);

 protected:
  // The common work of SetPunkte; `monoton` raises the ordinates.
  void Fill(const PunktListe& punkte, bool monoton);

 private:
  PunktListe sorted_;
  PunktListe working_;
  CPunkt first_, last_, lowest_, highest_;
  bool touched_ = false;
  bool ready_ = false;
};

class CPolygon : public CKurve {
 public:
  void Create(int factor, const PunktListe& punkte) override;
  void Reset(int factor) override;
  void SetPunkte(const PunktListe& punkte) override;
  double GetWert(double x) const override;
};

// A polygon whose ordinates never fall: each is raised to the largest before it.
class CPolygonMonoton : public CPolygon {
 public:
  void SetPunkte(const PunktListe& punkte) override;
};
