#include "veri/diagrams/logdia.h"

#include <algorithm>
#include <cmath>

#include "common/messages.h"
#include "common/numbers.h"
#include "common/record_string.h"

namespace {

// Positions are whole logical units, cut toward zero. A value a rounding
// error short of a whole unit (the right edge of the plot area, 100 %)
// counts as that unit; a size of 0 or below lies far left of the chart.
int GanzeEinheiten(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::trunc(std::clamp(v + std::copysign(1e-6, v), -1e9, 1e9)));
}

}  // namespace

bool CLogDia::Create(const LOGDIA_PARAMETER& layout) {
  erstellt_ = false;
  xWerte_.clear();
  dreiecke_.clear();
  // Below 0 there is no logarithm, and equal ends or an empty plot area
  // give no scale.
  hatLayout_ = layout.xMin > 0 && layout.xMax > layout.xMin && std::isfinite(layout.xMax) && layout.breite > 0 &&
               layout.hoehe > 0;
  layout_ = hatLayout_ ? layout : LOGDIA_PARAMETER();
  xAchse_ = CIntervall2();
  if (!hatLayout_) return false;
  xAchse_.SetRanges(0, layout.breite, layout.xMin, layout.xMax, CIntervall2::kLogarithmic);
  erstellt_ = true;
  return true;
}

double CLogDia::ComputeLogFaktor() const {
  if (!hatLayout_) return 0.0;
  return layout_.breite / (std::log10(layout_.xMax) - std::log10(layout_.xMin));
}

void CLogDia::Warnung(std::string_view funktion) const {
  ShowMessage("CLogDia\n\nWARNUNG:\n" + std::string(funktion) +
                  "() darf nur NACH Create() \nund VOR zeichnen() aufgerufen werden",
              MsgIcon::Error);
}

void CLogDia::SetXAchsenWert(double value, std::string_view label, std::string_view font, int fontHeight, int distance,
                             int side, int horizontal) {
  if (xWerte_.size() >= kMaxEintraege) return;
  if (!erstellt_) return Warnung("SetXAchsenWert");
  xWerte_.push_back({value, std::string(label), std::string(font), fontHeight, side, distance, horizontal});
}

void CLogDia::SetDreieck(double x, double y, int kind, int outline) {
  if (dreiecke_.size() >= kMaxEintraege) return;
  if (!erstellt_) return Warnung("SetDreieck");
  dreiecke_.push_back({x, y, kind, 200, outline});
}

void CLogDia::AddAnforderungDreiecke(std::string_view text) {
  for (int i = 0;; ++i) {
    const std::string eintrag = GetField(text, '@', i);
    if (eintrag.empty()) break;
    if (GetField(eintrag, '|', 3) != "1" || !GetField(eintrag, '|', 7).empty()) continue;
    const int umriss = GetField(eintrag, '|', 5) == "0" ? 1 : 0;
    const double x = TextToDouble(GetField(eintrag, '|', 0));
    const bool vonOben = GetField(eintrag, '|', 4) == "1";
    const std::string wert = GetField(eintrag, '|', 1);
    const auto strich = wert.find('-');
    if (strich != std::string::npos && strich > 0) {
      const double a = TextToDouble(GetField(wert, '-', 0));
      const double b = TextToDouble(GetField(wert, '-', 1));
      if (vonOben) {
        SetDreieck(x, 100 - a, 0, umriss);
        SetDreieck(x, 100 - b, 1, umriss);
      } else {
        SetDreieck(x, a, 1, umriss);
        SetDreieck(x, b, 0, umriss);
      }
    } else {
      const double v = TextToDouble(GetField(wert, '_', 0));
      const int unten = wert.find("_L") == std::string::npos ? 1 : 0;
      if (vonOben)
        SetDreieck(x, 100 - v, 1 - unten, umriss);
      else
        SetDreieck(x, v, unten, umriss);
    }
  }
}

void CLogDia::SetFensterUrsprung(int x, int y) {
  fensterX_ = x - layout_.ursprungX;
  fensterY_ = y - layout_.ursprungY;
}

int CLogDia::XToScreen(double x, int mode) const {
  const int position = GanzeEinheiten(xAchse_.ToScreen(x));
  return mode == kFenster ? position - fensterX_ : position;
}

int CLogDia::YToScreen(double percent, int mode) const {
  const int position = -layout_.hoehe + GanzeEinheiten(layout_.hoehe * percent / 100);
  return mode == kFenster ? position - fensterY_ : position;
}

LogPunkt CLogDia::PointToScreen(double x, double percent, int mode) const {
  return {XToScreen(x, mode), YToScreen(percent, mode)};
}

double CLogDia::ScreenToX(int x) const {
  return xAchse_.ToWorld(x + fensterX_);
}

double CLogDia::ScreenToY(int y) const {
  if (!hatLayout_) return 0.0;
  return 100.0 + (y + fensterY_) * 100.0 / layout_.hoehe;
}

LogPunkt CLogDia::RotatePoint(int x, int y) const {
  const int grad = layout_.winkel / -10;
  const double theta = grad * 3.1415926535 / 180.0;
  const double c = std::cos(theta), s = std::sin(theta);
  return {static_cast<int>(std::trunc(x * c - y * s)), static_cast<int>(std::trunc(y * c + x * s))};
}
