#include "veri/grading/siebkurve.h"

#include <cmath>

#include "common/numbers.h"
#include "common/record_string.h"
#include "veri/diagrams/segment_interpolation.h"

CSiebkurve::CSiebkurve() {
  groessenAchse.SetRanges(0, 1, 0.001, 100, CIntervall2::kLogarithmic);
  durchgangsAchse.SetRanges(0, 1, 0, 100, CIntervall2::kLinear);
}

bool CSiebkurve::SetPunkte(std::string_view sizes, std::string_view passing) {
  punkte.clear();
  // Field i of a list, one after the other (a list that has ended gives
  // empty fields).
  const auto next = [](std::string_view& rest) {
    const size_t end = rest.find(';');
    const std::string_view field = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return field;
  };
  if (sizes != groessenText) {
    groessenText = sizes;
    groessenX.clear();
    for (std::string_view rest = sizes; !rest.empty();) {
      const double size = TextToDouble(next(rest));
      groessenX.push_back(size > 0 ? groessenAchse.ToScreen(size) : std::nan(""));
    }
  }
  for (size_t i = 0; static_cast<int>(punkte.size()) < kMaxPunkte; ++i) {
    const std::string_view p = next(passing);
    if (p.empty()) break;
    if (i >= groessenX.size() || std::isnan(groessenX[i])) continue;
    punkte.push_back({groessenX[i], durchgangsAchse.ToScreen(TextToDouble(p))});
  }
  return true;
}

bool CSiebkurve::GetKorndurchmesser(double p, double& size) const {
  if (punkte.size() < 2) return false;
  double x = 0;
  if (!InterpolateOnSegments(punkte, &SIEBKURVEN_PUNKT::y, &SIEBKURVEN_PUNKT::x, durchgangsAchse.ToScreen(p), x))
    return false;
  size = groessenAchse.ToWorld(x);
  return true;
}

bool CSiebkurve::GetDurchgang(double size, double& p) const {
  if (punkte.size() < 2) return false;
  double c = groessenAchse.ToScreen(size);
  double y = 0;
  if (InterpolateOnSegments(punkte, &SIEBKURVEN_PUNKT::x, &SIEBKURVEN_PUNKT::y, c, y)) {
    p = durchgangsAchse.ToWorld(y);
    return true;
  }
  // Above the largest sieve everything passes; finer than the smallest
  // sieve there is no value.
  if (c > punkte[0].x) {
    p = 100;
    return true;
  }
  return false;
}

void KornTab::AddZeile(std::string_view size, std::string_view mass, std::string_view retained,
                       std::string_view passing) {
  AddZeile(StringToDouble(size), mass, retained, passing);
}

void KornTab::AddZeile(double size, std::string_view mass, std::string_view retained, std::string_view passing) {
  double previous = empty() ? 0.0 : back().groesse;
  push_back({previous, size, StringToDouble(mass), StringToDouble(retained), StringToDouble(passing)});
}

bool KornTab::GetDurchgangsDifferenz(double size1, double size2, double& difference) const {
  difference = 0;
  if (size() < 2) return false;
  size_t i = 0;
  while (i < size() && (*this)[i].groesse < size1) ++i;
  if (i == size()) return false;
  size_t j = i;
  while (j < size() && (*this)[j].groesse < size2) ++j;
  if (j == size()) return false;
  difference = (*this)[j].durchgang - (*this)[i].durchgang;
  return true;
}

std::string SiebSchluessel(std::string_view sizeText) {
  std::string text = FormatDouble(StringToDouble(sizeText), 3);
  bool negative = !text.empty() && text[0] == '-';
  size_t width = 7;
  if (text.size() < width) text.insert(negative ? 1 : 0, width - text.size(), '0');
  return text;
}
