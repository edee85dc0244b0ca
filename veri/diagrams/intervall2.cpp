#include "veri/diagrams/intervall2.h"

#include <cmath>

bool CIntervall2::SetRanges(double newTargetStart, double newTargetEnd, double newValueStart, double newValueEnd,
                            int newMode) {
  targetStart = newTargetStart;
  targetEnd = newTargetEnd;
  valueStart = newValueStart;
  valueEnd = newValueEnd;
  mode = newMode;
  return true;
}

double CIntervall2::ToScreen(double value) const {
  if (mode == kLinear)
    return ((targetEnd - targetStart) / (valueEnd - valueStart)) * (value - valueStart) + targetStart;
  if (mode == kLogarithmic)
    return ((targetEnd - targetStart) / (std::log10(valueEnd) - std::log10(valueStart))) *
               (std::log10(value) - std::log10(valueStart)) +
           targetStart;
  return 0.0;
}

double CIntervall2::ToWorld(double position) const {
  if (mode == kLinear)
    return ((valueEnd - valueStart) / (targetEnd - targetStart)) * (position - targetStart) + valueStart;
  if (mode == kLogarithmic)
    return std::pow(
        10.0, (position - targetStart) / ((targetEnd - targetStart) / (std::log10(valueEnd) - std::log10(valueStart))) +
                  std::log10(valueStart));
  return 0.0;
}
