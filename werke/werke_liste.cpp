/*
 * Keeps the plant files of one view in memory and carries out the operations on them. Fill reads
 * the folder into rows; each row owns its record, and UpdateWerkeZeile derives texts and sort keys
 * from it, so it must run again whenever the record is replaced. Sorting and removal move rows
 * about, so a plant is tracked by its record's address rather than its row number, and
 * lastStarted_ is cleared before that record is destroyed or forgotten along with it. Archiving,
 * deleting and restoring drop a row only after its file was renamed.
 */
#include "werke/werke_liste.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "common/aufgegeben.h"
#include "common/case_folding.h"
#include "common/cr_marker.h"
#include "common/messages.h"
#include "common/ordner_ungelistet.h"
#include "common/record_string.h"
#include "common/shown_text.h"
#include "common/system_helpers.h"
#include "common/text_literal.h"
#include "common/unlesbare_datei.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"
#include "platform/file_system.h"

namespace {

std::string FileNameOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool EndsWithNoCase(std::string_view text, std::string_view end) {
  // The length is compared first, since the subtraction would wrap around for a text shorter than
  // the ending.
  return text.size() >= end.size() && EqualsNoCaseCp1252(text.substr(text.size() - end.size()), end);
}

// How a plant is named in messages: its name as far as a line shows it,
// else its file.
std::string Bezeichnung(const WerkeZeile& row) {
  const std::string name = row.record->GetValue("NAME");
  return name.empty() ? platform::Utf8ToCp1252(FileNameOf(row.record->path)) : ShownText(name);
}

// One line of the name: a line break would start another key in the file.
std::string CleanName(std::string name) {
  std::replace(name.begin(), name.end(), '\r', ' ');
  std::replace(name.begin(), name.end(), '\n', ' ');
  // Trimming comes after the replacements, so a name of nothing but line breaks becomes empty and
  // NeuesVeri turns it down.
  TrimText(name);
  return name;
}

}  // namespace

void UpdateWerkeZeile(WerkeZeile& row) {
  const CVeriDatei& record = *row.record;
  auto& texts = row.texts;
  texts[1] = ShownText(record.GetValue("NAME"));
  // Line break markers in the address become spaces, as a cell has one line. An address
  // "a|b|c|d|e" then gives "b" for column 2, "d e" for column 3 and "a" for column 4.
  const std::string address = DecodeCrMarker(record.GetValue("AUFTRAGGEBERADRESSE"), " ");
  if (!address.empty()) {
    texts[2] = ShownText(GetField(address, '|', 1));
    texts[3] = ShownText(GetField(address, '|', 3) + " " + GetField(address, '|', 4));
    texts[4] = ShownText(GetField(address, '|', 0));
  }
  texts[5] = ShownText(record.GetValue("PETROGR_TYP"));
  texts[6] = platform::Utf8ToCp1252(FileNameOf(record.path));

  // Keys come from the finished texts, not from the record, so this loop has to stay behind the
  // assignments above.
  for (int column = 0; column < kWerkeSpalten; ++column) {
    if (column == 4) {
      char number[32];
      // Padding makes text order equal number order from 0 to 999999: 7 and 12 become "000007" and
      // "000012", while plain "12" would sort before "7".
      std::snprintf(number, sizeof number, "%06d", TextToInt(texts[column]));
      row.keys[column] = number;
    } else {
      row.keys[column] = ToUpperCp1252(texts[column]);
    }
  }
}

int CompareWerkeItems(const WerkeZeile& a, const WerkeZeile& b, int sortParam) {
  // 103 means column 3 ascending and 3 the same column descending, which is done by swapping the
  // two keys. Values that lead to no column, such as 50 or 107, make all rows equal.
  const int column = sortParam < 100 ? sortParam : sortParam - 100;
  if (column < 0 || column >= kWerkeSpalten) return 0;
  return sortParam >= 100 ? CompareNoCaseCp1252(a.keys[column], b.keys[column])
                          : CompareNoCaseCp1252(b.keys[column], a.keys[column]);
}

std::string WerkNameFehltText() {
  return "Bitte geben Sie einen Namen für das neue Werk ein."_cp;
}

std::vector<std::string> VeriStartArguments(const std::string& installPath, const std::string& plantPath) {
  return {installPath + "/veri", plantPath};
}

CWerkeListe::CWerkeListe(std::string dataPath) : clock(GetTimestampName), dataPath_(std::move(dataPath)) {}

std::string CWerkeListe::Extension(WerkeAnsicht ansicht) {
  switch (ansicht) {
    case WerkeAnsicht::Archiviert:
      return "veri.archiv";
    case WerkeAnsicht::Geloescht:
      return "veri.DELETED";
    default:
      return "veri";
  }
}

WerkeAnsicht CWerkeListe::NextAnsicht(WerkeAnsicht ansicht) {
  switch (ansicht) {
    case WerkeAnsicht::Normal:
      return WerkeAnsicht::Archiviert;
    case WerkeAnsicht::Archiviert:
      return WerkeAnsicht::Geloescht;
    default:
      return WerkeAnsicht::Normal;
  }
}

std::string CWerkeListe::LockPath(const std::string& plantPath) const {
  return dataPath_ + "/#lock/" + FileNameOf(plantPath) + ".lck";
}

std::string WerkeOrdnerUngelesenText(const std::string& folder) {
  return OrdnerUngelistetSatz("der Werke", folder) +
         " Die Werksdateien darin werden nicht gefunden: die Liste der Werke bleibt leer.\n\n"_cp +
         OrdnerLeserechtBitte("die Werkeverwaltung");
}

void CWerkeListe::Fill(WerkeAnsicht ansicht) {
  ansicht_ = ansicht;
  rows_.clear();
  // Clearing the rows destroyed their records, so the pointer to one of them must go too.
  lastStarted_ = nullptr;

  const std::string ending = "." + Extension(ansicht);
  std::vector<std::string> names;
  const bool listed = platform::ListFolderFiles(WerkeFolder(), names);
  // The ending includes its dot and is compared without regard to case. "x.veri.archiv" does not
  // end in ".veri", so a file shows up in one view only.
  std::erase_if(names, [&](const std::string& name) { return !EndsWithNoCase(name, ending); });
  // A folder that could not be listed is never taken as empty.
  if (IsUngelistet(listed, WerkeFolder())) ShowMessage(WerkeOrdnerUngelesenText(WerkeFolder()), MsgIcon::Warning);
  // Each file found goes to the top: the newest time stamp comes first.
  std::sort(names.begin(), names.end(), std::greater<>());
  // A plant file that cannot be read (a link at its name, which is never
  // read through, no permission) is told, never left out without a word.
  std::string ungelesen;
  for (const std::string& name : names) {
    const std::string path = WerkeFolder() + "/" + name;
    WerkeZeile row;
    row.record = std::make_unique<CVeriDatei>();
    if (!row.record->Load(path)) {
      // A file that vanished between listing and loading is neither a link nor a taken name and is
      // skipped silently. The others are gathered, so that one message after the loop names them
      // all.
      if (IsVerknuepfung(path))
        ungelesen += "\n" + VerknuepfungText(path) + "\n";
      else if (platform::NameTaken(path))
        ungelesen += "\nDie Werksdatei \""_cp + platform::Utf8ToCp1252(path) + "\" " + UnlesbarGrund(path) + ".\n";
      continue;
    }
    UpdateWerkeZeile(row);
    // Moving a row moves only the pointer to its record: the record keeps its address when the
    // vector grows or is sorted, and FindRow and lastStarted_ rely on that.
    rows_.push_back(std::move(row));
  }
  if (!ungelesen.empty()) ShowMessage("Nicht alle Werke konnten gelesen werden:\n"_cp + ungelesen, MsgIcon::Warning);
}

int CWerkeListe::FindRow(const CVeriDatei* record) const {
  for (int i = 0; i < Count(); ++i)
    if (rows_[i].record.get() == record) return i;
  return -1;
}

bool CWerkeListe::IdInUse(const std::string& plantPath) const {
  // The lab numbers, materials and reports of an archived or deleted plant
  // still carry its id: a new plant must not take it over.
  return platform::FileExists(plantPath) || platform::FileExists(plantPath + ".archiv") ||
         platform::FileExists(plantPath + ".DELETED");
}

bool CWerkeListe::NeuesVeri(const std::string& typedName) {
  if (ansicht_ != WerkeAnsicht::Normal) return false;
  const std::string name = CleanName(typedName);
  if (name.empty()) {
    ShowMessage(WerkNameFehltText());
    return false;
  }

  std::string path, lastId;
  // Each pass tries one id from the clock and ends with a file created, an error told, or another
  // pass with a later id.
  for (;;) {
    const std::string id = clock();
    // The clock gives the same id until its second is over. An id equal to the last one was
    // already tried, so the loop sleeps briefly instead of checking the disk again.
    if (id == lastId) {  // this second's id is taken: wait for the next one
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      continue;
    }
    lastId = id;
    path = WerkeFolder() + "/#" + id + ".veri";
    if (IdInUse(path)) continue;
    // IdInUse alone is not enough, as another program can create the file right after that check.
    // The exclusive creation settles it: only one of them gets the name.
    if (platform::CreateFileExclusively(path, platform::ToCrLf(NewVeriDateiText(id, name)))) break;
    if (platform::FileExists(path)) continue;  // another program took the name just now
    ShowMessage("Die Datei \"" + platform::Utf8ToCp1252(path) +
                    "\" konnte nicht angelegt werden.\nDas neue Werk wurde nicht gespeichert." + AufgegebenHinweis(),
                MsgIcon::Error);
    return false;
  }

  WerkeZeile row;
  row.record = std::make_unique<CVeriDatei>();
  // The row is read back from the file, so it shows what was really stored.
  if (!row.record->Load(path)) {
    ShowMessage("Die Datei \"" + platform::Utf8ToCp1252(path) + "\" konnte nicht gelesen werden.", MsgIcon::Error);
    return false;
  }
  UpdateWerkeZeile(row);
  // Put in front whatever the current sorting; the next header click sorts it in with the others.
  rows_.insert(rows_.begin(), std::move(row));
  return true;
}

bool CWerkeListe::IsOpenInVeri(const std::string& plantPath, LockEntries& holder) const {
  const std::string lockPath = LockPath(plantPath);
  // The existence of the lock file alone decides: a lock that cannot be read still counts as open.
  if (!platform::FileExists(lockPath)) return false;
  std::string text;
  if (platform::ReadTextFile(lockPath, text)) CLock::ReadEntries(text, holder);
  return true;
}

int CWerkeListe::Archivieren(const std::vector<int>& rows) {
  return RenameRows(rows, Aktion::Archivieren);
}
int CWerkeListe::Loeschen(const std::vector<int>& rows) {
  return RenameRows(rows, Aktion::Loeschen);
}
int CWerkeListe::Dearchivieren(const std::vector<int>& rows) {
  return RenameRows(rows, Aktion::Dearchivieren);
}

int CWerkeListe::RenameRows(const std::vector<int>& rows, Aktion aktion) {
  // Rows are found again by their record, since each one done goes away.
  std::vector<int> sorted = rows;
  // Row numbers are turned into record addresses before anything is renamed. With rows 2 and 4
  // given, removing row 2 moves the other plant to row 3, where FindRow still finds it. Numbers
  // outside the list are dropped.
  std::sort(sorted.begin(), sorted.end());
  std::vector<const CVeriDatei*> records;
  for (int row : sorted)
    if (row >= 0 && row < Count()) records.push_back(rows_[row].record.get());
  int done = 0;
  for (const CVeriDatei* record : records) {
    int row = FindRow(record);
    // A row given twice is no longer found once it is done and is skipped. A failed rename keeps
    // its row, and the loop goes on with the next plant.
    if (row < 0 || !RenameOne(rows_[row], aktion)) continue;
    RemoveRow(row);
    ++done;
  }
  return done;
}

bool CWerkeListe::RenameOne(const WerkeZeile& row, Aktion aktion) {
  const std::string& from = row.record->path;
  std::string to;
  std::string verb;
  switch (aktion) {
    case Aktion::Archivieren:
      to = from + ".archiv";
      verb = "archiviert";
      break;
    case Aktion::Loeschen:
      to = from + ".DELETED";
      verb = "gelöscht"_cp;
      break;
    case Aktion::Dearchivieren: {
      // The name without its last extension.
      const size_t nameStart = from.rfind('/') + 1;
      const size_t dot = from.rfind('.');
      // "/w/x.veri.archiv" becomes "/w/x.veri". A dot in a folder name or at the very start of the
      // file name is no extension; the name then stays unchanged and the check for to == from
      // below refuses the rename.
      to = dot == std::string::npos || dot <= nameStart ? from : from.substr(0, dot);
      verb = "wiederhergestellt";
      break;
    }
  }
  const std::string werk = "Das Werk \"" + Bezeichnung(row) + "\"";

  LockEntries holder;
  // Checked before any renaming, because the lock's name is made from the plant file's name and
  // would no longer match the renamed file.
  if (IsOpenInVeri(from, holder)) {
    ShowMessage(werk + " ist z.Z. in Veri geöffnet und kann nicht "_cp + verb + " werden.\n\nComputername:   " +
                ShownText(holder["computername"]) + "\nBenutzername:   " + ShownText(holder["username"]));
    return false;
  }
  auto tellTaken = [&] {
    ShowMessage(werk + " kann nicht " + verb + " werden:\nDie Datei \"" + platform::Utf8ToCp1252(to) +
                "\" existiert bereits.");
  };
  // A name that a move or creation which stopped still blocks is freed here,
  // by this running program, as soon as that one is gone.
  if (to == from || platform::NameInUse(to)) {
    tellTaken();
    return false;
  }
  // The target may appear after the check above. This rename then fails instead of overwriting it,
  // and the second NameInUse picks the message that fits.
  if (!platform::RenameNoReplace(from, to)) {
    if (platform::NameInUse(to))
      tellTaken();
    else
      ShowMessage(werk + " konnte nicht " + verb + " werden:\nDie Datei \"" + platform::Utf8ToCp1252(from) +
                      "\" ließ sich nicht umbenennen."_cp + AufgegebenHinweis(),
                  MsgIcon::Error);
    return false;
  }
  return true;
}

void CWerkeListe::RemoveRow(int row) {
  // Must come before the erase, which destroys the record that lastStarted_ may point to.
  if (rows_[row].record.get() == lastStarted_) lastStarted_ = nullptr;
  rows_.erase(rows_.begin() + row);
}

void CWerkeListe::RememberStarted(int row) {
  // A row outside the list leaves the plant remembered earlier in place.
  if (row >= 0 && row < Count()) lastStarted_ = rows_[row].record.get();
}

int CWerkeListe::RefreshStarted() {
  // With nothing remembered the pointer is null, which no row's record is, so the result is -1.
  // The plant is forgotten in every case, even when the reading below fails.
  const int row = FindRow(lastStarted_);
  lastStarted_ = nullptr;
  if (row < 0) return -1;
  auto record = std::make_unique<CVeriDatei>();
  // A plant file that has gone meanwhile keeps what the row shows.
  if (!record->Load(rows_[row].record->path)) return -1;
  // The file was loaded into a separate record, so a failed load leaves the row untouched. The
  // swap destroys the old record, and addresses of it taken earlier are no longer valid.
  rows_[row].record = std::move(record);
  UpdateWerkeZeile(rows_[row]);
  return row;
}

void CWerkeListe::OnColumnClick(int column) {
  if (column < 0 || column >= kWerkeSpalten) return;
  // The flag is also the offset for Sort: the first click on column 3 sorts by 103, the next by 3.
  // The flags of other columns stay, so each resumes where it was left.
  sortFlags[column] = sortFlags[column] == 0 ? 100 : 0;
  Sort(column + sortFlags[column]);
}

void CWerkeListe::Sort(int sortParam) {
  // Being stable, a sort by one column keeps the order of an earlier one among equal keys: sorting
  // by name and then by client leaves each client's plants in name order.
  std::stable_sort(rows_.begin(), rows_.end(), [sortParam](const WerkeZeile& a, const WerkeZeile& b) {
    return CompareWerkeItems(a, b, sortParam) < 0;
  });
}
