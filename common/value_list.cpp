#include "common/value_list.h"

#include <algorithm>
#include <functional>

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

std::string CleanListText(std::string text) {
  std::replace(text.begin(), text.end(), kListSeparator, ' ');
  std::replace(text.begin(), text.end(), '|', ';');
  return text;
}

}  // namespace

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
