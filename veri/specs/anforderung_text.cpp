#include "veri/specs/anforderung_text.h"

#include <array>
#include <utility>

#include "common/cr_marker.h"
#include "common/record_string.h"

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kOperatoren{{
    {"LT", "<"},
    {"LE", "<="},
    {"GT", ">"},
    {"GE", ">="},
    {"EQ", "="},
    {"SP", "-"},
}};

constexpr std::string_view kCrLf = "\r\n";

}  // namespace

std::string ConvertOperator(std::string_view text) {
  for (const auto& [code, symbol] : kOperatoren) {
    if (text == code) return std::string(symbol);
    if (text == symbol) return std::string(code);
  }
  return {};
}

std::string GetOperatorSymbol(std::string_view code) {
  for (const auto& [known, symbol] : kOperatoren)
    if (code == known) return std::string(symbol);
  return {};
}

std::string FormatAnforderung(std::string_view text) {
  if (text == "keine Anforderung") return {};
  std::string result(text);
  // "LE_" before "LT_" and the others: the order of a stored text's display.
  for (std::string_view code : {"LE", "GE", "LT", "GT", "EQ"})
    ReplaceAll(result, std::string(code) + "_", GetOperatorSymbol(code));
  return result;
}

std::string ConvertCrMarkup(std::string_view text) {
  std::string result(text);
  TrimRight(result);
  bool hasMarker = result.find(kCrMarker) != std::string::npos;
  bool hasCrLf = result.find(kCrLf) != std::string::npos;
  if (hasMarker && !hasCrLf)
    result = DecodeCrMarker(result, kCrLf);
  else if (hasCrLf && !hasMarker)
    ReplaceAll(result, kCrLf, kCrMarker);
  return result;
}

std::string GetEditTextCr(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) {
    text += line;
    text += kCrLf;
  }
  TrimText(text);
  ReplaceAll(text, kCrLf, kCrMarker);
  return text;
}

std::string BoolToText(bool flag) {
  return flag ? "1" : "0";
}

bool TextToBool(std::string_view text) {
  std::string trimmed(text);
  TrimRight(trimmed);
  return trimmed == "1";
}

std::string FormatIsoDatum(std::string_view text) {
  if (text.size() != 8) return std::string(text);
  std::string result;
  result.append(text.substr(0, 4)).append("-").append(text.substr(4, 2)).append("-").append(text.substr(6, 2));
  return result;
}

std::string FormatDeDatum(std::string_view text) {
  if (text.size() != 8) return std::string(text);
  std::string result;
  result.append(text.substr(6, 2)).append(".").append(text.substr(4, 2)).append(".").append(text.substr(0, 4));
  return result;
}
