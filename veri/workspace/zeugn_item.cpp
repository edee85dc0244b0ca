#include "veri/workspace/zeugn_item.h"

#include "common/record_string.h"
#include "common/system_helpers.h"
#include "platform/file_io.h"

std::string ZEUGN_ITEM::GetValue(std::string_view key) const {
  auto it = values.find(std::string(key));
  return it == values.end() ? std::string() : it->second;
}

std::string ZEUGN_ITEM::FormatText() const {
  std::string text;
  // A line break pasted into a one-line field would end its pair and start a
  // line of its own (such as "VERI_ID=..."): it is kept as "{{CR}}".
  for (const auto& [key, value] : values)
    if (!value.empty()) text += key + "=" + LineBreaksToCrMarker(value) + "\n";
  return text + "\n\n";
}

bool ZEUGN_ITEM::Save() const {
  if (path.empty()) return true;
  return platform::WriteTextFileAtomically(path, FormatText());
}

bool ZEUGN_ITEM::SaveAsNewFile(const std::string& folder) {
  return CreateUniqueDataFile(FormatText(), path, folder, "zeugn");
}

bool ParseZeugnisText(std::string_view text, const std::string& plantId, ZEUGN_ITEM& item) {
  bool ownPlant = false;
  for (std::string& line : platform::SplitLines(text)) {
    if (!line.empty() && line[0] == ';') continue;
    TrimRight(line);
    size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    std::string value = line.substr(equals + 1);
    line.resize(equals);
    if (line == "VERI_ID") {
      if (value != plantId) return false;
      ownPlant = true;
    }
    item.values.insert_or_assign(std::move(line), std::move(value));
  }
  return ownPlant;
}
