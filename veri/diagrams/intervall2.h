#pragma once
// One axis of a chart: maps a world value (a sieve size in mm, a passing
// percentage, a unit-square coordinate) onto a target range and back, linear
// (mode 0) or base-10 logarithmic (mode 1); any other mode maps to 0.0.
// The formulas are evaluated in exactly this grouping so that every chart
// lands on the same digits; there is no clamping and no guard: a value of 0 or
// below on a logarithmic axis gives minus infinity or not-a-number, and
// keeping values positive and range ends distinct is the caller's duty.
class CIntervall2 {
 public:
  static constexpr int kLinear = 0;
  static constexpr int kLogarithmic = 1;

  // Stores the ranges; no check. Always true.
  bool SetRanges(double targetStart, double targetEnd, double valueStart, double valueEnd, int newMode);

  // Position of a world value.
  double ToScreen(double value) const;
  // World value of a position; the inverse of ToScreen.
  double ToWorld(double position) const;

  // Set directly by some callers; a new mapping maps everything to 0.
  double targetStart = 0.0;
  double targetEnd = 0.0;
  double valueStart = 0.0;
  double valueEnd = 0.0;
  int mode = -1;
};
