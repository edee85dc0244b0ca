#include "common/key_value_file.h"

#include "common/cr_marker.h"
#include "common/record_string.h"

std::optional<KeyValuePair> ParseKeyValueLine(std::string_view line) {
  if (!line.empty() && line[0] == ';') return std::nullopt;
  std::string trimmed(line);
  TrimRight(trimmed);
  const size_t equals = trimmed.find('=');
  if (equals == std::string::npos) return std::nullopt;
  return KeyValuePair{trimmed.substr(0, equals), trimmed.substr(equals + 1)};
}

void AppendKeyValueLine(std::string& text, std::string_view key, std::string_view value) {
  if (value.empty()) return;
  // A line break typed or pasted into a value would end its line and could
  // start a pair of its own (such as "VERI_ID=...").
  text.append(key).append("=").append(EncodeCrMarker(value)).append("\n");
}
