#include "common/shown_text.h"

std::string ShownText(std::string_view text) {
  if (text.size() <= kMaxShownChars) return std::string(text);
  return std::string(text.substr(0, kMaxShownChars - 1)) + "\x85";
}
