#pragma once
// The evaluation of a Proctor compaction test (DIN 18127) from the texts of
// the measured-values page: water content and densities of up to ten trial
// columns, the Proctor curve (dry density over water content, a cubic spline
// of 320 intervals) with its maximum, the water contents at 98, 97 and 95 %
// of it, the correction for oversize grains, pore and air-void fractions,
// the saturation line, and the data and axes of the Proctor diagram.
//
// Everything is text, as the pages show it; numbers are read with
// StringToDouble (empty reads 0) and written with fixed decimals, ties away
// from zero. A value that cannot be computed (a divisor of 0: no cylinder
// chosen, equal tare masses, w = -100 %; or any result that is not finite)
// leaves every output that depends on it empty. The unrounded dry density
// feeds everything computed from it; its text is for display.
#include <array>
#include <string>

#include "veri/grading/proctor_satz.h"

inline constexpr int kProctorSpalten = 10;
inline constexpr int kProctorZylinderTexte = 10;
// No value.
inline constexpr double kProctorKeinWert = -999.0;

// The cylinder texts in the order of the page's strip.
enum ProctorZylinder {
  kZylinderTyp,
  kZylinderMasse,
  kZylinderD1,
  kZylinderH1,
  kZylinderFallhoehe,
  kZylinderFallgewicht,
  kZylinderSchichten,
  kZylinderSchlaege,
  kZylinderGroesstkorn,
  kZylinderMaxUeberkorn,
};

// One trial column: eight input rows and the computed values.
struct ProctorSpalte {
  std::string mT;     // tare mass [g]
  std::string mTd;    // tare + dry mass [g]
  std::string mTf;    // tare + wet mass [g]
  std::string w;      // water content without oversize [%]
  std::string mz;     // cylinder mass [g], from the cylinder
  std::string delta;  // sample surface below the rim [cm]
  std::string mzf;    // cylinder + wet mass [g]
  std::string h;      // cylinder height [cm], from the cylinder

  std::string V;                       // sample volume [cm³]
  std::string rho;                     // wet density [Mg/m³]
  std::string rhoD;                    // dry density [Mg/m³]
  std::string mzd;                     // cylinder + dry mass [g] (stored, not shown)
  std::string wStrich;                 // water content with oversize [%]
  std::string rhoDStrich;              // dry density with oversize [Mg/m³]
  std::string n;                       // pore fraction [%]
  std::string na;                      // air-void fraction [%]
  double rhoDWert = kProctorKeinWert;  // the dry density unrounded
};

// The result numbers that block 3 of the record stores.
struct ProctorErgebnis {
  double ueberkornAnteil = 0;  // fraction
  double ueberkornWasser = 0;  // fraction
  double ueberkornDichte = 0;  // oversize grain density
  double korndichte = 0;       // grain density
  double wOptOhne = 0;         // fraction, without oversize correction
  double rhoProctorOhne = 0;
  double wOptMit = 0;  // with oversize correction (-999 without it)
  double rhoProctorMit = 0;
};

// The data of the measured-values page.
struct ProctorMesswerte {
  std::array<std::string, kProctorZylinderTexte> zylinder;
  std::array<ProctorSpalte, kProctorSpalten> spalten;
  std::string ueberkorn;        // oversize share ü [%]
  std::string ueberkornWasser;  // its water content wü [%]
  std::string ueberkornDichte;  // its grain density [Mg/m³]
  std::string korndichte;       // grain density [Mg/m³]
  bool manuell = false;         // water contents typed in
  ProctorErgebnis ergebnis;
};

// Results at the Proctor density and at 98, 97 and 95 % of it.
enum ProctorStufe { kStufe100, kStufe98, kStufe97, kStufe95 };
// Water contents and air-void fractions: the optimum, then lower and upper
// of 98, 97 and 95 %.
inline constexpr int kProctorWassergehalte = 7;

// The data of the graph page that the evaluation fills.
struct ProctorGrafikWerte {
  std::array<std::string, kProctorWassergehalte> wassergehalte;
  std::array<std::string, 4> dichten;
  std::array<std::string, 4> porenanteile;
  std::array<std::string, kProctorWassergehalte> luftporen;
  std::string wOptOhne;        // optimum without oversize correction [%]
  std::string rhoProctorOhne;  // its Proctor density

  // Diagram lists ("@" between the values).
  std::string xTicksAuto, yTicksAuto, xTicksManuell, yTicksManuell;
  std::string punkteW, punkteRho;          // plotted (corrected when the correction applies)
  std::string punkteWOhne, punkteRhoOhne;  // without oversize correction
  std::string saettigungW, saettigungRho;  // saturation line
  bool autoAchsen = true;
  bool datenDa = false;  // at least one point
};

// Whether the oversize correction applies: share, its water content and its
// grain density all given (a share of 0 counts as none).
bool HasUeberkornKorrektur(const ProctorMesswerte& werte);

// Runs the evaluation: rounds the inputs in place, computes every output of
// the page and the graph page, and fills block 2 fields 27 to 30 of the
// record once (the first time there are points and field 27 is empty).
void RecalcProctor(ProctorMesswerte& werte, ProctorGrafikWerte& grafik, CRecordEditor& satz);

// Tick lists of the axes ("@" between the texts): water content in % in
// steps of 2 ("%.1f"), density in steps of 0.05 ("%.2f"); empty when the
// range holds no tick or would hold more ticks than any axis can show.
std::string BuildXAxisTicks(double from, double to);
std::string BuildYAxisTicks(double from, double to);
// Widens the range by the non-empty numbers of an "@" list.
void ExtendRangeByList(const std::string& list, double& min, double& max);
// The x at which the line through (x1, y1) and (x2, y2) reaches the target;
// 0 when the two y differ by less than 1e-8.
double InterpolateCrossing(double target, double y1, double y2, double x1, double x2);
