#include "common/label_painter.h"

#include <algorithm>

#include "common/numbers.h"

std::vector<GradientBand> GradientBands(const RectF& rect, Color from, Color to) {
  std::vector<GradientBand> bands;
  int width = static_cast<int>(rect.Width());
  if (width < 1) return bands;
  int count = std::min(width, 100);
  int divisor = count < 2 ? 1 : count;
  int bandWidth = width / divisor;
  // The colour parts in fixed point with 8 fraction bits.
  int red = from.r << 8, green = from.g << 8, blue = from.b << 8;
  int redStep = ((to.r - from.r) * 256) / divisor;
  int greenStep = ((to.g - from.g) * 256) / divisor;
  int blueStep = ((to.b - from.b) * 256) / divisor;
  double left = rect.left;
  for (int i = 0; i < count; ++i) {
    double right = i == count - 1 ? rect.right : left + bandWidth;
    Color color{static_cast<std::uint8_t>(red >> 8), static_cast<std::uint8_t>(green >> 8),
                static_cast<std::uint8_t>(blue >> 8)};
    bands.push_back({{left, rect.top, right + 1, rect.bottom}, color});
    red += redStep;
    green += greenStep;
    blue += blueStep;
    left = right;
  }
  return bands;
}

int LabelTextFlags(const LabelLook& look, std::string_view text) {
  if (look.centerImage) {
    if (text.find('\n') != std::string_view::npos) return kAlignHCenter | kAlignTop;
    return kAlignHCenter | kAlignVCenter;
  }
  switch (look.align) {
    case LabelAlign::Center:
      return kAlignHCenter | kAlignTop | kWordWrap;
    case LabelAlign::Right:
      return kAlignRight | kAlignTop | kWordWrap;
    case LabelAlign::Left:
      break;
  }
  return kAlignLeft | kAlignTop | (look.wordWrap ? kWordWrap : 0);
}

Color LabelTextColor(const LabelLook& look) {
  // A flashing text disappears into the set background every other period.
  if (look.flashKind == 1 && look.flashPhase == 0) return look.hasBackground ? look.backgroundColor : kBlack;
  return look.textColor;
}

void PaintLabel(Canvas& canvas, const LabelLook& look, const RectF& rect, std::string_view text) {
  canvas.Save();
  canvas.SetFont(look.font);
  if (!look.transparent) {
    // A flashing background shows the plain face colour every other period.
    bool backgroundOff = look.flashKind == 2 && look.flashPhase == 0;
    if (backgroundOff) {
      canvas.FillRect(rect, look.defaultBackground);
    } else if (look.fillMode != 0) {
      for (const auto& band : GradientBands(rect, look.backgroundColor, look.secondColor))
        canvas.FillRect(band.rect, band.color);
    } else {
      canvas.FillRect(rect, look.hasBackground ? look.backgroundColor : look.defaultBackground);
    }
  }
  Color textColor = LabelTextColor(look);
  if (!look.rotated) {
    int flags = LabelTextFlags(look, text);
    canvas.SetTextColor(textColor);
    canvas.DrawTextInRect(rect, text, flags);
    if (look.text3D) {
      double shift = look.text3DRightDown ? 1 : -1;
      canvas.SetTextColor(look.text3DColor);
      canvas.DrawTextInRect({rect.left + shift, rect.top + shift, rect.right + shift, rect.bottom + shift}, text,
                            flags);
    }
  }
  canvas.Restore();
}

int CheckValueRange(int checkType, double value) {
  switch (checkType) {
    case 1:
      if (value < 0) return 1;
      break;
    case 2:
      if (value < 0) return 1;
      if (value > 100) return 2;
      break;
    case 3:
      if (value < 1 || value > 3) return 2;
      break;
    case 4:
      if (value < 1 || value > 2) return 2;
      break;
    case 5:
      if (value < 300 || value > 762.00001) return 2;
      break;
    case 6:
      if (value < 0.1 || value > 1.50001) return 1;
      break;
    default:
      break;
  }
  return 3;
}

std::optional<LabelColours> StatusColoursFor(int checkType, std::string_view text) {
  if (text.empty()) return std::nullopt;
  switch (CheckValueRange(checkType, StringToDouble(text))) {
    case 1:
      return kOutOfRangeColours;
    case 2:
      return kWarningColours;
    default:
      return std::nullopt;
  }
}
