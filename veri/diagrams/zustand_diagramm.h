#pragma once
// The diagrams of a consistency-limit test, all painted from one print-value
// text:
//  - DrawZustandWl: the flow diagram: water content (up) over the number of
//    blows on a logarithmic scale, the measured points, the flow line and the
//    liquid limit wl read at 25 blows;
//  - DrawZustandWp: a water-content strip with the plastic limit wp, the
//    liquid limit wl, the band between them and the plasticity index Ip;
//  - DrawZustandIc: a strip of the consistency-index scale with its named
//    ranges and a marker at the measured index Ic;
//  - DrawZustandIp (plastizitaet_diagramm.h): the plasticity chart.
//
// Print values ("|" fields of "@" lists):
//   0  tick values of the blow-count axis (0 stands on the left edge)
//   1  tick values of the water-content axis
//   2, 3  blow counts and water contents of the measurements
//   4  the flow line: N1, w1, N2, w2
//   5  the liquid limit wl in the unit of field 1
//   7  tick values of the water-content strip in % (labelled in fractions)
//   8, 9  the plastic and the liquid limit as fractions
//   10  the plasticity index (shown as it stands)
//   12  the consistency-index scale, 11 values: the range limits fest,
//       halbfest, steif, weich, breiig, flüssig at values 0, 3, 4, 5, 6, 8, 10
//   13  the consistency index Ic
//   15, 16  liquid limit and plasticity index as fractions (plasticity chart)
// With `omitPercent` false the value texts end in " %".
#include <string>

#include "veri/diagrams/boden_diagramm.h"

class CAchsTexte;

// Fewer than two water-content ticks draw nothing; fewer than two blow-count
// ticks, or an empty range, the frame only. Points strictly between the
// first and last blow count and within the water contents get a cross; a
// blow count of 0 counts as 0.01.
void DrawZustandWl(DiagrammFlaeche& dc, const std::string& text, DiagrammRahmen rc, const CAchsTexte& axisTexts,
                   const DiagrammStift& framePen, const DiagrammStift& gridPen, const DiagrammSchrift& textFont,
                   const DiagrammSchrift& verticalFont, bool omitPercent);

// The band from wp to wl, placed on the strip's scale from its first value;
// "Eingabefehler: wp > wl" instead when wl is not right of wp or either lies
// off the scale. Fewer than two ticks, or an empty range, draw the frame
// only. gridPen and verticalFont are not used.
void DrawZustandWp(DiagrammFlaeche& dc, const std::string& text, DiagrammRahmen rc, const CAchsTexte& axisTexts,
                   const DiagrammStift& framePen, const DiagrammStift& gridPen, const DiagrammSchrift& textFont,
                   const DiagrammSchrift& verticalFont, bool omitPercent);

// The marker only when Ic lies on the scale; the Ic text always. A scale of
// fewer than 11 values, or an empty range, draws the frame only. gridPen and
// verticalFont are not used.
void DrawZustandIc(DiagrammFlaeche& dc, const std::string& text, DiagrammRahmen rc, const CAchsTexte& axisTexts,
                   const DiagrammStift& framePen, const DiagrammStift& gridPen, const DiagrammSchrift& textFont,
                   const DiagrammSchrift& verticalFont, bool omitPercent);
