#pragma once
// Paints the grading chart (the model of CLogDia_generic, every coordinate in
// the unit square) into a rectangle of a canvas: the same code draws it in
// the grain-size dialog and into the PDF report.
//
// The chart keeps fixed margins in millimetres inside the rectangle (5 left
// and bottom for the axis labels, 2 right, 1 top) and draws:
//   grid lines            grey hairlines
//   x- and y-axis labels  a 1 mm tick and grey text (below / left of the axis)
//   declared-value marks  cyan arrow heads
//   requirement marks     black arrow heads, filled, or outlined
//   target lines          black 0.5 mm
//   curve lines           blue 0.5 mm
//   curve points          dark red dots of 2 mm
// An arrow head is 2 mm wide and 1.6 mm long with its tip on the point; the
// head of a lower limit (kind nonzero) hangs below the point, pointing up,
// that of an upper limit stands above it, pointing down.
//
// Positions are worked out in hundredths of a millimetre and cut to whole
// ones, as the chart was always drawn, so screen and paper agree.
#include "common/canvas.h"

class CLogDia_generic;

inline constexpr Color kKornsummenlinieGrau{127, 127, 127};
inline constexpr Color kKornsummenlinieBlau{0, 0, 191};
inline constexpr Color kKornsummenlinieRot{191, 0, 0};
inline constexpr Color kKornsummenlinieCyan{0, 255, 255};

// The chart's geometry in a rectangle: unit-square coordinates to canvas
// coordinates. `unitsPerMm` is the canvas units per millimetre (pixels on
// screen: dpi / 25.4; points in the PDF: 72 / 25.4).
class KornsummenlinieAbbildung {
 public:
  KornsummenlinieAbbildung(const RectF& rect, double unitsPerMm);

  // Canvas position of a unit-square coordinate.
  double X(double unitX) const;
  double Y(double unitY) const;
  PointF Punkt(double unitX, double unitY) const { return {X(unitX), Y(unitY)}; }
  // A length in hundredths of a millimetre on the canvas.
  double Laenge(double hundredthsOfMm) const { return hundredthsOfMm * scale_; }

 private:
  RectF rect_;
  double scale_;   // canvas units per hundredth of a millimetre
  double breite_;  // width in hundredths of a millimetre
  double hoehe_;   // height in hundredths of a millimetre
};

// Paints the whole chart (white background included) into the rectangle.
void DrawKornsummenlinie(Canvas& canvas, const CLogDia_generic& model, const RectF& rect, double unitsPerMm);

// The legend of what the chart shows, entry after entry from the rectangle's
// top-left corner, wrapping onto further lines: the measured curve with its
// points, target curves, declared values, lower and upper limits (only the
// kinds the model holds). Texts in the canvas's current font and colour.
void DrawKornsummenlinieLegende(Canvas& canvas, const CLogDia_generic& model, const RectF& rect, double unitsPerMm);
