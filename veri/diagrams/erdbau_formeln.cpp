#include "veri/diagrams/erdbau_formeln.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "common/numbers.h"

namespace {

// Inputs at or below this count as missing.
constexpr double kKeinWert = 1e-7;

}  // namespace

double Ev2Schichtdicke(double x, double y) {
  return (8e-6 * x * x + 4e-5 * x - 1.6804) * y + (0.00811 - 2e-5 * x) * y * y +
         (1.267e-5 * x * x * x - 0.00822 * x * x + 1.68053 * x);
}

bool LayerThicknessForEv2(double sollEv2, double unterlageEv2, int& dicke) {
  if (!(sollEv2 > kKeinWert) || !(unterlageEv2 > kKeinWert)) return false;
  const double gerundet = std::trunc(Ev2Schichtdicke(sollEv2, unterlageEv2) + 0.5);
  if (!(std::fabs(gerundet) <= INT_MAX)) return false;
  dicke = static_cast<int>(gerundet);
  return true;
}

int ReachableEv2(double unterlageEv2, double dickeCm) {
  if (!(unterlageEv2 > kKeinWert) || !(dickeCm > kKeinWert)) return 5;
  for (int i = 0; i <= 180; ++i)
    if (Ev2Schichtdicke(i, unterlageEv2) > dickeCm) return i - 1;
  return -999;
}

int SubgradeEv2ForThickness(double sollEv2, double dickeCm) {
  if (!(sollEv2 > kKeinWert) || !(dickeCm > kKeinWert)) return 5;
  for (int i = 0; i <= 120; ++i)
    if (dickeCm > std::trunc(Ev2Schichtdicke(sollEv2, i) + 0.5)) return i - 1;
  return 0;
}

std::string ComputeAdditiveAmount(std::string_view wassergehalt, std::string_view temperatur,
                                  std::string_view zusatzwasser, double a, double ziel, double faktor) {
  if (!(a >= 1)) return {};
  if (wassergehalt.empty()) return "Wnat?";
  const double r = StringToDouble(zusatzwasser);
  const double t = temperatur.empty() ? 15 : StringToDouble(temperatur);
  if (t < 0) return "zu kalt!";
  const double p = StringToDouble(wassergehalt);
  const double l = r * 0.001 / a + p;
  if (ziel >= l) return "Wasserzugabe!";
  const double aa = a * 0.003, e = p * 0.009, m = p * 0.001 * t;
  const auto reicht = [&](double menge) {
    return ziel - 0.0004 * menge * menge + 0.015 * menge > l - (m + e * menge * menge + aa * menge) * faktor;
  };
  for (int i = 0; i <= 250; ++i) {
    const double grob = i / 10.0;
    if (!reicht(grob)) continue;
    // The amount lies in the last step of 0.1; no step starts below 0.
    const double von = std::max(0.0, grob - 0.1);
    for (int j = 0; j <= 100; ++j) {
      const double menge = von + j / 100.0;
      if (reicht(menge)) return FormatDouble(menge, 2);
    }
    return "nicht anwendbar";
  }
  return "nicht anwendbar";
}
