#include "gradix/kategorie_listen.h"

#include "common/record_string.h"
#include "platform/file_io.h"

namespace {

// The bracketed text of every line of the START ... STOPP section.
std::vector<std::string> SectionEntries(std::string_view text) {
  std::vector<std::string> entries;
  bool inSection = false;
  for (const std::string& line : platform::SplitLines(text)) {
    if (!inSection) {
      inSection = line.starts_with("START");
      continue;
    }
    if (line.starts_with("STOPP")) break;
    entries.push_back(GetEnclosed(line, '[', ']', 0));
  }
  return entries;
}

bool LoadWith(const std::string& path, std::vector<std::string>& out,
              std::vector<std::string> (*parse)(std::string_view)) {
  std::string text;
  if (!platform::ReadInstalledTextFile(path, text)) return false;
  out = parse(text);
  return true;
}

}  // namespace

std::vector<std::string> ParseUnterUeberPraefixe(std::string_view text) {
  std::vector<std::string> praefixe;
  for (std::string& entry : SectionEntries(text))
    if (!entry.empty()) praefixe.push_back(std::move(entry));
  return praefixe;
}

bool LoadUnterUeberPraefixe(const std::string& path, std::vector<std::string>& praefixe) {
  return LoadWith(path, praefixe, ParseUnterUeberPraefixe);
}

std::vector<std::string> ParseZwischensiebKategorien(std::string_view text) {
  return SectionEntries(text);
}

bool LoadZwischensiebKategorien(const std::string& path, std::vector<std::string>& kategorien) {
  return LoadWith(path, kategorien, ParseZwischensiebKategorien);
}
