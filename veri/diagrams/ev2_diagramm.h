#pragma once
// Two diagrams of earthworks with fixed axes and titles:
//  - the required Ev2 values: the layer thickness in cm (up) needed on a
//    subgrade of the Ev2 value in MN/m² (across) for the required values 30,
//    45, 60, 80, 100, 120 and 150 MN/m² (the curves of Ev2Schichtdicke), and
//    one measured point;
//  - the binder addition in kg (up) over the layer thickness in cm (across)
//    as up to two straight lines through the origin.
//
// Print values (only fields 2 and 3 are read):
//   Ev2:    2  the subgrade's Ev2 of the measured point, 3  its layer thickness
//   binder: 2  the addition at 100 cm of the first line (frame pen),
//           3  the same of the second line (grid pen); 0 draws no line
#include <string>

#include "veri/diagrams/boden_diagramm.h"

class CAchsTexte;

// Frame, ticks, labels, grid and titles; the seven curves with their values
// written at the start of their visible part (from the subgrade value 9 on);
// the measured point as a cross with guide lines to both axes when it lies
// inside the chart (strictly between the left and right edges). axisTexts
// is not used.
void DrawEv2SollDiagramm(DiagrammFlaeche& dc, const std::string& text, DiagrammRahmen rc, const CAchsTexte& axisTexts,
                         const DiagrammStift& framePen, const DiagrammStift& gridPen, const DiagrammSchrift& textFont,
                         const DiagrammSchrift& verticalFont);

// Frame, ticks, labels, grid and titles, and the lines from (0, 0) to
// (100, value), cut at the frame. axisTexts is not used.
void DrawBindemittelDiagramm(DiagrammFlaeche& dc, const std::string& text, DiagrammRahmen rc,
                             const CAchsTexte& axisTexts, const DiagrammStift& framePen, const DiagrammStift& gridPen,
                             const DiagrammSchrift& textFont, const DiagrammSchrift& verticalFont);
