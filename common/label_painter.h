#pragma once
// How the colour label (CLabel) paints itself, on any canvas: background
// (solid, horizontal gradient or none when transparent), text colour, 3-D text
// and the flashing text. The Qt control keeps a LabelLook and hands it here;
// tests paint on a RecordingCanvas.
//
// Also the range check of the status label (CStatusStatic), which recolours a
// number that is out of its range.
#include <optional>
#include <string_view>
#include <vector>

#include "common/canvas.h"

enum class LabelAlign { Left, Center, Right };

struct LabelLook {
  Color textColor = kBlack;
  Color text3DColor = kWhite;
  Color defaultBackground{240, 240, 240};  // the dialog face colour
  // A solid background colour was set (fill mode 0); else the default
  // background is used (or the gradient when fillMode != 0).
  bool hasBackground = false;
  Color backgroundColor;  // solid colour, or the left end of the gradient
  Color secondColor;      // the right end of the gradient
  int fillMode = 0;       // 0 solid, anything else a horizontal gradient
  bool transparent = false;
  bool text3D = false;
  bool text3DRightDown = false;  // the 3-D copy lies 1 pixel right and down, else left and up
  bool rotated = false;          // the control draws rotated text itself; only the background here
  int flashKind = 0;             // 0 none, 1 text, 2 background
  int flashPhase = 0;            // toggled every 500 ms while flashing
  Font font;
  LabelAlign align = LabelAlign::Left;
  bool wordWrap = true;  // left-aligned text only; centred and right-aligned text always wraps
  bool centerImage = false;
};

// One band of a gradient: the rectangle to fill (one pixel wider than the
// band, so no gap stays between bands) and its colour.
struct GradientBand {
  RectF rect;
  Color color;
};

// The bands of a left-to-right gradient over the rectangle: as many bands as
// pixels, at most 100; the last band reaches the right edge. None for a
// rectangle narrower than 1 pixel.
std::vector<GradientBand> GradientBands(const RectF& rect, Color from, Color to);

// The canvas text flags for the label's text.
int LabelTextFlags(const LabelLook& look, std::string_view text);

// The colour the text is drawn in now (a flashing text takes the background's
// colour every other period).
Color LabelTextColor(const LabelLook& look);

// Paints background and text into the rectangle (the control's client area).
void PaintLabel(Canvas& canvas, const LabelLook& look, const RectF& rect, std::string_view text);

// The range check of a status label: 1 (far out: white on red), 2 (out:
// black on orange) or 3 (in range) for the check type and the value.
int CheckValueRange(int checkType, double value);

struct LabelColours {
  Color text;
  Color background;
};

inline constexpr LabelColours kOutOfRangeColours{kWhite, {255, 0, 0}};
inline constexpr LabelColours kWarningColours{kBlack, {255, 185, 63}};

// The warning colours a status label takes for its text; nothing when the
// normal colours stay (empty text, or the value is in range).
std::optional<LabelColours> StatusColoursFor(int checkType, std::string_view text);
