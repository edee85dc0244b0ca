#include "veri/workspace/labor_helpers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>

#include "common/numbers.h"
#include "common/record_string.h"

namespace {

constexpr char kListSeparator = '\xBF';

// Calls visit(key, value) for every item of a value list up to its first
// empty item.
void ForEachListItem(std::string_view list, const std::function<void(std::string_view, std::string_view)>& visit) {
  std::string trimmed(list);
  TrimRight(trimmed);
  std::string_view rest = trimmed;
  while (!rest.empty()) {
    size_t bar = rest.find('|');
    std::string_view item = rest.substr(0, bar);
    if (item.empty()) return;
    size_t sep = item.find(kListSeparator);
    if (sep == std::string_view::npos) sep = item.find('=');
    if (sep != std::string_view::npos) visit(item.substr(0, sep), item.substr(sep + 1));
    if (bar == std::string_view::npos) return;
    rest.remove_prefix(bar + 1);
  }
}

// printf's "%g" (precision 6), without the locale.
std::string FormatGeneral(double x) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 6);
  return std::string(buffer, result.ptr);
}

// "%.*E": the system's exponent form in capitals.
std::string FormatExponentUpper(double x, int precision) {
  std::string text = FormatExponent(x, precision);
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

int DecimalsAfterLastPoint(std::string_view text) {
  size_t point = text.rfind('.');
  return point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

std::string CleanListText(std::string text) {
  std::replace(text.begin(), text.end(), kListSeparator, ' ');
  std::replace(text.begin(), text.end(), '|', ';');
  return text;
}

}  // namespace

std::string FormatWithDecimalsOf(std::string_view value, std::string_view reference) {
  std::string ref(reference);
  TrimRight(ref);
  return FormatNumber(value, DecimalsAfterLastPoint(ref), 1.0);
}

void FormatByDecimalsCode(std::string& text, std::string_view code) {
  TrimText(text);
  if (text.empty()) return;
  std::replace(text.begin(), text.end(), ',', '.');
  double x = StringToDouble(text);
  std::string c = TrimmedCopy(code);
  if (!c.empty() && c[0] == 'g') {
    text = FormatGeneral(x);
  } else if (!c.empty() && c[0] == 'e') {
    int precision = c.size() > 1 ? c[1] - '0' : 6;
    if (precision < 0) precision = 6;  // a negative precision counts as none
    text = FormatExponentUpper(x, precision);
    ReplaceAll(text, "0E-", "E-");
    ReplaceAll(text, "E-0", "E-");
    ReplaceAll(text, "0E+", "E+");
    ReplaceAll(text, "E+0", "E+");
  } else {
    text = FormatNumber(text, std::max(0, TextToInt(c)), 1.0);
  }
}

std::string NormalizeDecimalText(std::string_view text) {
  std::string t = TrimmedCopy(text);
  if (t.empty()) return {};
  std::replace(t.begin(), t.end(), ',', '.');
  return FormatDouble(StringToDouble(t), DecimalsAfterLastPoint(t));
}

std::string GetListValue(std::string_view list, std::string_view key) {
  std::string found;
  bool done = false;
  ForEachListItem(list, [&](std::string_view k, std::string_view v) {
    if (!done && k == key) found = std::string(v), done = true;
  });
  return found;
}

void ParseListToMap(std::string_view list, StringMap& map) {
  ForEachListItem(list, [&](std::string_view k, std::string_view v) { map[std::string(k)] = std::string(v); });
}

std::string JoinMapToList(const StringMap& map) {
  std::string list;
  for (const auto& [key, value] : map) {
    if (!list.empty()) list += '|';
    list += CleanListText(key) + kListSeparator + CleanListText(value);
  }
  return list;
}

std::string GetMapValue(const StringMap& map, const std::string& key) {
  auto it = map.find(key);
  return it == map.end() ? std::string() : it->second;
}

std::string StripKeyPrefix(std::string_view text) {
  return text.size() > 3 ? std::string(text.substr(3)) : std::string();
}

std::string FormatPruefkriteriumTitle(std::string_view line, std::string& key) {
  std::string unit = TrimmedCopy(GetField(line, '|', 9));
  if (unit.empty()) unit = "-";
  key = GetField(line, '|', 3);
  return GetField(line, '|', 4) + " " + GetField(line, '|', 1) + "  [" + unit + "]";
}

std::string LookupVorschriftKuerzel(std::string_view list, std::string_view vorschriftId) {
  size_t firstNonZero = vorschriftId.find_first_not_of('0');
  std::string result =
      firstNonZero == std::string_view::npos ? std::string() : std::string(vorschriftId.substr(firstNonZero));
  // Items as GetEnclosed finds them, walked once: each "[" from just after
  // the previous one, up to the next "]".
  size_t open = list.find('[');
  while (open != std::string_view::npos) {
    size_t close = list.find(']', open + 1);
    if (close == std::string_view::npos || close == open + 1) break;
    std::string_view item = list.substr(open + 1, close - open - 1);
    if (GetField(item, '=', 0) == vorschriftId) result = GetField(item, '=', 1);
    open = list.find('[', open + 1);
  }
  return result;
}

std::string FormatZeugnisNummer(const StringMap& zeugnis, std::string_view vorschriftId) {
  std::string nummer = GetMapValue(zeugnis, "NR");
  std::string kuerzel = LookupVorschriftKuerzel(GetMapValue(zeugnis, "VORSCHRIFTENKUERZEL"), vorschriftId);
  ReplaceAll(nummer, "-#/", "-" + kuerzel + "/");
  return nummer;
}

std::string GetZeugnisOderBefund(const StringMap& zeugnis, std::string_view vorschriftId) {
  return GetMapValue(zeugnis, "V_" + std::string(vorschriftId) + "_ZEUGNISODERBEFUND");
}
