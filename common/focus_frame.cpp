#include "common/focus_frame.h"

void DrawFocusFrame(Canvas& canvas, const RectF& rect) {
  const RectF frame{rect.left + 1, rect.top + 1, rect.right - 2, rect.bottom - 2};
  canvas.SetNoBrush();
  canvas.SetPen(kWhite, 1.0, PenStyle::Solid);
  canvas.DrawRect(frame);
  canvas.SetPen(kBlack, 1.0, PenStyle::Dot);
  canvas.DrawRect(frame);
}
