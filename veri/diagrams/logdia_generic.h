#pragma once
// The model of the cumulative grading chart: everything the chart shows, as
// plain records in unit-square coordinates (0 to 1 in x and y), with the two
// axis mappings that took the world values (sieve size in mm, logarithmic;
// passing in %, linear) into that square. The grading evaluation fills it,
// the painter adds its labels and draws the arrays; the model draws nothing.
// Points and marks at a size of 0 or below have no place on the logarithmic
// size axis and are left out, so every stored coordinate is finite.
#include <string>
#include <string_view>
#include <vector>

#include "veri/diagrams/intervall2.h"

struct LDG_LINIE {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct LDG_PUNKT {
  double x = 0, y = 0;
};

struct LDG_ACHSENTEXT {
  double position = 0;  // x for an x-axis label, y for a y-axis label
  std::string text;
};

// A requirement mark. Kind 1 marks a lower limit (drawn pointing up), 0 an
// upper limit; outline nonzero draws it as an outline, zero filled.
struct LDG_DREIECK {
  unsigned char kind = 0;
  double x = 0, y = 0;
  int outline = 0;
  double xValue = 0, yValue = 0;  // the world values before mapping
};

// A point of a target curve given as declared values: kind 1 for the first
// point list of the target-curve record, 0 for the second.
struct LDG_MDV_DREIECK {
  int kind = 0;
  double x = 0, y = 0;
};

struct LDG_2SIEBEANFORDERUNG {
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  std::string text;
};

class CLogDia_generic {
 public:
  // Both axes onto 0 .. 1: sizes xStart .. xEnd mm logarithmic, 0 .. 100 %
  // linear; a vertical grid line at every NextLogGridValue from xStart up to
  // xEnd, a horizontal one every 10 %. Always true.
  bool BuildGrid(double xStart, double xEnd);

  // Up to 25 points from two ";" lists (sizes, passing), ending at the first
  // empty passing field, joined point to point by curve lines.
  void SetKurve(std::string_view xList, std::string_view yList);

  // One target-curve record "[code][name][points 1][points 2][kind]": the
  // point lists ("size passing" items joined by "|", decimal commas allowed)
  // become limit lines, or declared-value marks when the kind is "SDV".
  void AddSollkurve(std::string_view record);

  void AddDreieck(double x, double y, unsigned char kind, int outline);
  void AddZweiSiebAnforderung(double size1, double size2, double passing1, double passing2, std::string text);
  void AddXAchsentext(double position, std::string text);
  void AddYAchsentext(double position, std::string text);

  // The measured curve's passing at a size: interpolated in the unit square;
  // 100 beyond the last point; false before the first point or with fewer
  // than two points.
  bool GetKurvenWert(double x, double& y) const;

  std::vector<LDG_LINIE> gitterLinien;
  std::vector<LDG_LINIE> kurvenLinien;
  std::vector<LDG_PUNKT> kurvenPunkte;
  std::vector<LDG_LINIE> grenzLinien;
  std::vector<LDG_ACHSENTEXT> xAchsentexte;
  std::vector<LDG_ACHSENTEXT> yAchsentexte;
  std::vector<LDG_DREIECK> dreiecke;
  std::vector<LDG_MDV_DREIECK> mdvDreiecke;
  std::vector<LDG_2SIEBEANFORDERUNG> zweiSiebAnforderungen;
  CIntervall2 xAchse;
  CIntervall2 yAchse;
};

// Returns v and advances it to the next grid value of a decadic logarithmic
// axis: from 0.02 the values 0.02, 0.03 .. 0.09, 0.1, 0.2 .. 0.9, 1, 2 .. 9,
// 10, 20 .. 100.
double NextLogGridValue(double& v);
