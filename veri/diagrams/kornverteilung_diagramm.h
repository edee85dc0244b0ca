#pragma once
// The grain-size distribution diagram of a soil: a logarithmic grain-size
// axis across, percentage passing up, optionally a band of the soil-fraction
// names above the plot, one or more grading curves drawn as never-falling
// smoothed curves with point marks, a marked line at 15 % per curve,
// triangle marks of requirements, and a further polyline with circles at its
// ends.
//
// Print values ("|" fields of "@" lists; numbers with "," or "."):
//   0  grain-size scale in mm: first (0 read as 0.001) and last give the
//      range; without the band they are the ticks and their texts
//   1  percentage scale: first and last give the range; the tick texts
//   2  grain sizes of the grading curves: one list, or several groups
//      "(..),(..)" (the field starts with "(")
//   3  percentages passing, grouped like field 2
//   4, 5  grain sizes and percentages of triangles pointing down
//   6, 7  the same of triangles pointing up
//   8  "1": the fraction band, and the fraction limits as ticks
//   9  per curve a group "(1@d1@d2)": the line at 15 % from d1 to d2 (mm,
//      0 read as 0.01); a group not starting with "1" draws none
//   10, 12  grain sizes (0 read as 0.01) and percentages of the polyline
#include <string>

#include "veri/diagrams/boden_diagramm.h"

class CAchsTexte;

// Marks of the curves: 0 a circle, 1 a cross, any other kind a square, of
// half size h about (x, y); outlined with the selected pen, circle and square
// filled with the selected brush.
void DrawMarker(DiagrammFlaeche& dc, int kind, double x, double y, double h);
// A mark at each end of a line.
void DrawMarkedLine(DiagrammFlaeche& dc, int kind, double x1, double y1, double x2, double y2, double h);

// The band takes the 1300 units below the frame's top (and 220 above it);
// the plot lies below it. The titles are the axis texts 0 and 1 of
// "DIA_ACHS_BESCHR_KORNVERT". `large`: marks of half size 100 and blue
// triangles, else 80 and black. The first curve gets circles, the second
// crosses, the others squares. A grain size of 0 or less has no place on
// the axis and is left out of a curve. Fewer than two values on an axis, or
// an empty range, draw the frame only.
void DrawKornverteilungDiagramm(DiagrammFlaeche& dc, const std::string& text, DiagrammRahmen rc,
                                const CAchsTexte& axisTexts, const DiagrammStift& framePen,
                                const DiagrammStift& gridPen, const DiagrammSchrift& textFont,
                                const DiagrammSchrift& verticalFont, bool large);
