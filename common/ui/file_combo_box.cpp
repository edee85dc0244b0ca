/*
 * Fills an editable combo box from a section of a list file and writes a newly typed text back to
 * it. LoadSection merges the file's entries into the box; AddEntry hands the typed text and the
 * offered items to AddListSectionEntry and turns its result into messages. Both take the offered
 * items from Items(), in Windows-1252 like the file's entries.
 */
#include "common/ui/file_combo_box.h"

#include "common/aufgegeben.h"
#include "common/case_folding.h"
#include "common/list_file.h"
#include "common/messages.h"
#include "common/record_string.h"
#include "common/shown_text.h"
#include "common/sicherungskopie.h"
#include "common/text_literal.h"
#include "common/unlesbare_datei.h"
#include "platform/file_system.h"
#include "platform/qt/text_convert.h"

CFileComboBox::CFileComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  // Otherwise Enter would add the typed text as an item, and Items() would offer it to AddEntry as
  // one already there.
  setInsertPolicy(QComboBox::NoInsert);
  // The default completer fills in a matching item while the user types and so changes the text.
  setCompleter(nullptr);
}

std::vector<std::string> CFileComboBox::Items() const {
  std::vector<std::string> items;
  for (int i = 0; i < count(); ++i) items.push_back(platform::ToCp1252(itemText(i)));
  return items;
}

bool CFileComboBox::LoadSection(const std::string& filePath, const std::string& section) {
  std::vector<std::string> entries;
  if (!ReadListSection(filePath, section, entries)) {
    // What cannot be read is told; a missing list offers nothing yet.
    if (IsVerknuepfung(filePath))
      ShowMessage(VerknuepfungText(filePath), MsgIcon::Warning);
    else if (platform::NameTaken(filePath))
      ShowMessage("Die Auswahlliste "_cp + QuotedPath(filePath) + " " + UnlesbarGrund(filePath) +
                      ".\nIhre Einträge werden nicht angeboten, und sie wird nicht verändert."_cp,
                  MsgIcon::Warning);
    // The box keeps its items and text.
    return false;
  }
  const QString typed = currentText();
  const int current = currentIndex();
  std::vector<std::string> offered = Items();
  for (const auto& entry : entries) {
    // An entry longer than a line shows (a damaged file) is not offered: a
    // chosen entry becomes the field's value, which must never be a cut one.
    if (entry.size() > kMaxShownChars) continue;
    bool known = false;
    for (const auto& item : offered) known = known || EqualsNoCaseCp1252(item, entry);
    if (known) continue;
    addItem(platform::ToQString(entry));
    // Entries repeated within the section are caught too: of "Abc" and "ABC" the first is offered.
    offered.push_back(entry);
  }
  // Adding to an empty box would select its first item.
  if (current < 0) setCurrentIndex(-1);
  // Comes last, because setting the index to -1 empties the edit field.
  setEditText(typed);
  return true;
}

bool CFileComboBox::AddEntry(const std::string& filePath, const std::string& section) {
  bool copyKept = false;
  const ListAddResult result = AddListSectionEntry(filePath, section, Text(), Items(), &copyKept);
  // Told whatever the result, as a copy can be left behind by a success or a failure.
  if (copyKept) ShowMessage(KopieBelassenText(filePath), MsgIcon::Warning);
  switch (result) {
    case ListAddResult::AddedToSection:
      return true;
    case ListAddResult::WriteFailed:
    case ListAddResult::Linked:
      ShowMessage("Der neue Eintrag \""_cp + TrimmedCopy(Text()) + "\" konnte nicht in der Auswahlliste \""_cp +
                      filePath + "\" gespeichert werden."_cp + AufgegebenHinweis() + UnlesbarHinweis(filePath),
                  MsgIcon::Error);
      return false;
    // False without a message: the remaining results are not reported as errors here.
    default:
      return false;
  }
}

std::string CFileComboBox::Text() const {
  return platform::ToCp1252(currentText());
}

void CFileComboBox::SetText(const std::string& text) {
  // Changes the edit field alone; the text need not be an entry, and the current index stays.
  setEditText(platform::ToQString(text));
}
