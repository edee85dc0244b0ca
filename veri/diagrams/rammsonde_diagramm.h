#pragma once
// The bar diagrams of a dynamic probing: depth runs downward from the top
// edge in layers, the blow-count scale along the top edge, and each layer
// gets a grey bar as long as its blow count (cut at the last scale value).
//
// Print values ("|" fields of "@" lists):
//   0  the blow-count scale: tick values, evenly spaced; their texts are the
//      labels
//   1  depth labels, one per layer boundary (boundary 0 is the top of the
//      first layer)
//   2  the blow count of each layer, top layer first (an empty field is one
//      layer of 0 blows)
#include <string>

#include "veri/diagrams/boden_diagramm.h"

class CAchsTexte;

// Layers on one page.
inline constexpr int kRammsondeSeitenSchichten = 30;

// All layers, 90 of them to the frame height (deeper ones run below the
// frame); long depth ticks at every 10th boundary, a depth label at every
// second. A scale of fewer than two values, or an empty range, draws the
// frame only.
void DrawRammsonde(DiagrammFlaeche& dc, const std::string& text, DiagrammRahmen rc, const CAchsTexte& axisTexts,
                   const DiagrammStift& framePen, const DiagrammStift& gridPen, const DiagrammSchrift& textFont,
                   const DiagrammSchrift& verticalFont);

// One page of at most 30 layers of 2.79 mm from the layer 10 x startMetre on
// (a negative start counts as 0); the frame is 30 layers high whatever the
// bottom of rc is. Every boundary carries its depth label.
void DrawRammsondeSeite(DiagrammFlaeche& dc, const std::string& text, DiagrammRahmen rc, const CAchsTexte& axisTexts,
                        const DiagrammStift& framePen, const DiagrammStift& gridPen, const DiagrammSchrift& textFont,
                        const DiagrammSchrift& verticalFont, int startMetre);
