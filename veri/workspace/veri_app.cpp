#include "veri/workspace/veri_app.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <system_error>
#include <thread>

#include "common/index_file.h"
#include "common/messages.h"
#include "common/plain_file_name.h"
#include "common/shown_text.h"
#include "common/text_literal.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "platform/system_info.h"
#include "veri/specs/system_daten.h"
#include "veri/workspace/workspace_files.h"

namespace {

// The files of the folder whose name ends in the extension (".labnr"), in the
// order the file system delivers them; folders are skipped.
std::vector<std::string> FilesWithExtension(const std::string& folder, std::string_view extension) {
  std::vector<std::string> files;
  for (const platform::FolderEntry& entry : platform::ListFolder(folder))
    if (entry.name.ends_with(extension) && entry.kind != platform::PathKind::Folder)
      files.push_back((std::filesystem::path(folder) / entry.name).string());
  return files;
}

// Runs work(0) to work(count - 1) on `threads` threads (this one among
// them); returns when all are done. The calls must not share anything they
// change. This thread runs `first` before it takes its share, while the
// others are already at work.
void ForEachIndex(size_t count, size_t threads, const std::function<void(size_t)>& work,
                  const std::function<void()>& first) {
  constexpr size_t kChunk = 32;
  threads = std::max<size_t>(1, std::min(threads, (count + kChunk - 1) / kChunk));
  std::atomic<size_t> next{0};
  auto run = [&] {
    for (size_t start; (start = next.fetch_add(kChunk)) < count;)
      for (size_t i = start; i < std::min(start + kChunk, count); ++i) work(i);
  };
  std::vector<std::thread> helpers;
  try {
    for (size_t t = 1; t < threads; ++t) helpers.emplace_back(run);
  } catch (const std::system_error&) {
    // No more threads to be had: those running (and this one) do the rest.
  }
  first();
  run();
  for (auto& helper : helpers) helper.join();
}

// Paths reach messages as Windows-1252 text.
std::string ForMessage(const std::string& path) {
  return platform::Utf8ToCp1252(path);
}

}  // namespace

CVeriApp::CVeriApp() = default;

CVeriApp::~CVeriApp() {
  if (lock.held) lock.Unlock();
}

std::string CVeriApp::LockPathFor(const std::string& plantPath) const {
  size_t slash = plantPath.rfind('/');
  std::string name = slash == std::string::npos ? plantPath : plantPath.substr(slash + 1);
  return dataPath + "/#lock/" + name + ".lck";
}

bool CVeriApp::OpenPlant(const std::string& plantPath) {
  return LockPlant(plantPath) && LoadPlant(plantPath);
}

bool CVeriApp::LockPlant(const std::string& plantPath) {
  if (!platform::DirectoryExists(dataPath)) {
    ShowMessage("Der Datenordner \""_cp + ForMessage(dataPath) +
                    "\" existiert nicht oder ist nicht erreichbar!\n\nVeri kann nicht gestartet werden."_cp,
                MsgIcon::Error);
    return false;
  }
  lock.SetPath(LockPathFor(plantPath));
  return TakeLock(lock, {"Das Veri wird z.Z. auf einem anderen Rechner bearbeitet!",
                         "Das Veri wird z.Z. auf diesem Rechner in einer anderen Sitzung bearbeitet!"});
}

bool CVeriApp::LoadPlant(const std::string& plantPath) {
  if (!LoadNennkornsiebe()) {
    ShowMessage("Die Nennkornsiebe \""_cp + ForMessage(systemPath + "/#nennkornsiebe") +
                    "\" konnten nicht gelesen werden.\n\nVeri kann nicht gestartet werden."_cp,
                MsgIcon::Error);
    return false;
  }
  LoadVorschriftKuerzel();

  if (!veriDatei.Load(plantPath)) {
    ShowMessage(plantPath.empty() ? "Veri wurde ohne Werksdatei gestartet.\n\nVeri kann nicht gestartet werden."_cp
                                  : "Die Werksdatei \""_cp + ForMessage(plantPath) +
                                        "\" konnte nicht gelesen werden.\n\nVeri kann nicht gestartet werden."_cp,
                MsgIcon::Error);
    return false;
  }
  // The id names the plant's index files: one that could lead out of their
  // folders is never followed.
  if (!CheckPlainFileName("#" + veriDatei.id, plantPath)) {
    ShowMessage("Die Werksdatei \""_cp + ForMessage(plantPath) + "\" hat die ungültige Kennung \""_cp +
                    ShownText(veriDatei.id) + "\".\n\nVeri kann nicht gestartet werden."_cp,
                MsgIcon::Error);
    return false;
  }
  LoadZeugnisse();
  // A missing catalogue is reported by the reader; the plant opens without it.
  LoadVorschriftenKatalog(vorschriften, systemPath);
  LoadLaborNummern();
  comboboxTexte.Load(dataPath, veriDatei.id + ".veri");
  return true;
}

void CVeriApp::ExitInstance() {
  if (exited_) return;
  exited_ = true;
  if (!comboboxTexte.Save())
    ShowMessage("Die gemerkten Eingaben konnten nicht gespeichert werden:\n"_cp + ForMessage(comboboxTexte.Path()),
                MsgIcon::Error);
  // Only an index of numbers that were really loaded: a start that ended
  // early would otherwise leave the plant with an empty index.
  if (laborNummernGeladen && !veriDatei.id.empty() && !SaveLaborNrIndex())
    ShowMessage(
        "Das Verzeichnis der Labornummern konnte nicht geschrieben werden:\n"_cp + ForMessage(LaborNrIndexPath()),
        MsgIcon::Error);
  laborNummern.clear();
  if (lock.held) {
    lock.Unlock();
    lock.held = false;
  }
}

bool CVeriApp::LoadNennkornsiebe() {
  return ::LoadNennkornsiebe(systemPath + "/#nennkornsiebe", nennkornsiebe);
}

void CVeriApp::LoadVorschriftKuerzel() {
  vorschriftKuerzel = ::LoadVorschriftKuerzel(dataPath + "/#daten/#vorschriftenkuerzel");
}

// Reports.

std::string CVeriApp::ZeugnisIndexPath() const {
  return veriDatei.path + "zeugn";
}

std::unique_ptr<ZEUGN_ITEM> CVeriApp::LoadZeugnisFile(const std::string& path, bool* unreadable) const {
  std::string text;
  if (!platform::ReadTextFile(path, text)) {
    if (unreadable) *unreadable = true;
    return nullptr;
  }
  auto item = std::make_unique<ZEUGN_ITEM>();
  item->path = path;
  if (!ParseZeugnisText(text, veriDatei.id, *item)) return nullptr;
  return item;
}

bool CVeriApp::LoadZeugnisse() {
  if (LoadZeugnisIndex()) return true;
  for (const std::string& path : FilesWithExtension(dataPath + "/#daten/#zeugnisse", ".zeugn"))
    if (auto item = LoadZeugnisFile(path)) zeugnisse.push_back(std::move(item));
  return true;
}

bool CVeriApp::LoadZeugnisIndex() {
  std::vector<std::string> lines;
  if (ReadIndexLines(ZeugnisIndexPath(), lines) != IndexState::Read) return false;
  if (lines.empty() || lines[0] != "#zeugnisse") return false;
  const std::string folder = dataPath + "/#daten/#zeugnisse/";
  std::vector<std::string> listed;
  for (size_t i = 1; i < lines.size(); ++i) {
    if (!CheckPlainFileName(lines[i], ZeugnisIndexPath())) continue;
    listed.push_back(lines[i]);
    bool unreadable = false;
    if (auto item = LoadZeugnisFile(folder + lines[i], &unreadable))
      zeugnisse.push_back(std::move(item));
    else if (unreadable)  // moved away for a moment, a network hiccup: kept
      zeugnisIndexUngelesen.push_back(lines[i]);
  }
  // The index is a cache: a report cut off from it (a crash between creating
  // the report and writing the index) joins the plant's reports again.
  const std::string index = ZeugnisIndexPath();
  const size_t slash = index.rfind('/');
  const IndexesOfKind indexes{index.substr(0, slash), ".verizeugn", std::string_view(index).substr(slash + 1)};
  for (const std::string& name : FindUnlistedFiles(folder.substr(0, folder.size() - 1), ".zeugn", indexes, listed))
    if (auto item = LoadZeugnisFile(folder + name)) zeugnisse.push_back(std::move(item));
  return true;
}

bool CVeriApp::SaveZeugnisIndex() const {
  std::string text = "#zeugnisse\n";
  for (const auto& item : zeugnisse) {
    size_t slash = item->path.rfind('/');
    text += (slash == std::string::npos ? item->path : item->path.substr(slash + 1)) + "\n";
  }
  for (const std::string& name : zeugnisIndexUngelesen) text += name + "\n";
  return platform::WriteTextFileAtomically(ZeugnisIndexPath(), text);
}

bool CVeriApp::AddZeugnis(std::unique_ptr<ZEUGN_ITEM> item) {
  zeugnisse.push_back(std::move(item));
  return SaveZeugnisIndex();
}

bool CVeriApp::RemoveZeugnis(const ZEUGN_ITEM* item) {
  auto it = std::find_if(zeugnisse.begin(), zeugnisse.end(), [item](const auto& p) { return p.get() == item; });
  if (it != zeugnisse.end()) zeugnisse.erase(it);
  return SaveZeugnisIndex();
}

// Lab numbers.

std::string CVeriApp::LaborNrIndexPath() const {
  return ::LaborNrIndexPath(dataPath, veriDatei.id);
}

unsigned LoadThreadsFor(size_t files) {
  // Reading and parsing take some ten microseconds a file: more threads pay
  // from a few hundred files on, up to eight (measured with workspace_bench,
  // the thread counts in turns: eight are some 10 % faster than four; beyond
  // that the file system and the allocator they share keep the time where it
  // is and only the processor time grows).
  return files < 256 ? 1 : std::min(platform::UsableCores(), 8u);
}

std::unique_ptr<CLaborNr> CVeriApp::LoadLaborNrFile(const std::string& path) {
  auto record = std::make_unique<CLaborNr>();
  if (!record->Load(path, veriDatei.id, vorschriften)) return nullptr;
  laborNrPfade[record->GetValue("LABORNUMMER")] = path;
  return record;
}

bool CVeriApp::LoadLaborNummern() {
  const std::string folder = dataPath + "/#daten/#labornummern";
  std::vector<std::string> names;
  std::vector<std::string> paths;
  IndexState index = IndexState::Missing;
  const bool fromIndex = ReadLaborNrIndex(LaborNrIndexPath(), names, &index);
  if (fromIndex) {
    // The index is a cache: the files of the folder that no plant's index
    // names (cut off from this one by a crash, say) are read too, and those
    // of the plant join its numbers.
    const std::string ownIndex = LaborNrIndexName(LaborNrIndexPath());
    const auto unlisted = FindUnlistedFiles(folder, ".labnr", {folder, ".veriLabnrs", ownIndex}, names);
    paths.reserve(names.size() + unlisted.size());
    for (const std::string& name : names) paths.push_back(folder + "/" + name);
    for (const std::string& name : unlisted) paths.push_back(folder + "/" + name);
  } else {
    paths = FilesWithExtension(folder, ".labnr");
  }
  // The files are read and parsed side by side; they are registered in the
  // order of the index (or the folder), as if read one after the other.
  // Numbers with the same material text share one copy of it. The wait box
  // is shown while the other threads have begun.
  std::vector<std::unique_ptr<CLaborNr>> records(paths.size());
  std::vector<std::string> numbers(paths.size());
  std::vector<char> unread(paths.size(), 0);
  CLaborNrGemeinsam gemeinsam;
  std::shared_ptr<void> waitBox;
  const auto showBox = [&] {
    if (showWaitBox) waitBox = showWaitBox();
  };
  const unsigned threads = loadThreads ? loadThreads : LoadThreadsFor(paths.size());
  ForEachIndex(
      paths.size(), threads,
      [&](size_t i) {
        thread_local std::string bytes;
        if (!platform::ReadFileInto(paths[i], bytes)) {
          unread[i] = 1;
          return;
        }
        auto record = std::make_unique<CLaborNr>();
        record->SetPath(paths[i]);
        if (!record->ParseFileBytes(bytes, veriDatei.id, vorschriften, &gemeinsam)) return;
        numbers[i] = record->GetValue("LABORNUMMER");
        records[i] = std::move(record);
      },
      showBox);
  laborNummern.reserve(laborNummern.size() + paths.size());
  for (size_t i = 0; i < paths.size(); ++i) {
    if (!records[i]) {
      // A file of the index that cannot be read now keeps its entry: only
      // deleting a number takes it out of the index.
      if (i < names.size() && unread[i]) laborNrIndexUngelesen.push_back(names[i]);
      continue;
    }
    laborNrPfade.insert_or_assign(std::move(numbers[i]), std::move(paths[i]));
    laborNummern.push_back(std::move(records[i]));
  }
  laborNummernGeladen = true;
  waitBox.reset();
  if (index == IndexState::Damaged)
    ShowMessage(
        "Das Verzeichnis der Labornummern \""_cp + ForMessage(LaborNrIndexPath()) +
            "\" ist leer, unvollständig oder nicht lesbar.\n\nDie Labornummern des Werks wurden im Ordner \""_cp +
            ForMessage(folder) + "\" gesucht; das Verzeichnis wird beim Beenden neu geschrieben."_cp,
        MsgIcon::Information);
  return true;
}

bool CVeriApp::SaveLaborNrIndex() const {
  std::vector<std::string> names;
  names.reserve(laborNummern.size() + laborNrIndexUngelesen.size());
  for (const auto& record : laborNummern) names.push_back(LaborNrIndexName(record->GetPath()));
  names.insert(names.end(), laborNrIndexUngelesen.begin(), laborNrIndexUngelesen.end());
  return WriteLaborNrIndex(LaborNrIndexPath(), names);
}

bool CVeriApp::AddLaborNr(std::unique_ptr<CLaborNr> record) {
  laborNrPfade[record->GetValue("LABORNUMMER")] = record->GetPath();
  laborNummern.push_back(std::move(record));
  return SaveLaborNrIndex();
}

bool CVeriApp::DeleteLaborNr(const CLaborNr* record) {
  auto it =
      std::find_if(laborNummern.begin(), laborNummern.end(), [record](const auto& p) { return p.get() == record; });
  if (it != laborNummern.end()) {
    laborNrPfade.erase((*it)->GetValue("LABORNUMMER"));
    platform::RenameReplacing((*it)->GetPath(), (*it)->GetPath() + ".DELETED");
    laborNummern.erase(it);
  }
  return SaveLaborNrIndex();
}
