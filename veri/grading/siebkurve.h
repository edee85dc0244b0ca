#pragma once
// The grading curve and the fraction table of a sieve analysis, and the key
// under which sieve sizes written differently are matched.
//
// CSiebkurve keeps passing percentage against sieve size in the unit square
// of a chart with a logarithmic size axis (0.001 .. 100 mm) and a linear
// passing axis (0 .. 100 %), and interpolates linearly there: which size p %
// pass (the d-values) and what passes a size.
#include <string>
#include <string_view>
#include <vector>

#include "veri/diagrams/intervall2.h"

struct SIEBKURVEN_PUNKT {
  double x = 0;  // the sieve size on the size axis, 0 .. 1
  double y = 0;  // passing percentage / 100
};

class CSiebkurve {
 public:
  static constexpr int kMaxPunkte = 25;

  CSiebkurve();

  // Replaces all points: field i of both ";" lists (sizes in mm, passing in
  // %), up to the first empty passing field or 25 points. A size of 0 or
  // below has no place on the logarithmic axis and gives no point.
  bool SetPunkte(std::string_view sizes, std::string_view passing);

  // The size in mm that p % pass; false with fewer than 2 points or when no
  // segment holds p. A flat segment at p gives its smaller size.
  bool GetKorndurchmesser(double p, double& size) const;

  // The passing percentage at a size in mm: 100 above the largest sieve;
  // false with fewer than 2 points or below the smallest sieve.
  bool GetDurchgang(double size, double& p) const;

  const std::vector<SIEBKURVEN_PUNKT>& Punkte() const { return punkte; }

  // The axes are set by the constructor and never changed.
  const CIntervall2& GroessenAchse() const { return groessenAchse; }
  const CIntervall2& DurchgangsAchse() const { return durchgangsAchse; }

 private:
  CIntervall2 groessenAchse;
  CIntervall2 durchgangsAchse;
  std::vector<SIEBKURVEN_PUNKT> punkte;
  // The size list last given, each field's place on the size axis (none for
  // a size of 0 or below): analyses of one tower are read once.
  std::string groessenText;
  std::vector<double> groessenX;
};

// One row of the fraction table.
struct KornTabItem {
  double vorherigeGroesse = 0;  // size of the previous row's sieve, 0 for the first row
  double groesse = 0;           // sieve size in mm
  double masse = 0;             // mass of the fraction in g
  double rueckstand = 0;        // retained percentage of the fraction
  double durchgang = 0;         // passing percentage at this sieve
};

// The fraction table, rows in sieve order from fine to coarse.
class KornTab : public std::vector<KornTabItem> {
 public:
  // Appends a row; the texts are read with StringToDouble.
  void AddZeile(std::string_view size, std::string_view mass, std::string_view retained, std::string_view passing);
  // The same with the size read already.
  void AddZeile(double size, std::string_view mass, std::string_view retained, std::string_view passing);

  // passing(j) - passing(i), i the first row at or above size1, j the first
  // row from i on at or above size2: the sieves themselves, no
  // interpolation. False (and 0) with fewer than 2 rows or no such rows.
  bool GetDurchgangsDifferenz(double size1, double size2, double& difference) const;
};

// The key of a sieve size: "%07.3f" of the text read with StringToDouble
// ("0,063" and "0.063" give "000.063", "31.5" gives "031.500").
std::string SiebSchluessel(std::string_view sizeText);
