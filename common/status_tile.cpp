#include "common/status_tile.h"

#include "common/record_string.h"

namespace status_tile {

SquareColors SquareColorsFor(int status) {
  switch (status) {
    case 0:
      return {kBlack, {0, 0, 127}};
    case 1:
      return {kBlack, {0, 255, 63}};
    case 2:
      return {kBlack, {255, 0, 0}};
    case 9:
      return {{0, 0, 255}, kWhite};
    default:
      return {kFace, kFace};
  }
}

std::string ShownText(std::string_view itemText) {
  return GetField(itemText, '|', 4);
}

void PaintTile(Canvas& canvas, const RectF& rect, std::string_view itemText, int status, bool hovered,
               Color windowText) {
  const bool required = status != kNotRequired;
  const bool lit = hovered && required;
  // Edges on whole device pixels and lines of one width, at any scale.
  const RectF r = canvas.AlignedToPixels(rect);
  const double line = canvas.ThinLineWidth();
  canvas.FillRect(r, lit ? kFaceHovered : kFace);
  Color textColor = lit ? kTextHovered : (required ? windowText : kTextNotRequired);

  if (required) {
    // The light lines come last and win at the shared corners.
    canvas.FillRect({r.left, r.bottom - line, r.right, r.bottom}, kEdgeDark);
    canvas.FillRect({r.right - line, r.top, r.right, r.bottom}, kEdgeDark);
    canvas.FillRect({r.left, r.top, r.right, r.top + line}, kEdgeLight);
    canvas.FillRect({r.left, r.top, r.left + line, r.bottom}, kEdgeLight);

    // A not-required item's square would be face grey on face grey: not drawn.
    const SquareColors colors = SquareColorsFor(status);
    const RectF square = canvas.AlignedToPixels({r.left + 3, r.top + 2, r.left + 12, r.bottom - 2});
    canvas.FillRect(square, colors.frame);
    canvas.FillRect(square.Shrunk(line), colors.inner);
  }

  const std::string text = ShownText(itemText);
  if (!text.empty()) {
    canvas.SetTextColor(textColor);
    canvas.DrawTextInRect({r.left + kTextLeft, r.top, r.right, r.bottom}, text,
                          kAlignLeft | kAlignVCenter | kEndEllipsis);
  }
}

}  // namespace status_tile
