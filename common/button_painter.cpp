#include "common/button_painter.h"

#include <algorithm>

namespace button_st {

void ButtonPainter::ResetColors() {
  for (int i = 0; i < kColorCount; ++i) colors[i] = (i % 2 == 0) ? system.face : system.text;
}

void ButtonPainter::Paint(Canvas& canvas, const RectF& item, std::string_view caption, const ButtonState& state) {
  RectF rect = item;
  if (!transparent) OnDrawBackground(canvas, rect, state);
  OnDrawBorder(canvas, rect, state);

  RectF captionRect = item;
  const bool hasCaption = !caption.empty();
  if (imageWidth > 0 && imageHeight > 0) DrawButtonIcon(canvas, hasCaption, item, captionRect, state);
  if (hasCaption) DrawButtonText(canvas, caption, item, captionRect, state);

  if (state.focused && (!flat || drawFlatFocus)) {
    canvas.SetNoBrush();
    canvas.SetPen(system.text, 1.0, PenStyle::Dot);
    canvas.DrawRect({item.left + 3, item.top + 3, item.right - 4, item.bottom - 4});
  }
}

void ButtonPainter::OnDrawBackground(Canvas& canvas, RectF& rect, const ButtonState& state) {
  if (!flat && (state.focused || state.isDefault)) {
    Draw3dRect(canvas, rect, kBlack, kBlack);
    rect = rect.Shrunk(1);
  }
  Color back = colors[kBackInactive];
  if (state.hovered || state.pressed)
    back = colors[kBackActive];
  else if (state.focused)
    back = colors[kBackFocus];
  canvas.FillRect(rect, back);
}

void ButtonPainter::OnDrawBorder(Canvas& canvas, const RectF& r, const ButtonState& state) {
  if (state.pressed) {
    if (!flat)
      Draw3dRect(canvas, r, system.shadow, system.shadow);
    else if (drawBorder)
      Draw3dRect(canvas, r, system.shadow, system.highlight);
    return;
  }
  if (!flat) {
    // The classic raised edge: two lines on each side.
    Draw3dRect(canvas, r, system.highlight, system.darkShadow);
    Draw3dRect(canvas, r.Shrunk(1), system.light, system.shadow);
  } else if (state.hovered && drawBorder) {
    Draw3dRect(canvas, r, system.highlight, system.shadow);
  }
}

RectF ButtonPainter::PlaceImage(bool hasCaption, const RectF& item, RectF& caption, bool pressed) const {
  const double w = imageWidth, h = imageHeight;
  const double centredLeft = item.left + (item.Width() - w) / 2;
  const double centredTop = item.top + (item.Height() - h) / 2;
  double left = centredLeft, top = centredTop;
  switch (align) {
    case kAlignImageAbove:
      if (hasCaption) {
        top = item.top + marginY;
        caption.top += h + marginY;
      }
      break;
    case kAlignImageRight:
      if (hasCaption) {
        left = item.right - marginX - w;
        caption.right -= w + marginX;
      }
      break;
    default:
      if (hasCaption) {
        left = item.left + marginX;
        caption.left += w + marginX;
      }
      break;
  }
  if (pressed && !checkBoxMode) {
    left += pressedOffsetX;
    top += pressedOffsetY;
  }
  return {left, top, left + w, top + h};
}

void ButtonPainter::DrawButtonIcon(Canvas& canvas, bool hasCaption, const RectF& item, RectF& caption,
                                   const ButtonState& state) {
  RectF where = PlaceImage(hasCaption, item, caption, state.pressed);
  DrawImage(canvas, where, state.pressed || state.hovered, state.disabled);
}

void ButtonPainter::DrawImage(Canvas&, const RectF&, bool, bool) {}

void ButtonPainter::DrawButtonText(Canvas& canvas, std::string_view text, const RectF&, RectF caption,
                                   const ButtonState& state) {
  if (state.pressed && !checkBoxMode) {
    caption.left += pressedOffsetX;
    caption.right += pressedOffsetX;
    caption.top += pressedOffsetY;
    caption.bottom += pressedOffsetY;
  }
  const int flags = kAlignHCenter | kAlignVCenter | kWordWrap;
  if (state.disabled) {
    // Embossed: a light copy one pixel down and right, the shadow in place.
    canvas.SetTextColor(system.highlight);
    canvas.DrawTextInRect({caption.left + 1, caption.top + 1, caption.right + 1, caption.bottom + 1}, text, flags);
    canvas.SetTextColor(system.shadow);
    canvas.DrawTextInRect(caption, text, flags);
    return;
  }
  Color fore = colors[kForeInactive];
  if (state.hovered || state.pressed)
    fore = colors[kForeActive];
  else if (state.focused)
    fore = colors[kForeFocus];
  canvas.SetTextColor(fore);
  canvas.DrawTextInRect(caption, text, flags);
}

void ButtonPainter::Draw3dRect(Canvas& canvas, const RectF& r, Color topLeft, Color bottomRight) {
  canvas.FillRect({r.left, r.top, r.right - 1, r.top + 1}, topLeft);
  canvas.FillRect({r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
  canvas.FillRect({r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
  canvas.FillRect({r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

Color DarkenedPixel(Color c) {
  if (c == kBlack) return c;
  auto part = [](std::uint8_t v) { return static_cast<std::uint8_t>(v * 0.75); };
  return {part(c.r), part(c.g), part(c.b)};
}

Color GreyPixel(Color c) {
  if (c == kBlack) return c;
  auto grey = static_cast<std::uint8_t>(0.299 * c.r + 0.587 * c.g + 0.114 * c.b);
  return {grey, grey, grey};
}

std::optional<Color> ShiftedColor(Color c, int amount) {
  if (amount < -255 || amount > 255) return std::nullopt;
  auto part = [amount](std::uint8_t v) { return static_cast<std::uint8_t>(std::clamp(v + amount, 0, 255)); };
  return Color{part(c.r), part(c.g), part(c.b)};
}

}  // namespace button_st
