#include "common/caption_markup.h"

#include <cmath>

namespace {

// "<" before "=", a blank or a digit compares ("<= 5", "< 10", "<0.063"); any
// other "<" opens a tag.
bool OpensTag(std::string_view text, size_t i) {
  if (text[i] != '<') return false;
  if (i + 1 >= text.size()) return true;
  const char next = text[i + 1];
  return next != '=' && next != ' ' && (next < '0' || next > '9');
}

}  // namespace

std::vector<CaptionRun> ParseCaptionMarkup(std::string_view text) {
  std::vector<CaptionRun> runs;
  int offset = 0;
  bool symbol = false;
  size_t i = 0;
  while (i < text.size()) {
    if (OpensTag(text, i)) {
      auto close = text.find('>', i + 1);
      if (close == std::string_view::npos) break;
      std::string_view tag = text.substr(i + 1, close - i - 1);
      if (!tag.empty()) {
        switch (tag[0]) {
          case 't':
            offset = -3;
            break;
          case 'h':
            offset = 3;
            break;
          case 'n':
            offset = 0;
            break;
          case 'f':
            if (tag.size() > 1 && tag[1] == 's') symbol = true;
            if (tag.size() > 1 && tag[1] == 'n') symbol = false;
            break;
          default:
            break;
        }
      }
      i = close + 1;
      continue;
    }
    // A run reaches to the next "<" (a comparison's run starts with its own "<").
    auto next = text.find('<', i + 1);
    if (next == std::string_view::npos) next = text.size();
    runs.push_back({std::string(text.substr(i, next - i)), offset, symbol});
    i = next;
  }
  return runs;
}

CaptionAlign ResolveCaptionAlignment(int alignment, int styleBits) {
  if (alignment == -1) {
    if (styleBits & 2) return CaptionAlign::Right;
    if (styleBits & 1) return CaptionAlign::Center;
    return CaptionAlign::Left;
  }
  if ((alignment & 6) == 6) return CaptionAlign::Center;
  if (alignment & 2) return CaptionAlign::Right;
  return CaptionAlign::Left;
}

double MeasureCaption(Canvas& canvas, const std::vector<CaptionRun>& runs, const Font& normal, const Font& symbol) {
  canvas.Save();
  double width = 0;
  for (const auto& run : runs) {
    canvas.SetFont(run.symbolFont ? symbol : normal);
    width += canvas.TextWidth(run.text);
  }
  canvas.Restore();
  return width;
}

void PaintCaption(Canvas& canvas, const RectF& rect, std::string_view text, CaptionAlign align, const Font& normal,
                  const Font& symbol, Color face) {
  canvas.FillRect(rect.Shrunk(1), face);
  canvas.Save();
  canvas.SetTextColor(kBlack);
  canvas.SetFont(normal);
  auto runs = ParseCaptionMarkup(text);
  double x = 0;
  if (align != CaptionAlign::Left) {
    double room = rect.Width() - MeasureCaption(canvas, runs, normal, symbol);
    x = align == CaptionAlign::Center ? std::trunc(room / 2) : room;
  }
  double top = rect.top + 2;
  for (const auto& run : runs) {
    canvas.SetFont(run.symbolFont ? symbol : normal);
    canvas.DrawText({x, top - run.offset}, run.text);
    x += canvas.TextWidth(run.text);
  }
  canvas.Restore();
}
