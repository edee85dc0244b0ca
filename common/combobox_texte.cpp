#include "common/combobox_texte.h"

#include "common/messages.h"
#include "common/record_string.h"
#include "common/text_literal.h"
#include "common/unlesbare_datei.h"
#include "platform/file_io.h"
#include "platform/file_system.h"

bool CComboboxTexte::Load(const std::string& dataPath, const std::string& name) {
  std::string folder = dataPath + "/#daten/#comboboxtexte";
  platform::EnsureFolder(folder);
  path = folder + "/" + name + ".comboboxtexte";
  std::vector<std::string> lines;
  unlesbar = false;
  if (!platform::ReadTextLines(path, lines)) {
    unlesbar = platform::NameTaken(path);
    return false;
  }
  for (const auto& line : lines) {
    std::string key = GetEnclosed(line, '[', ']', 0);
    if (key.empty()) continue;
    entries[key] = GetEnclosed(line, '[', ']', 1);
  }
  return true;
}

bool CComboboxTexte::Save() {
  if (!modified || unlesbar) return true;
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

std::string GemerkteEingabenUnlesbarText(const std::string& path) {
  return "Die Datei der gemerkten Eingaben "_cp + QuotedPath(path) + " " + UnlesbarGrund(path) +
         ".\n\nIhre Einträge werden nicht angeboten, und die Datei bleibt unverändert: was Sie jetzt neu "
         "eingeben, wird nur bis zum Ende des Programms gemerkt."_cp;
}
