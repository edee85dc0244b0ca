#include "veri/workspace/geraetedaten.h"

#include <thread>

#include "common/aufgegeben.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/record_string.h"
#include "common/sicherungskopie.h"
#include "common/text_literal.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"
#include "platform/file_system.h"

std::string ProctorGeraeteDateiPath(const std::string& dataPath) {
  return dataPath + "/#daten/" + kProctorGeraeteDatei;
}

std::vector<std::string> ParseGeraeteRecords(std::string_view text) {
  std::vector<std::string> records;
  for (const std::string& line : platform::SplitLines(text)) {
    if (!line.empty() && line[0] != '[') continue;
    std::string record = GetEnclosed(line, '[', ']', 0);
    if (!record.empty()) records.push_back(std::move(record));
  }
  return records;
}

std::string FormatGeraeteDatei(const std::vector<std::string>& records) {
  std::string text;
  for (const std::string& record : records) text += "\n[" + record + "]";
  return text + "\n\n";
}

bool ReadGeraeteDatei(const std::string& path, std::vector<std::string>& records) {
  std::string text;
  if (!platform::ReadTextFile(path, text)) return false;
  records = ParseGeraeteRecords(text);
  return true;
}

bool WriteGeraeteDatei(const std::string& path, const std::vector<std::string>& records, int tries,
                       std::chrono::milliseconds pause, bool* copyKept) {
  const std::string bytes = platform::ToCrLf(FormatGeraeteDatei(records));
  const KopieStand kopie = WriteSicherungskopie(path, bytes);
  if (kopie == KopieStand::NichtGeschrieben) return false;
  if (copyKept) *copyKept = kopie == KopieStand::Belassen;
  for (int attempt = 1; attempt <= tries; ++attempt) {
    if (platform::WriteFileAtomically(path, bytes)) return true;
    if (attempt < tries) std::this_thread::sleep_for(pause);
  }
  return false;
}

std::string GeraeteDateiSaveErrorText(const std::string& path) {
  return "Die Gerätedatei \""_cp + platform::Utf8ToCp1252(path) + "\" konnte nicht gespeichert werden!"_cp +
         AufgegebenHinweis() +
         "\n\nDie Änderung steht nur in der Liste; sie wird mit der nächsten Änderung erneut gespeichert."_cp;
}

std::string SanitizeRecordField(std::string_view text) {
  std::string clean = CleanRecordText(text);
  ReplaceAll(clean, "@", "");
  LineBreaksToBlanks(clean);  // the file holds one record a line
  TrimText(clean);
  return clean;
}

// --- Proctor cylinders -----------------------------------------------------

namespace {

// Field of a record shown in detail text k (after the form letter).
constexpr int kDetailFields[9] = {2, 3, 10, 4, 5, 6, 7, 8, 9};

}  // namespace

std::string ProctorFormLetter(int formIndex) {
  if (formIndex == 0) return "A";
  if (formIndex == 1) return "B";
  return "C";
}

std::string ProctorFormLetterOf(std::string_view record) {
  return ProctorFormLetter(TextToInt(GetField(record, '|', 14)));
}

std::array<std::string, 8> ProctorFormDefaults(int formIndex) {
  switch (formIndex) {
    case 0:
      return {"100", "120", "300", "2500", "3", "25", "20", ""};
    case 1:
      return {"150", "125", "450", "4500", "3", "22", "31.5", ""};
    default:
      return {"250", "200", "600", "15000", "3", "22", "63", ""};
  }
}

std::array<std::string, 10> GeraeteDetailTexts(std::string_view record) {
  std::array<std::string, 10> texts;
  texts[0] = ProctorFormLetterOf(record);
  for (int k = 0; k < 9; ++k) texts[static_cast<size_t>(k) + 1] = GetField(record, '|', kDetailFields[k]);
  return texts;
}

void CGD_ProctorZylModel::LoadRecord(std::string_view record) {
  for (int k = 0; k < 10; ++k) fields[static_cast<size_t>(k)] = GetField(record, '|', k + 1);
  std::string form = GetField(record, '|', 14);
  if (!form.empty()) {
    formIndex = TextToInt(form);
  } else {
    formIndex = 0;
    ApplyFormDefaults(0);
  }
  RoundFields();
}

void CGD_ProctorZylModel::ApplyFormDefaults(int form) {
  auto defaults = ProctorFormDefaults(form);
  for (size_t k = 0; k < defaults.size(); ++k) fields[k + 1] = defaults[k];
}

void CGD_ProctorZylModel::RoundFields() {
  for (int field : {2, 3, 4, 8, 9}) RoundNumericString(fields[static_cast<size_t>(field) - 1], 1);
  for (int field : {5, 6, 7, 10}) RoundNumericString(fields[static_cast<size_t>(field) - 1], 0);
}

std::string CGD_ProctorZylModel::BuildRecord() const {
  std::string record = "999|";
  for (const std::string& field : fields) record += SanitizeRecordField(field) + "|";
  return record + "|||" + std::to_string(formIndex);
}

// --- Equipment list --------------------------------------------------------

bool CGeraeteListe::Load() {
  records.clear();
  // A data folder without equipment yet: the first cylinder creates the file.
  if (platform::KindOf(path) == platform::PathKind::Missing) return true;
  return ReadGeraeteDatei(path, records);
}

std::vector<std::pair<std::string, int>> CGeraeteListe::Columns() const {
  std::vector<std::pair<std::string, int>> columns;
  for (int i = 0;; ++i) {
    std::string header = GetField(headers, '|', i);
    if (header.empty()) break;
    columns.emplace_back(header, TextToInt(GetField(widths, '|', i)));
  }
  return columns;
}

int CGeraeteListe::ColumnCount() const {
  return CountFields(headers, '|');
}

std::vector<std::string> CGeraeteListe::RowTexts(std::string_view record) const {
  if (kind == kGeraeteProctor) return {GetField(record, '|', 1), ProctorFormLetterOf(record)};
  std::vector<std::string> texts;
  for (int column = 0; column < ColumnCount(); ++column) {
    std::string text = GetField(record, '|', column + 1);
    if (kind == kGeraeteFusstext && column == 0) ReplaceAll(text, "\xB5", "/");
    if (kind == kGeraeteFusstext && column == 1) text = text == "0" ? "Arial" : "Courier";
    if (kind == kGeraeteVorschriften && column == 2) text = text == "1" ? "Vorgabe" : "";
    texts.push_back(std::move(text));
  }
  return texts;
}

std::string CGeraeteListe::Title() const {
  switch (kind) {
    case kGeraeteBindemittel:
      return "Bindemittel";
    case kGeraeteFusstext:
      return "Fußtext"_cp;
    case kGeraeteVorschriften:
      return "Vorschriftenbezeichnungen";
    default:
      return " Gerätedaten"_cp;
  }
}

int CGeraeteListe::Insert(int row, const std::string& record) {
  if (!IsRow(row)) row = static_cast<int>(records.size());
  records.insert(records.begin() + row, record);
  if (kind == kGeraeteVorschriften) MakeSoleDefault(row);
  Save();
  return row;
}

void CGeraeteListe::Replace(int row, const std::string& record) {
  if (!IsRow(row)) return;
  records[static_cast<size_t>(row)] = record;
  if (kind == kGeraeteVorschriften) MakeSoleDefault(row);
  Save();
}

int CGeraeteListe::Duplicate(int row) {
  if (!IsRow(row)) return -1;
  std::string copy = records[static_cast<size_t>(row)];
  // A copied specification name is never the default.
  if (kind == kGeraeteVorschriften)
    copy = GetField(copy, '|', 0) + "|" + GetField(copy, '|', 1) + "|" + GetField(copy, '|', 2) + "|0";
  records.insert(records.begin() + row, copy);
  Save();
  return row;
}

int CGeraeteListe::Remove(int row) {
  if (!IsRow(row)) return -1;
  records.erase(records.begin() + row);
  Save();
  // The row after the deleted one, or the one before at the end of the list.
  return row >= static_cast<int>(records.size()) - 1 ? row - 1 : row;
}

bool CGeraeteListe::MakeSoleDefault(int row) {
  if (!IsRow(row) || GetField(records[static_cast<size_t>(row)], '|', 3) != "1") return false;
  bool changed = false;
  for (int other = 0; other < static_cast<int>(records.size()); ++other) {
    if (other == row) continue;
    std::string& record = records[static_cast<size_t>(other)];
    std::string plain = "999|" + GetField(record, '|', 1) + "|" + GetField(record, '|', 2) + "|0";
    if (plain != record) record = plain, changed = true;
  }
  return changed;
}

bool CGeraeteListe::Save() {
  bool copyKept = false;
  if (WriteGeraeteDatei(path, records, 5, retryPause, &copyKept)) {
    if (copyKept) ShowMessage(KopieBelassenText(path), MsgIcon::Warning);
    return true;
  }
  ShowMessage(GeraeteDateiSaveErrorText(path), MsgIcon::Error);
  return false;
}
