#include "veri/workspace/veri_datei.h"

#include "common/key_value_file.h"
#include "platform/file_io.h"

namespace {

// Keys of an earlier version and their current names.
std::string CurrentKey(std::string key) {
  if (key == "VERANTWORTLICH_INTERN") return "WBK_INTERN";
  if (key == "ORTDESLABORS_INTERN") return "WBK_INTERN_ADRESSE";
  return key;
}

}  // namespace

std::string NewVeriDateiText(const std::string& plantId, const std::string& name) {
  return "\nID=" + plantId + "\nNAME=" + name + "\n";
}

void CVeriDatei::ParseText(std::string_view text) {
  for (const std::string& line : platform::SplitLines(text))
    if (auto pair = ParseKeyValueLine(line)) values[CurrentKey(std::move(pair->key))] = std::move(pair->value);
  id = GetValue("ID");
}

bool CVeriDatei::Load(const std::string& filePath) {
  path = filePath;
  std::string text;
  if (!platform::ReadTextFile(path, text)) return false;
  ParseText(text);
  return true;
}

std::string CVeriDatei::FormatText() const {
  return FormatKeyValueText(values);
}

bool CVeriDatei::Save() const {
  return platform::WriteTextFileAtomically(path, FormatText());
}

bool CVeriDatei::Create(const std::string& filePath, const std::string& plantId, const std::string& name) {
  path = filePath;
  if (!platform::WriteTextFileAtomically(filePath, NewVeriDateiText(plantId, name))) return false;
  return Load(filePath);
}

std::string CVeriDatei::GetValue(const std::string& key) const {
  auto it = values.find(key);
  return it == values.end() ? std::string() : it->second;
}
