#pragma once
// The plasticity chart of a consistency-limit test: the plasticity index Ip
// (up, 0 to 50 %) over the liquid limit wl (across, 0 to 90 %), labelled in
// fractions, with the A-line (Ip = 0.73 (wl - 20)), the boundaries of the
// plasticity ranges, the names of the ranges and soil groups, and a
// bull's-eye at the measured pair. Reads fields 15 (wl) and 16 (Ip), both
// fractions, of the consistency-limit print values (zustand_diagramm.h).
#include <string>

#include "veri/diagrams/boden_diagramm.h"

class CAchsTexte;

// The A-line's corners in % (wl, Ip): where it meets Ip = 4, Ip = 7 and the
// top edge.
inline constexpr PointF kALinieIp4{25.4794, 4};
inline constexpr PointF kALinieIp7{29.589, 7};
inline constexpr PointF kALinieOben{88.4931, 50};

// A pair with wl or Ip of 0.001 or less gets no mark; a pair beyond the
// scales is marked all the same. omitPercent has no visible effect.
void DrawZustandIp(DiagrammFlaeche& dc, const std::string& text, DiagrammRahmen rc, const CAchsTexte& axisTexts,
                   const DiagrammStift& framePen, const DiagrammStift& gridPen, const DiagrammSchrift& textFont,
                   const DiagrammSchrift& verticalFont, bool omitPercent);
