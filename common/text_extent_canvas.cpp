#include "common/text_extent_canvas.h"

#include <algorithm>

void TextExtentCanvas::Reach(double left, std::string_view text) {
  if (text.empty()) return;
  double widest = 0;
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    widest = std::max(widest, metrics_.TextWidth(text.substr(start, end - start)));
    start = end + 1;
  }
  right_ = std::max(right_, left + widest);
}
