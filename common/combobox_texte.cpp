#include "common/combobox_texte.h"

#include "common/record_string.h"
#include "platform/file_io.h"

bool CComboboxTexte::Load(const std::string& dataPath, const std::string& name) {
  std::string folder = dataPath + "/#daten/#comboboxtexte";
  platform::EnsureFolder(folder);
  path = folder + "/" + name + ".comboboxtexte";
  std::vector<std::string> lines;
  if (!platform::ReadTextLines(path, lines)) return false;
  for (const auto& line : lines) {
    std::string key = GetEnclosed(line, '[', ']', 0);
    if (key.empty()) continue;
    entries[key] = GetEnclosed(line, '[', ']', 1);
  }
  return true;
}

bool CComboboxTexte::Save() {
  if (!modified) return true;
  std::string text;
  for (const auto& [key, list] : entries)
    if (!list.empty()) text += "[" + key + "][" + list + "]\n";
  return platform::WriteTextFileAtomically(path, text);
}

std::string CComboboxTexte::Lookup(const std::string& key) const {
  auto it = entries.find(key);
  return it == entries.end() ? std::string() : it->second;
}

std::string CComboboxTexte::CleanList(std::string list) {
  ReplaceAll(list, "[", " ");
  ReplaceAll(list, "]", " ");
  return list;
}

void CComboboxTexte::AddEntry(const std::string& key, const std::string& text) {
  auto it = entries.find(key);
  if (it != entries.end())
    it->second = CleanList(text) + "|" + it->second;
  else
    entries[key] = CleanList(text);
  modified = true;
}

void CComboboxTexte::SetAt(const std::string& key, const std::string& list) {
  entries[key] = CleanList(list);
  modified = true;
}
