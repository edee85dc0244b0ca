#pragma once
// The keyboard focus on drawn lists and grids: the current entry or cell of a
// list that has the focus gets a dotted frame on a white one, seen on every
// background (tiles, coloured rows, selected rows).
#include "common/canvas.h"

// Frames the inside of the rectangle.
void DrawFocusFrame(Canvas& canvas, const RectF& rect);
