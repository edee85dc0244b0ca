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
