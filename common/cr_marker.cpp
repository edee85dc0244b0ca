#include "common/cr_marker.h"

#include "common/record_string.h"

std::string EncodeCrMarker(std::string_view text) {
  std::string result(text);
  ReplaceAll(result, "\r\n", kCrMarker);
  ReplaceAll(result, "\n", kCrMarker);
  ReplaceAll(result, "\r", kCrMarker);
  return result;
}

std::string DecodeCrMarker(std::string_view stored, std::string_view lineBreak) {
  return ReplaceAllCopy(stored, kCrMarker, lineBreak);
}
