#pragma once
// The diagram of a plate-load test: the horizontal scale runs along the top
// edge, the vertical scale downward from it; up to three point lists, two
// with a fitted parabola and one as a polyline.
//
// Print values ("|" fields of "@" lists):
//   0  horizontal tick values (their texts are the labels; first and last
//      give the range)
//   1  vertical tick values, from the top edge down
//   2, 3  first list: horizontal and vertical values
//   4, 5  third list
//   6, 7  second list
#include <string>

#include "veri/diagrams/boden_diagramm.h"

class CAchsTexte;

// Whether the first list has at least three values: only then are the lists
// drawn.
bool HasPlattendruckWerte(const std::string& text);

// Frame, titles (axis texts 0 and 1 of "DIA_ACHS_BESCHR_PLATTENDR"), evenly
// spaced ticks and labels; then, when the first list has its values: the
// first list from the origin with crosses and its parabola, the second list
// with crosses and its parabola (both parabolas from 0 to the list's last
// point), and the third list as a polyline with the grid pen, crosses on all
// but its end points. Points are placed on the scales from their first
// values; only points inside the ranges get crosses, curves are cut at the
// frame. Fewer than two tick values, or an empty range, draw the frame only.
void DrawPlattendruckDiagramm(DiagrammFlaeche& dc, const std::string& text, DiagrammRahmen rc,
                              const CAchsTexte& axisTexts, const DiagrammStift& framePen, const DiagrammStift& gridPen,
                              const DiagrammSchrift& textFont, const DiagrammSchrift& verticalFont);
