#pragma once
// The tiles of the status tile list box (CButtonListbox): each item is a
// raised tile with a small status square and one text, field 4 of the item's
// "|" record. Status codes: 0 result without verdict, 1 fulfilled, 2 not
// fulfilled, 9 no result, -1 not required (flat grey, never lit up).
#include <string_view>

#include "common/canvas.h"

namespace status_tile {

inline constexpr Color kFace{191, 191, 191};
inline constexpr Color kFaceHovered{227, 227, 227};
inline constexpr Color kEdgeLight{239, 239, 239};
inline constexpr Color kEdgeDark{31, 31, 31};
inline constexpr Color kTextHovered{0, 0, 127};
inline constexpr Color kTextNotRequired{227, 227, 227};

inline constexpr int kNotRequired = -1;

// The text starts this far right of the tile's left edge, after the square.
inline constexpr int kTextLeft = 15;

struct SquareColors {
  Color frame;
  Color inner;
};

// Frame and inner colour of the status square; unknown codes are face grey.
SquareColors SquareColorsFor(int status);

// The text a tile shows: field 4 of the "|"-separated item text.
std::string ShownText(std::string_view itemText);

// Paints one item into its rectangle. `windowText` is the system's window text colour.
void PaintTile(Canvas& canvas, const RectF& rect, std::string_view itemText, int status, bool hovered,
               Color windowText);

}  // namespace status_tile
