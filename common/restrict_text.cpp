#include "common/restrict_text.h"

bool IsAllowedChar(std::string_view allowed, char c) {
  return allowed.find(c) != std::string_view::npos;
}

std::string FilterAllowed(std::string_view allowed, std::string_view text) {
  std::string kept;
  for (char c : text)
    if (IsAllowedChar(allowed, c)) kept += c;
  return kept;
}

bool IsAllowedText(std::string_view allowed, std::string_view text) {
  for (char c : text)
    if (!IsAllowedChar(allowed, c)) return false;
  return true;
}
