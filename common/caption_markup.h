#pragma once
// Captions of physical quantities, units and formulas with small tags inside
// the text: "<t>" lowers what follows (subscript), "<h>" raises it
// (superscript), "<n>" returns to the base line, "<fs>" switches to the symbol
// font (Greek letters), "<fn>" back to the normal font. "<=" is no tag. Any
// other tag is dropped; a tag without ">" swallows the rest of the text.
// CMultiStatic paints such captions through PaintCaption.
#include <string>
#include <string_view>
#include <vector>

#include "common/canvas.h"

// A piece of text drawn in one font at one height. offset: 3 raised, -3
// lowered, 0 on the base line.
struct CaptionRun {
  std::string text;
  int offset = 0;
  bool symbolFont = false;
  friend bool operator==(const CaptionRun&, const CaptionRun&) = default;
};

std::vector<CaptionRun> ParseCaptionMarkup(std::string_view text);

enum class CaptionAlign { Left, Center, Right };

// The alignment of a caption control: alignment -1 takes it from the style
// bits (2 right-aligned, else 1 centred, else left); any other alignment
// value: bits 2 and 4 both set centred, bit 2 alone right, else left.
CaptionAlign ResolveCaptionAlignment(int alignment, int styleBits);

// The drawn width: each run measured in its own font.
double MeasureCaption(Canvas& canvas, const std::vector<CaptionRun>& runs, const Font& normal, const Font& symbol);

// Paints the caption into a control of the rectangle: the inside (1 pixel in
// from every side) filled with the face colour, then the runs in black from
// y = top + 2 (minus the run's offset), starting left, centred on the measured
// width or right-aligned.
void PaintCaption(Canvas& canvas, const RectF& rect, std::string_view text, CaptionAlign align, const Font& normal,
                  const Font& symbol, Color face);
