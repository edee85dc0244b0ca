/*
 * Evaluates a compaction test from page texts and writes results back as texts, together with the
 * lists a diagram is drawn from. RecalcProctor drives it: it rounds the inputs in place, computes
 * the columns, puts a spline through the usable points, corrects the optimum for oversize grains
 * and then fills result texts and diagram lists. Each step reads what the one before left behind,
 * so the order is fixed. A missing number travels as -999 and a missing text as an empty string,
 * and the range tests before each formatting step keep the marker out of the texts.
 */
#include "veri/grading/proctor_auswertung.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "common/numbers.h"
#include "common/record_string.h"
#include "veri/diagrams/spline.h"

namespace {

constexpr int kSplineIntervalle = 320;
constexpr double kUeberkornFaktor = 0.9;  // on the oversize grain density
// Lies below the -999 of a missing value, so that a curve without a positive maximum has no level
// its samples would normally cross.
constexpr double kKeinZiel = -999.9;
constexpr double kSaettigung[] = {0.0, 0.10, 0.15, 0.20, 0.25, 0.30, 0.35, 0.40, 0.45, 0.50};
// Entry t belongs to entry t + 1 of kStufenFaktor and of ProctorStufe, so the three must change
// together.
constexpr double kStufenProzent[] = {98, 97, 95};
constexpr double kStufenFaktor[] = {1.0, 0.98, 0.97, 0.95};
// Equal water contents (fractions) are moved this far apart on the curve.
constexpr double kKnotenAbstand = 0.0002;
// More ticks than this fit on no axis: the range is a typing error.
constexpr double kMaxTicks = 1000;

double Wert(const std::string& text) {
  return StringToDouble(text);
}

// The value with fixed decimals; empty when it is not finite. A negative
// zero ("-0.0") is written without its sign.
std::string Zahl(double value, int decimals) {
  if (!std::isfinite(value)) return {};
  std::string text = FormatDouble(value, decimals);
  if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

// a / b; false when b is 0 or the quotient is not finite.
bool Teile(double a, double b, double& out) {
  // out stays untouched when b is 0 but may hold infinity or NaN after an overflow, so callers can
  // use it only when the result is true.
  if (b == 0) return false;
  out = a / b;
  return std::isfinite(out);
}

// Rounded in place; empty stays empty, a number beyond any range is cleared.
void Runde(std::string& text, int decimals) {
  if (!std::isfinite(StringToDouble(text))) text.clear();
  RoundNumericString(text, decimals);
}

// Items each followed by "@", the trailing "@" removed.
std::string Liste(const std::vector<std::string>& items) {
  std::string text;
  // An empty item in the middle leaves two separators side by side and keeps later positions
  // aligned; empty items at the end disappear with the trailing separators.
  for (const std::string& item : items) text += item + "@";
  while (!text.empty() && text.back() == '@') text.pop_back();
  return text;
}

std::string Ticks(double lo, double hi, double step, double faktor, int decimals) {
  if (!std::isfinite(lo) || !std::isfinite(hi) || !(lo < hi + 0.0001)) return {};
  if ((hi - lo) / step > kMaxTicks) return {};
  std::string text;
  for (double v = lo; v < hi + 0.0001; v += step) {
    if (!text.empty()) text += '@';
    text += Zahl(v * faktor, decimals);
  }
  return text;
}

std::string ErstesElement(const std::string& list) {
  return GetField(list, '@', 0);
}

std::string LetztesElement(const std::string& list) {
  return GetField(list, '@', CountFields(list, '@') - 1);
}

// Rounding in place makes the later steps compute with the same numbers the page shows. It has to
// run before the oversize values are read and before any column is computed.
void PrepareInputs(ProctorMesswerte& m) {
  // Decimals of the cylinder texts; the type stays as it is.
  static constexpr int kZylinderDezimalen[kProctorZylinderTexte] = {-1, 1, 1, 1, 1, 0, 0, 0, 1, 1};
  for (int i = 1; i < kProctorZylinderTexte; ++i) Runde(m.zylinder[static_cast<size_t>(i)], kZylinderDezimalen[i]);
  // From mm to cm: an h1 of 120.0 gives 12.0.
  const std::string hoehe = Zahl(Wert(m.zylinder[kZylinderH1]) / 10, 1);
  for (ProctorSpalte& s : m.spalten) {
    s.mz = m.zylinder[kZylinderMasse];
    s.h = hoehe;
    for (std::string* text : {&s.mT, &s.mTd, &s.mTf, &s.w, &s.mz, &s.delta, &s.mzf}) Runde(*text, 1);
  }
  Runde(m.ueberkorn, 1);
  Runde(m.ueberkornWasser, 1);
  Runde(m.ueberkornDichte, 3);
  // HasUeberkornKorrektur looks only for empty texts, so a share of zero or less must be emptied
  // here to switch the correction off.
  if (Wert(m.ueberkorn) / 100 < 1e-6) m.ueberkorn.clear();
  Runde(m.korndichte, 3);
}

void ComputeWaterContents(ProctorMesswerte& m) {
  for (ProctorSpalte& s : m.spalten) {
    // Cleared before the check, so a column that has lost a mass does not keep an outdated water
    // content.
    s.w.clear();
    if (s.mT.empty() || s.mTd.empty() || s.mTf.empty()) continue;
    double q = 0;
    // Wet over dry net mass, less 1: tare 100, dry 300 and wet 320 give 220 / 200 - 1, written as
    // 10.0 %.
    if (Teile(Wert(s.mTf) - Wert(s.mT), Wert(s.mTd) - Wert(s.mT), q)) s.w = Zahl((q - 1) * 100, 1);
  }
}

struct Ueberkorn {
  bool korrektur;
  double u, wu, rhoSu, rhoS;
};

// Works down a chain of volume, wet density, dry density, pores and air voids, where a missing
// link leaves the rest empty. All outputs are cleared first because the early returns would
// otherwise leave old results standing.
void ComputeColumn(ProctorSpalte& s, double d1, double h1, const Ueberkorn& k) {
  s.V.clear(), s.rho.clear(), s.rhoD.clear(), s.mzd.clear();
  s.wStrich.clear(), s.rhoDStrich.clear(), s.n.clear(), s.na.clear();
  s.rhoDWert = kProctorKeinWert;
  if (s.delta.empty()) return;
  // d1 and h1 are in mm and delta in cm, hence the 10; 4000 joins the 4 of the circle area with
  // 1000 mm³ per cm³. With d1 = 100, h1 = 120 and delta 0 this gives 942.5.
  s.V = Zahl((h1 - 10 * Wert(s.delta)) * std::numbers::pi * d1 * d1 / 4000, 1);
  if (s.mz.empty() || s.mzf.empty()) return;
  double rho = 0;
  if (Teile(Wert(s.mzf) - Wert(s.mz), Wert(s.V), rho)) s.rho = Zahl(rho, 3);

  const double w = Wert(s.w) / 100;
  double rhoD = kProctorKeinWert;
  // Wet density over 1 + w: 2.000 at 10 % gives 1.818. The unrounded quotient goes to rhoDWert for
  // the curve.
  if (!s.rho.empty() && !s.w.empty() && Teile(Wert(s.rho), w + 1, rhoD)) {
    s.rhoD = Zahl(rhoD, 3);
    s.rhoDWert = rhoD;
    s.mzd = Zahl(Wert(s.V) * rhoD + Wert(s.mz), 1);
  } else {
    // A failed Teile may have left a non-finite value here, which would pass the range tests
    // below.
    rhoD = kProctorKeinWert;
  }

  double n = kProctorKeinWert;
  if (k.korrektur) {
    double wStrich = kProctorKeinWert, rhoDStrich = kProctorKeinWert;
    if (!s.w.empty()) {
      // Mixes the two water contents by their shares: w = 0.10, wu = 0.02 and u = 0.2 give 0.084.
      wStrich = w - (w - k.wu) * k.u;
      s.wStrich = Zahl(wStrich * 100, 1);
    }
    if (rhoD > -1e-6) {
      rhoDStrich = (1 - k.u) * rhoD + kUeberkornFaktor * k.u * k.rhoSu;
      s.rhoDStrich = Zahl(rhoDStrich, 3);
    }
    if (rhoDStrich > 1e-5 && k.rhoS > 1e-5) {
      // The grains fill rhoDStrich / rhoS of the volume; what remains is pores.
      n = 1 - rhoDStrich / k.rhoS;
      s.n = Zahl(n * 100, 1);
    }
    // Water fills w times dry density of the volume, so the air voids are the pores less that
    // part. For pores of 0.32, w = 0.10 and a density of 1.8 this leaves 0.14.
    if (wStrich > 1e-5 && rhoDStrich > 1e-5 && n > 1e-5) s.na = Zahl((n - wStrich * rhoDStrich) * 100, 1);
  } else {
    if (rhoD > 1e-5 && k.rhoS > 1e-5) {
      n = 1 - rhoD / k.rhoS;
      s.n = Zahl(n * 100, 1);
    }
    if (!s.w.empty() && rhoD > 1e-5 && n > 1e-5) s.na = Zahl((n - w * rhoD) * 100, 1);
  }
}

// The Proctor curve through the points and what it gives.
struct Kurve {
  double rhoMax = kProctorKeinWert;
  double wOpt = kProctorKeinWert;
  // Lower and upper water content at 98, 97 and 95 %.
  std::array<double, 6> wStufen{kProctorKeinWert, kProctorKeinWert, kProctorKeinWert,
                                kProctorKeinWert, kProctorKeinWert, kProctorKeinWert};
};

// Takes the points by value because the knots are shifted and both lists lengthened. anzahl keeps
// the number of real points and must be taken before the padding.
Kurve EvaluateCurve(std::vector<double> x, std::vector<double> y) {
  Kurve kurve;
  const int anzahl = static_cast<int>(x.size());
  SeparateEqualKnots(x, anzahl, kKnotenAbstand);
  x.insert(x.end(), 2, 0.0);
  y.insert(y.end(), 2, 0.0);
  std::vector<double> sx, sy;
  SampleCubicSpline(x, y, anzahl, kSplineIntervalle, sx, sy);
  for (size_t k = 0; k < sx.size(); ++k)
    if (!std::isfinite(sx[k]) || !std::isfinite(sy[k])) return kurve;  // no curve through these points

  for (size_t k = 0; k < sy.size(); ++k) {
    // The strict comparison keeps the first of several equal maxima.
    if (sy[k] > kurve.rhoMax) {
      kurve.rhoMax = sy[k];
      kurve.wOpt = sx[k];
    }
  }
  for (size_t t = 0; t < 3; ++t) {
    const double ziel = kurve.rhoMax > 0 ? kurve.rhoMax / 100 * kStufenProzent[t] : kKeinZiel;
    for (size_t i = 1; i < sy.size(); ++i) {
      // A rise through the level gives the lower water content, a fall the upper one; a later
      // crossing in the same direction replaces an earlier one. A curve that ends before reaching
      // the level leaves -999 there, which later becomes an empty text.
      if (sy[i - 1] < ziel && sy[i] > ziel)
        kurve.wStufen[2 * t] = InterpolateCrossing(ziel, sy[i - 1], sy[i], sx[i - 1], sx[i]);
      else if (sy[i - 1] > ziel && sy[i] < ziel)
        kurve.wStufen[2 * t + 1] = InterpolateCrossing(ziel, sy[i - 1], sy[i], sx[i - 1], sx[i]);
    }
  }
  return kurve;
}

void FillResultTexts(ProctorGrafikWerte& g, const Kurve& kurve, double rhoS, double wOptOhne, double rhoOhne) {
  for (auto* texte : {&g.wassergehalte, &g.luftporen})
    for (std::string& text : *texte) text.clear();
  for (auto* texte : {&g.dichten, &g.porenanteile})
    for (std::string& text : *texte) text.clear();
  g.wOptOhne.clear();
  g.rhoProctorOhne.clear();

  // The densities shown at 100, 98, 97 and 95 %; pores and air voids at them.
  std::array<double, 4> rhoL{};
  // Negative when there is no curve; the checks on rhoMax below keep such values out of the texts.
  for (size_t l = 0; l < 4; ++l) rhoL[l] = kurve.rhoMax * kStufenFaktor[l];
  if (rhoS > 1e-6 && kurve.rhoMax > 0) {
    std::array<double, 4> nL{};
    for (size_t l = 0; l < 4; ++l) {
      nL[l] = 1 - rhoL[l] / rhoS;
      g.porenanteile[l] = Zahl(nL[l] * 100, 1);
    }
    g.luftporen[0] = Zahl((nL[kStufe100] - kurve.wOpt * kurve.rhoMax) * 100, 1);
    for (size_t k = 0; k < 6; ++k) {
      // Pairs the six water contents with their level: k = 0 and 1 use 98 %, 2 and 3 use 97 %, 4
      // and 5 use 95 %.
      const size_t stufe = 1 + k / 2;
      if (kurve.wStufen[k] > 0) g.luftporen[1 + k] = Zahl((nL[stufe] - kurve.wStufen[k] * rhoL[stufe]) * 100, 1);
    }
  }
  if (kurve.rhoMax > 0)
    for (size_t l = 0; l < 4; ++l) g.dichten[l] = Zahl(rhoL[l], 3);
  if (kurve.wOpt > 0) g.wassergehalte[0] = Zahl(kurve.wOpt * 100, 1);
  for (size_t k = 0; k < 6; ++k)
    if (kurve.wStufen[k] > 0) g.wassergehalte[1 + k] = Zahl(kurve.wStufen[k] * 100, 1);
  if (wOptOhne > 0) g.wOptOhne = Zahl(wOptOhne * 100, 1);
  if (rhoOhne > 0) g.rhoProctorOhne = Zahl(rhoOhne, 3);
}

}  // namespace

bool HasUeberkornKorrektur(const ProctorMesswerte& werte) {
  return !werte.ueberkorn.empty() && !werte.ueberkornWasser.empty() && !werte.ueberkornDichte.empty();
}

void RecalcProctor(ProctorMesswerte& m, ProctorGrafikWerte& g, CRecordEditor& satz) {
  PrepareInputs(m);
  // Built after PrepareInputs, so it holds the rounded values and sees an emptied share.
  const Ueberkorn k{HasUeberkornKorrektur(m), Wert(m.ueberkorn) / 100, Wert(m.ueberkornWasser) / 100,
                    Wert(m.ueberkornDichte), Wert(m.korndichte)};
  if (!m.manuell) ComputeWaterContents(m);
  const double d1 = Wert(m.zylinder[kZylinderD1]);
  const double h1 = Wert(m.zylinder[kZylinderH1]);
  for (ProctorSpalte& s : m.spalten) ComputeColumn(s, d1, h1, k);

  // The points in column order (the sort command puts them in order of
  // water content).
  std::vector<double> x, y;
  std::vector<const ProctorSpalte*> punkte;
  double yMin = 999, xMin = 999, xMax = -999;
  for (const ProctorSpalte& s : m.spalten) {
    // Skips columns whose dry density is still -999.
    if (s.w.empty() || !(s.rhoDWert > -1e-5)) continue;
    punkte.push_back(&s);
    x.push_back(Wert(s.w) / 100);
    y.push_back(s.rhoDWert);
    yMin = std::min(yMin, s.rhoDWert);
    xMin = std::min(xMin, x.back() * 100);
    xMax = std::max(xMax, x.back() * 100);
  }
  Kurve kurve = EvaluateCurve(x, y);

  // The oversize correction of the optimum and its water contents.
  const double wOptOhne = kurve.wOpt, rhoOhne = kurve.rhoMax;
  // The curve is fitted to uncorrected points and only its results are corrected, by the same
  // mixing as in ComputeColumn. Values that were not found stay negative.
  if (k.korrektur) {
    if (kurve.rhoMax > 0) kurve.rhoMax = (1 - k.u) * kurve.rhoMax + kUeberkornFaktor * k.u * k.rhoSu;
    for (double* w : {&kurve.wOpt, &kurve.wStufen[0], &kurve.wStufen[1], &kurve.wStufen[2], &kurve.wStufen[3],
                      &kurve.wStufen[4], &kurve.wStufen[5]})
      if (*w > 0) *w = (1 - k.u) * *w + k.u * k.wu;
  }
  FillResultTexts(g, kurve, k.rhoS, wOptOhne, rhoOhne);

  // The four optimum values start at 0, which StoreTo writes as empty if no curve was found.
  m.ergebnis = {k.u, k.wu, k.rhoSu, k.rhoS, 0, 0, 0, 0};
  if (kurve.wOpt > 0 && kurve.rhoMax > 0) {
    if (k.korrektur) {
      m.ergebnis.wOptOhne = wOptOhne, m.ergebnis.rhoProctorOhne = rhoOhne;
      m.ergebnis.wOptMit = kurve.wOpt, m.ergebnis.rhoProctorMit = kurve.rhoMax;
    } else {
      m.ergebnis.wOptOhne = kurve.wOpt, m.ergebnis.rhoProctorOhne = kurve.rhoMax;
      m.ergebnis.wOptMit = kProctorKeinWert, m.ergebnis.rhoProctorMit = kProctorKeinWert;
    }
  }

  // Diagram data; without points there is nothing to draw (and nothing old
  // is kept to be drawn).
  for (std::string* liste : {&g.xTicksAuto, &g.yTicksAuto, &g.xTicksManuell, &g.yTicksManuell, &g.punkteW, &g.punkteRho,
                             &g.punkteWOhne, &g.punkteRhoOhne, &g.saettigungW, &g.saettigungRho})
    liste->clear();
  g.datenDa = false;
  if (punkte.empty()) return;

  std::vector<std::string> wOhne, rhoDOhne, wMit, rhoDMit, satW, satRho;
  for (const ProctorSpalte* s : punkte) {
    wOhne.push_back(s->w);
    rhoDOhne.push_back(Zahl(s->rhoDWert, 3));
    if (!s->wStrich.empty()) wMit.push_back(s->wStrich);
    if (!s->rhoDStrich.empty()) rhoDMit.push_back(s->rhoDStrich);
  }
  for (double ws : kSaettigung) {
    double rhoSat = 0;
    satW.push_back(Zahl(ws * 100, 1));
    // Density at which water fills all pores: rhoS = 2.65 at w = 0.10 gives 2.65 / 1.265 = 2.095.
    satRho.push_back(Teile(k.rhoS, k.rhoS * ws + 1, rhoSat) ? Zahl(rhoSat, 3) : std::string());
  }
  g.punkteWOhne = Liste(wOhne);
  g.punkteRhoOhne = Liste(rhoDOhne);
  const std::string punkteWMit = Liste(wMit), punkteRhoMit = Liste(rhoDMit);
  g.saettigungW = Liste(satW);
  g.saettigungRho = Liste(satRho);

  g.autoAchsen = satz.GetValue(2, 26) != "1";
  // Starts from the curve's maximum, since the curve can rise above the measured points.
  double yMax = kurve.rhoMax;
  ExtendRangeByList(punkteWMit, xMin, xMax);
  ExtendRangeByList(punkteRhoMit, yMin, yMax);
  g.xTicksAuto = BuildXAxisTicks(xMin, xMax);
  g.yTicksAuto = BuildYAxisTicks(yMin, yMax);
  // Only an empty field 27 triggers this, so limits already in the record survive later
  // evaluations.
  if (satz.GetValue(2, 27).empty()) {
    satz.SetValue(2, 27, ErstesElement(g.xTicksAuto), false);
    satz.SetValue(2, 28, LetztesElement(g.xTicksAuto), false);
    satz.SetValue(2, 29, ErstesElement(g.yTicksAuto), false);
    satz.SetValue(2, 30, LetztesElement(g.yTicksAuto), false);
  }
  g.xTicksManuell = BuildXAxisTicks(Wert(satz.GetValue(2, 27)), Wert(satz.GetValue(2, 28)));
  g.yTicksManuell = BuildYAxisTicks(Wert(satz.GetValue(2, 29)), Wert(satz.GetValue(2, 30)));
  g.punkteW = k.korrektur ? punkteWMit : g.punkteWOhne;
  g.punkteRho = k.korrektur ? punkteRhoMit : g.punkteRhoOhne;
  g.datenDa = true;
}

std::string BuildXAxisTicks(double from, double to) {
  // Works in fractions and cuts down to a multiple of 0.02; adding just under one step first makes
  // hi round up without moving an exact multiple. A range of 7.3 to 15.1 gives ticks from 6.0 to
  // 16.0.
  const double lo = std::trunc(from / 100 * 50) / 50;
  const double hi = std::trunc((to / 100 + 0.0199) * 50) / 50;
  return Ticks(lo, hi, 0.02, 100, 1);
}

std::string BuildYAxisTicks(double from, double to) {
  // The same rounding in steps of 0.05: 1.72 to 1.93 gives ticks from 1.70 to 1.95.
  const double lo = std::trunc(from * 20) / 20;
  const double hi = std::trunc((to + 0.0499) * 20) / 20;
  return Ticks(lo, hi, 0.05, 1, 2);
}

void ExtendRangeByList(const std::string& list, double& min, double& max) {
  if (list.empty()) return;
  const int count = CountFields(list, '@');
  for (int i = 0; i < count; ++i) {
    const std::string item = GetField(list, '@', i);
    if (item.empty()) continue;
    const double v = Wert(item);
    if (v < min) min = v;
    if (v > max) max = v;
  }
}

double InterpolateCrossing(double target, double y1, double y2, double x1, double x2) {
  // Avoids dividing by almost nothing; EvaluateCurve's callers treat the 0 as no value because
  // they test for "> 0".
  if (std::fabs(y2 - y1) < 1e-8) return 0;
  return x1 + (x2 - x1) * (target - y1) / (y2 - y1);
}
