#include "veri/diagrams/logdia_generic.h"

#include <cmath>

#include "common/numbers.h"
#include "common/record_string.h"
#include "veri/diagrams/segment_interpolation.h"

namespace {

constexpr int kMaxKurvenPunkte = 25;

// A size of 0 or below has no place on a logarithmic axis.
bool HasPlatz(const CIntervall2& axis, double value) {
  return axis.mode != CIntervall2::kLogarithmic || value > 0;
}

}  // namespace

double NextLogGridValue(double& v) {
  double value = v;
  // No decade below 0: there is no next value, and a loop over the grid ends.
  if (!(v > 0)) {
    v = HUGE_VAL;
    return value;
  }
  // The value reached after 0.9 lies a rounding error below 1; the band
  // gives it the step of the decade it belongs to.
  int exponent = (v > 0.9999 && v < 9.0001) ? 0 : static_cast<int>(std::floor(std::log10(v)));
  v += std::pow(10.0, exponent);
  return value;
}

bool CLogDia_generic::BuildGrid(double xStart, double xEnd) {
  xAchse.SetRanges(0, 1, xStart, xEnd, CIntervall2::kLogarithmic);
  for (double size = xStart; size <= xEnd;) {
    double u = xAchse.ToScreen(NextLogGridValue(size));
    gitterLinien.push_back({u, 0, u, 1});
  }
  yAchse.SetRanges(0, 1, 0, 100, CIntervall2::kLinear);
  for (int p = 0; p <= 100; p += 10) {
    double v = yAchse.ToScreen(p);
    gitterLinien.push_back({0, v, 1, v});
  }
  return true;
}

void CLogDia_generic::SetKurve(std::string_view xList, std::string_view yList) {
  for (int k = 0; k < kMaxKurvenPunkte; ++k) {
    std::string y = GetField(yList, ';', k);
    if (y.empty()) break;
    double x = TextToDouble(GetField(xList, ';', k));
    if (HasPlatz(xAchse, x)) kurvenPunkte.push_back({xAchse.ToScreen(x), yAchse.ToScreen(TextToDouble(y))});
  }
  for (size_t i = 1; i < kurvenPunkte.size(); ++i)
    kurvenLinien.push_back({kurvenPunkte[i - 1].x, kurvenPunkte[i - 1].y, kurvenPunkte[i].x, kurvenPunkte[i].y});
}

void CLogDia_generic::AddSollkurve(std::string_view record) {
  bool declaredValues = GetEnclosed(record, '[', ']', 4) == "SDV";
  for (int field = 2; field <= 3; ++field) {
    std::string list = GetEnclosed(record, '[', ']', field);
    std::vector<LDG_PUNKT> points;
    for (int k = 0;; ++k) {
      std::string item = GetField(list, '|', k);
      if (item.empty()) break;
      ReplaceAll(item, ",", ".");
      double x = TextToDouble(GetField(item, ' ', 0));
      if (HasPlatz(xAchse, x))
        points.push_back({xAchse.ToScreen(x), yAchse.ToScreen(TextToDouble(GetField(item, ' ', 1)))});
    }
    if (declaredValues) {
      for (const auto& p : points) mdvDreiecke.push_back({field == 2 ? 1 : 0, p.x, p.y});
    } else {
      for (size_t i = 1; i < points.size(); ++i)
        grenzLinien.push_back({points[i - 1].x, points[i - 1].y, points[i].x, points[i].y});
    }
  }
}

void CLogDia_generic::AddDreieck(double x, double y, unsigned char kind, int outline) {
  if (!HasPlatz(xAchse, x)) return;
  dreiecke.push_back({kind, xAchse.ToScreen(x), yAchse.ToScreen(y), outline, x, y});
}

void CLogDia_generic::AddZweiSiebAnforderung(double size1, double size2, double passing1, double passing2,
                                             std::string text) {
  zweiSiebAnforderungen.push_back({xAchse.ToScreen(size1), xAchse.ToScreen(size2), yAchse.ToScreen(passing1),
                                   yAchse.ToScreen(passing2), std::move(text)});
}

void CLogDia_generic::AddXAchsentext(double position, std::string text) {
  xAchsentexte.push_back({xAchse.ToScreen(position), std::move(text)});
}

void CLogDia_generic::AddYAchsentext(double position, std::string text) {
  yAchsentexte.push_back({yAchse.ToScreen(position), std::move(text)});
}

bool CLogDia_generic::GetKurvenWert(double x, double& y) const {
  double u = xAchse.ToScreen(x);
  if (kurvenPunkte.size() < 2) return false;
  double v = 0;
  if (InterpolateOnSegments(kurvenPunkte, &LDG_PUNKT::x, &LDG_PUNKT::y, u, v)) {
    y = yAchse.ToWorld(v);
    return true;
  }
  if (u > kurvenPunkte[0].x) {
    y = 100;
    return true;
  }
  return false;
}
