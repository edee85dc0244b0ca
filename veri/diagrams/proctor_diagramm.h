#pragma once
// The Proctor diagram: dry density over water content in a framed linear
// axis system with a dotted grid, scale texts and axis titles; the points of
// the main series as crosses with the Proctor curve (a cubic spline), a
// second series with a dashed spline, and a third curve without marks (the
// saturation line). The graph page of the Proctor test and the report draw
// it with the same painter.
//
// Print values (eight "|" fields of "@" lists):
//   0  scale values of the water-content axis [%]; first and last give the
//      range, each text stands under its tick (ticks are evenly spaced)
//   1  scale values of the dry-density axis [Mg/m³]
//   2, 3  water contents and dry densities of the main series
//   4, 5  the same of the second series
//   6, 7  the third curve
#include <string>

#include "common/canvas.h"
#include "veri/diagrams/boden_diagramm.h"

class CAchsTexte;

// Draws the diagram into the frame `rc`. Titles: "Wassergehalt " and
// "Trockendichte " followed by the axis texts 1 and 0 of the key
// "DIA_ACHS_BESCHR_PROCTOR". Fewer than two scale values on an axis draw
// nothing; an empty range draws only the frame. The last parameter is not
// used.
void DrawProctorDiagram(DiagrammFlaeche& dc, const std::string& text, DiagrammRahmen rc, const CAchsTexte& axisTexts,
                        const DiagrammStift& framePen, const DiagrammStift& gridPen, const DiagrammSchrift& textFont,
                        const DiagrammSchrift& verticalFont, int);

// The frame of the diagram in a drawing area of the size (logical units).
DiagrammRahmen ProctorDiagrammRahmen(int breite, int hoehe);

// The drawing area of the graph page (and of the report): white with a thin
// black border, and the diagram with the page's pens and fonts (a black pen
// of 0.2 mm, a dotted grey grid, Tahoma of 3 mm) when there are points.
// `canvasProMm` is canvas units per millimetre.
void PaintProctorGrafik(Canvas& canvas, const RectF& feld, double canvasProMm, const std::string& diagrammText,
                        bool datenDa, const CAchsTexte& achsTexte);
