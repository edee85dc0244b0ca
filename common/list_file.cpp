#include "common/list_file.h"

#include "common/block_text.h"
#include "common/case_folding.h"
#include "common/record_string.h"
#include "common/sicherungskopie.h"
#include "common/unlesbare_datei.h"
#include "platform/file_io.h"
#include "platform/file_system.h"

namespace {

bool Contains(const std::vector<std::string>& items, std::string_view text) {
  for (const auto& item : items)
    if (EqualsNoCaseCp1252(item, text)) return true;
  return false;
}

}  // namespace

std::string ListenErweiterbarPfad(const std::string& dataPath) {
  return dataPath + "/#daten/#listen_erweiterbar";
}

bool ReadListSection(const std::string& filePath, const std::string& section, std::vector<std::string>& entries) {
  std::string bytes;
  if (!platform::ReadFileBytes(filePath, bytes)) return false;
  // Entries are whole lines: a ";" begins an entry like any other letter.
  const std::string_view names[] = {section};
  ReadBlockLines(bytes, false, names,
                 [&entries](BlockLine kind, size_t, std::string_view line) {
                   if (kind != BlockLine::Inside) return;
                   line = TrimmedRight(line);
                   if (!line.empty() && !Contains(entries, line)) entries.emplace_back(line);
                 },
                 {.comments = false, .wholeLineMarks = true});
  return true;
}

ListAddResult AddListSectionEntry(const std::string& filePath, const std::string& section, const std::string& text,
                                  const std::vector<std::string>& offered, bool* copyKept) {
  std::string entry = TrimmedCopy(text);
  if (entry.empty() || Contains(offered, entry)) return ListAddResult::NotNew;

  std::vector<std::string> lines;
  if (!platform::ReadTextLines(filePath, lines)) {
    if (IsVerknuepfung(filePath)) return ListAddResult::Linked;
    if (platform::NameTaken(filePath)) return ListAddResult::WriteFailed;
  }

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

  // The file is written from the text, not from the copy: what sits at the
  // copy's name by then may be anything another user placed there.
  const std::string bytes = platform::ToCrLf(copy);
  const KopieStand kopie = WriteSicherungskopie(filePath, bytes);
  if (kopie == KopieStand::NichtGeschrieben || !platform::WriteFileAtomically(filePath, bytes))
    return ListAddResult::WriteFailed;
  if (copyKept) *copyKept = kopie == KopieStand::Belassen;
  return found ? ListAddResult::AddedToSection : ListAddResult::AddedNewSection;
}
