#include "common/recent_list.h"

#include "common/record_string.h"

namespace {

void ReplaceBrackets(std::string& text) {
  ReplaceAll(text, "[", " ");
  ReplaceAll(text, "]", " ");
}

}  // namespace

std::vector<std::string> RecentListItems(std::string_view list) {
  std::vector<std::string> items;
  for (int i = 0;; ++i) {
    items.push_back(GetField(list, '|', i));
    if (items.back().empty()) break;
  }
  return items;
}

std::string CleanRecentEntry(std::string_view text) {
  std::string entry = TrimmedCopy(text);
  LineBreaksToBlanks(entry);
  ReplaceAll(entry, "|", " ");
  ReplaceBrackets(entry);
  return entry;
}

std::string RecentListToEditorText(std::string_view list) {
  std::string text;
  for (const auto& item : RecentListItems(list))
    if (!item.empty()) text += item + "\r\n";
  return text;
}

std::string EditorTextToRecentList(std::string_view text) {
  std::string list(text);
  ReplaceBrackets(list);
  ReplaceAll(list, "\r\n", "|");
  ReplaceAll(list, "\n", "|");
  ReplaceAll(list, "\r", "|");
  while (ReplaceAll(list, " |", "|") > 0) {
  }
  while (ReplaceAll(list, "||", "|") > 0) {
  }
  while (!list.empty() && list.back() == '|') list.pop_back();
  size_t start = list.find_first_not_of('|');
  list.erase(0, start == std::string::npos ? list.size() : start);
  return list;
}
