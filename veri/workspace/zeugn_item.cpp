#include "veri/workspace/zeugn_item.h"

#include "common/key_value_file.h"
#include "common/system_helpers.h"
#include "platform/file_io.h"

std::string ZEUGN_ITEM::GetValue(std::string_view key) const {
  auto it = values.find(std::string(key));
  return it == values.end() ? std::string() : it->second;
}

std::string ZEUGN_ITEM::FormatText() const {
  return FormatKeyValueText(values);
}

bool ZEUGN_ITEM::Save() const {
  if (path.empty()) return true;
  // A file its readers would hide as too large is never written.
  const std::string text = FormatText();
  return platform::FitsReadBound(text) && platform::WriteTextFileAtomically(path, text);
}

bool ZEUGN_ITEM::SaveAsNewFile(const std::string& folder) {
  const std::string text = FormatText();
  return platform::FitsReadBound(text) && CreateUniqueDataFile(text, path, folder, "zeugn");
}

bool ZEUGN_ITEM::IsTooLargeToSave() const {
  return !platform::FitsReadBound(FormatText());
}

bool ParseZeugnisText(std::string_view text, const std::string& plantId, ZEUGN_ITEM& item) {
  bool ownPlant = false;
  for (const std::string& line : platform::SplitLines(text)) {
    auto pair = ParseKeyValueLine(line);
    if (!pair) continue;
    if (pair->key == "VERI_ID") {
      if (pair->value != plantId) return false;
      ownPlant = true;
    }
    item.values.insert_or_assign(std::move(pair->key), std::move(pair->value));
  }
  return ownPlant;
}
