#include "veri/specs/system_daten.h"

#include "common/block_text.h"
#include "common/record_string.h"
#include "platform/file_io.h"
#include "platform/file_system.h"

void ParseNennkornsiebe(std::string_view text, std::map<std::string, std::string>& siebe) {
  ReadBlocks(
      text, "NENNKORN_SIEB", [] {},
      [&](std::string_view key, std::string_view value) { siebe[std::string(key)] = value; }, [] {});
}

bool LoadNennkornsiebe(const std::string& path, std::map<std::string, std::string>& siebe) {
  std::string text;
  if (!platform::ReadInstalledTextFile(path, text)) return false;
  ParseNennkornsiebe(text, siebe);
  return true;
}

std::string ParseVorschriftKuerzel(std::string_view text) {
  std::string list;
  for (std::string& line : platform::SplitLines(text)) {
    TrimRight(line);
    if (line.empty()) continue;
    std::string kuerzel = GetField(line, '=', 1);
    if (!kuerzel.empty()) list += "[" + GetField(line, '=', 0) + "=" + kuerzel + "]";
  }
  return list;
}

std::string LoadVorschriftKuerzel(const std::string& path, bool* unlesbar) {
  std::string text;
  const bool read = platform::ReadTextFile(path, text);
  if (unlesbar) *unlesbar = !read && platform::NameTaken(path);
  return read ? ParseVorschriftKuerzel(text) : std::string();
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
