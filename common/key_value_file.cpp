#include "common/key_value_file.h"

#include "common/cr_marker.h"
#include "common/record_string.h"

std::optional<KeyValueView> SplitKeyValueLine(std::string_view line) {
  if (!line.empty() && line[0] == ';') return std::nullopt;
  const std::string_view trimmed = TrimmedRight(line);
  const size_t equals = trimmed.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return KeyValueView{trimmed.substr(0, equals), trimmed.substr(equals + 1)};
}

std::optional<KeyValuePair> ParseKeyValueLine(std::string_view line) {
  const auto pair = SplitKeyValueLine(line);
  if (!pair) return std::nullopt;
  return KeyValuePair{std::string(pair->key), std::string(pair->value)};
}

void AppendKeyValueLine(std::string& text, std::string_view key, std::string_view value) {
  if (value.empty()) return;
  // A line break typed or pasted into a value would end its line and could
  // start a pair of its own (such as "VERI_ID=...").
  text.append(key).append("=").append(EncodeCrMarker(value)).append("\n");
}

bool EndsWithEmptyLine(std::string_view bytes) {
  if (bytes.ends_with("\n\r")) bytes.remove_suffix(1);
  if (bytes.empty() || bytes.back() != '\n') return false;
  // The lines from the end back to the last one that is neither empty nor a
  // comment: one of them must be empty.
  bool empty = false;
  size_t end = bytes.size() - 1;  // the line end of the line looked at
  while (true) {
    const size_t before = end == 0 ? std::string_view::npos : bytes.rfind('\n', end - 1);
    const size_t start = before == std::string_view::npos ? 0 : before + 1;
    const std::string_view line = TrimmedRight(bytes.substr(start, end - start));
    if (line.empty())
      empty = true;
    else if (line[0] != ';')
      return empty;
    if (start == 0) return empty;
    end = start - 1;
  }
}
