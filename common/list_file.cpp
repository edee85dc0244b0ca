#include "common/list_file.h"

#include "common/case_folding.h"
#include "common/record_string.h"
#include "platform/file_io.h"

namespace {

bool Contains(const std::vector<std::string>& items, const std::string& text) {
  for (const auto& item : items)
    if (EqualsNoCaseCp1252(item, text)) return true;
  return false;
}

}  // namespace

std::string ListenErweiterbarPfad(const std::string& dataPath) {
  return dataPath + "/#daten/#listen_erweiterbar";
}

bool ReadListSection(const std::string& filePath, const std::string& section, std::vector<std::string>& entries) {
  std::vector<std::string> lines;
  if (!platform::ReadTextLines(filePath, lines)) return false;
  const std::string start = section + "_START";
  const std::string stop = section + "_STOPP";
  bool inside = false;
  for (std::string line : lines) {
    TrimRight(line);
    if (line == start)
      inside = true;
    else if (line == stop)
      inside = false;
    else if (inside && !line.empty() && !Contains(entries, line))
      entries.push_back(line);
  }
  return true;
}

ListAddResult AddListSectionEntry(const std::string& filePath, const std::string& section, const std::string& text,
                                  const std::vector<std::string>& offered) {
  std::string entry = TrimmedCopy(text);
  if (entry.empty() || Contains(offered, entry)) return ListAddResult::NotNew;

  std::vector<std::string> lines;
  if (platform::FileExists(filePath) && !platform::ReadTextLines(filePath, lines)) return ListAddResult::WriteFailed;

  const std::string startPrefix = section + "_START";
  std::string copy;
  bool found = false;
  for (const auto& line : lines) {
    copy += line + "\n";
    if (line.compare(0, startPrefix.size(), startPrefix) == 0) {
      copy += entry + "\n";
      found = true;
    }
  }
  if (!found) copy += "\n" + section + "_START\n" + entry + "\n" + section + "_STOPP\n\n";

  const std::string tildePath = filePath + "~";
  if (!platform::WriteTextFileAtomically(tildePath, copy) || !platform::CopyFileAtomically(tildePath, filePath))
    return ListAddResult::WriteFailed;
  return found ? ListAddResult::AddedToSection : ListAddResult::AddedNewSection;
}
