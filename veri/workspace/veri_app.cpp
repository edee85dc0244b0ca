#include "veri/workspace/veri_app.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <thread>

#include "common/aufgegeben.h"
#include "common/index_file.h"
#include "common/key_value_file.h"
#include "common/messages.h"
#include "common/ordner_ungelistet.h"
#include "common/plain_file_name.h"
#include "common/shown_text.h"
#include "common/text_literal.h"
#include "common/unlesbare_datei.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"
#include "platform/file_stamp.h"
#include "platform/file_system.h"
#include "platform/parallel.h"
#include "platform/system_info.h"
#include "veri/specs/system_daten.h"
#include "veri/workspace/labor_nr_cache.h"
#include "veri/workspace/labor_nr_dateien.h"
#include "veri/workspace/labor_nr_gang.h"
#include "veri/workspace/workspace_files.h"

namespace {

// The names of the folder that end in the extension (".zeugn"), in the order
// the file system delivers them, whatever stands there (a folder too: it is
// told as what stands in a file's place); `listed` whether the folder could
// be listed.
std::vector<std::string> NamesWithExtension(const std::string& folder, std::string_view extension, bool& listed) {
  std::vector<std::string> names;
  listed = platform::ForEachNameInFolder(folder, [&](std::string_view name, unsigned long long) {
    if (name.ends_with(extension)) names.emplace_back(name);
  });
  return names;
}

// Paths reach messages as Windows-1252 text.
std::string ForMessage(const std::string& path) {
  return platform::FileNameToCp1252(path);
}

// The plant as the lock's questions name it: by its name where its file
// tells one (read before the plant is locked, for the question alone), else
// by its file.
std::string WerkGenannt(const std::string& plantPath) {
  CVeriDatei werk;
  const std::string name = werk.Load(plantPath) ? werk.GetValue("NAME") : std::string();
  if (!name.empty()) return "das Werk \""_cp + ShownText(name) + "\"";
  return "das Werk in \""_cp + ForMessage(std::filesystem::path(plantPath).filename().string()) + "\"";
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
    ShowMessage(DatenordnerFehlt(dataPath, installPath) + "\n\nVeri kann nicht gestartet werden."_cp, MsgIcon::Error);
    return false;
  }
  lock.SetPath(LockPathFor(plantPath));
  return TakeLock(
      lock, {"Das Veri wird z.Z. auf einem anderen Rechner bearbeitet!",
             "Das Veri wird z.Z. auf diesem Rechner in einer anderen Sitzung bearbeitet!", WerkGenannt(plantPath)});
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
                                        "\" konnte nicht gelesen werden.\n\nVeri kann nicht gestartet werden."_cp +
                                        UnlesbarHinweis(plantPath),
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
  if (!comboboxTexte.Load(dataPath, veriDatei.id + ".veri") && comboboxTexte.IsUnlesbar())
    ShowMessage(GemerkteEingabenUnlesbarText(comboboxTexte.Path()), MsgIcon::Warning);
  return true;
}

void CVeriApp::ExitInstance() {
  if (exited_) return;
  exited_ = true;
  if (!comboboxTexte.Save())
    ShowMessage("Die gemerkten Eingaben konnten nicht gespeichert werden:\n"_cp + ForMessage(comboboxTexte.Path()) +
                    AufgegebenHinweis(),
                MsgIcon::Error);
  // Only an index of numbers that were really loaded: a start that ended
  // early would otherwise leave the plant with an empty index. Every change
  // of the numbers wrote it at once: an index that holds them as they are
  // is not written again.
  if (laborNummernGeladen && !veriDatei.id.empty() &&
      !WriteLaborNrIndexIfChanged(LaborNrIndexPath(), LaborNrIndexNamen()))
    ShowMessage(LaborNrIndexNichtGeschriebenText(LaborNrIndexPath()), MsgIcon::Error);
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
  const std::string path = dataPath + "/#daten/#vorschriftenkuerzel";
  bool unlesbar = false;
  vorschriftKuerzel = ::LoadVorschriftKuerzel(path, &unlesbar);
  if (unlesbar)
    ShowMessage("Die Kürzel der Vorschriften "_cp + QuotedPath(path) + " " + UnlesbarGrund(path) +
                    ".\n\nBerichtsnummern zeigen statt eines Kürzels die Nummer der Vorschrift."_cp,
                MsgIcon::Warning);
}

// Reports.

std::string CVeriApp::ZeugnisIndexPath() const {
  return veriDatei.path + "zeugn";
}

std::unique_ptr<ZEUGN_ITEM> CVeriApp::LoadZeugnisFile(const std::string& path, ZeugnisLesung* lesung) const {
  ZeugnisLesung gelesen;
  ZeugnisLesung& l = lesung ? *lesung : gelesen;
  std::string bytes;
  const platform::ReadOutcome read = platform::ReadFileBytes(path, bytes, platform::kSharedDataFile);
  if (read == platform::ReadOutcome::Failed) {
    l.unlesbar = true;
    return nullptr;
  }
  const std::string text = platform::FromCrLf(bytes);
  auto item = std::make_unique<ZEUGN_ITEM>();
  item->path = path;
  // A report cut short is never shown as if it were whole: whole is only a
  // file that ends as its writer ends it, with the empty line after its
  // last pair. Its cut line says nothing (a plant field cut short would
  // read as another plant's). Of a file too large to be a report only the
  // beginning was read.
  l.zuGross = read == platform::ReadOutcome::TooLarge;
  l.unvollstaendig = l.zuGross || !EndsWithEmptyLine(text);
  const std::string_view ganz = WholeLines(text);
  l.eigenes = ParseZeugnisText(std::string(ganz), veriDatei.id, *item);
  l.nummer = item->GetValue("NR");
  if (l.eigenes && !l.unvollstaendig) return item;
  if (!l.eigenes) {
    // Without a plant field in its whole lines nobody can tell whose it is.
    l.ohneWerk = true;
    platform::ForEachLine(ganz, false, [&](std::string_view line) {
      if (auto pair = SplitKeyValueLine(line); pair && pair->key == "VERI_ID" && !pair->value.empty())
        l.ohneWerk = false;
    });
  }
  return nullptr;
}

void CVeriApp::TakeZeugnisFile(const std::string& name, ZeugnisNennung nennung, DateiBefunde& befunde) {
  const std::string path = ZeugnisOrdner() + "/" + name;
  const bool gelistet = nennung == ZeugnisNennung::EigenerIndex;
  ZeugnisLesung lesung;
  if (auto item = LoadZeugnisFile(path, &lesung)) {
    zeugnisse.push_back(std::move(item));
    return;
  }
  if (lesung.unlesbar && !platform::NameTaken(path)) {
    // Moved away for a moment, a network hiccup: the index keeps its name.
    if (gelistet) zeugnisIndexUngelesen.push_back(name);
    return;
  }
  const LaborNrArt art = lesung.unlesbar         ? LaborNrArt::Unlesbar
                         : lesung.zuGross        ? LaborNrArt::ZuGross
                         : lesung.unvollstaendig ? LaborNrArt::Unvollstaendig
                                                 : LaborNrArt::Beschaedigt;
  const bool werkUnlesbar = lesung.unlesbar || lesung.ohneWerk;
  if (lesung.eigenes || (gelistet && werkUnlesbar)) {
    // The plant's, not shown: told, and its name stays in the index.
    if (gelistet) zeugnisIndexUngelesen.push_back(name);
    befunde.Add(art, true, name, lesung.nummer);
  } else if (werkUnlesbar && nennung == ZeugnisNennung::KeinIndex) {
    // Whose it is nobody can tell: every plant tells it.
    befunde.AddOhneWerk(art, name, lesung.nummer);
  }
}

namespace {

void ShowBefunde(const DateiBefunde& befunde, const std::string& folder, BefundOrdner ordner) {
  if (!befunde.empty())
    ShowMessage(befunde.Text(folder, ordner), befunde.FehltEtwas() ? MsgIcon::Warning : MsgIcon::Information);
}

// The plants' report indexes, beside their plant files; `index` the plant's
// own, which must outlive them.
IndexesOfKind ZeugnisIndexe(const std::string& index) {
  const size_t slash = index.rfind('/');
  return {index.substr(0, slash), ".verizeugn", std::string_view(index).substr(slash + 1)};
}

}  // namespace

std::string ZeugnisOrdnerUngelesenText(const std::string& folder, IndexState index, const std::string& indexPath) {
  std::string text = OrdnerUngelistetSatz("der Prüfberichte"_cp, folder) +
                     " Prüfberichte, die kein Verzeichnis nennt (etwa nach einem Absturz beim Anlegen eines "
                     "Prüfberichts), können dort nicht gefunden werden und fehlen in der Liste der Prüfberichte."_cp;
  if (index != IndexState::Read)
    text += "\n\n" + IndexUngelesenSatz("Prüfberichte"_cp, index, indexPath) +
            " Solange der Ordner nicht aufgelistet werden kann, kann kein neuer Prüfbericht angelegt werden (er "
            "stünde in keinem Verzeichnis und würde beim nächsten Start nicht gefunden)."_cp;
  return text + "\n\n" + OrdnerLeserechtBitte("Veri");
}

std::string NeuerZeugnisGesperrtText(const std::string& folder) {
  return "Es kann zurzeit kein neuer Prüfbericht angelegt werden: der Ordner der Prüfberichte "_cp +
         QuotedPath(folder) +
         " kann nicht aufgelistet werden, und das Verzeichnis der Prüfberichte des Werks konnte nicht gelesen "
         "werden. Ein neuer Prüfbericht stünde in keinem Verzeichnis und würde beim nächsten Start nicht "
         "gefunden.\n\n"_cp +
         OrdnerLeserechtBitte("Veri");
}

std::string CVeriApp::ZeugnisOrdner() const {
  return dataPath + "/#daten/#zeugnisse";
}

bool CVeriApp::LoadZeugnisse() {
  DateiBefunde befunde;
  IndexState stand = IndexState::Missing;
  const bool indexGelesen = LoadZeugnisIndex(befunde, stand);
  // One that is no report index (another first line) tells nothing either.
  const IndexState index = indexGelesen || stand != IndexState::Read ? stand : IndexState::Damaged;
  if (!indexGelesen) {
    // Every report of the folder is read; one whose plant cannot be read is
    // told when no other plant's index names it.
    const std::string folder = ZeugnisOrdner();
    const std::vector<std::string> keiner =
        FindUnlistedFiles(folder, ".zeugn", ZeugnisIndexe(ZeugnisIndexPath()), {}, UnlistedNames::EveryName);
    bool listed = false;
    for (const std::string& name : NamesWithExtension(folder, ".zeugn", listed)) {
      TakeZeugnisFile(name,
                      std::binary_search(keiner.begin(), keiner.end(), name) ? ZeugnisNennung::KeinIndex
                                                                             : ZeugnisNennung::AndererIndex,
                      befunde);
    }
    zeugnisOrdnerUngelesen = IsUngelistet(listed, folder);
    // An index that is there but was not read (too large, not readable, cut)
    // is told and written anew at once from the folder, as the lab numbers'
    // is. Where the folder could not be listed either, the message on the
    // folder says so, and the index is left as it is.
    if (stand == IndexState::Damaged && !zeugnisOrdnerUngelesen) {
      ShowMessage("Das Verzeichnis der Prüfberichte des Werks wurde nicht gelesen: die Datei "_cp +
                      QuotedPath(ZeugnisIndexPath()) + " " + NichtGanzGrund(ZeugnisIndexPath()) +
                      ".\n\nDie Prüfberichte des Werks wurden im Ordner "_cp + QuotedPath(folder) +
                      " gesucht; das Verzeichnis wird neu geschrieben."_cp,
                  MsgIcon::Information);
      if (lock.held && !SaveZeugnisIndex())
        ShowMessage(ZeugnisIndexNichtGeschriebenText(ZeugnisIndexPath()), MsgIcon::Error);
    }
  }
  // Neither the index nor the folder tells the plant's reports: the list is
  // empty, and the index is left as it is.
  zeugnisseUnbekannt = zeugnisOrdnerUngelesen && index != IndexState::Read;
  TellZeugnisBefunde(befunde, index);
  return true;
}

bool CVeriApp::LoadZeugnisIndex() {
  DateiBefunde befunde;
  IndexState stand = IndexState::Missing;
  const bool read = LoadZeugnisIndex(befunde, stand);
  if (read) TellZeugnisBefunde(befunde, stand);
  return read;
}

void CVeriApp::TellZeugnisBefunde(DateiBefunde& befunde, IndexState index) const {
  if (zeugnisOrdnerUngelesen)
    befunde.ordnerUngelesen = ZeugnisOrdnerUngelesenText(ZeugnisOrdner(), index, ZeugnisIndexPath());
  ShowBefunde(befunde, ZeugnisOrdner(), BefundOrdner::Pruefberichte);
}

bool CVeriApp::LoadZeugnisIndex(DateiBefunde& befunde, IndexState& stand) {
  std::vector<std::string> lines;
  stand = ReadIndexLines(ZeugnisIndexPath(), lines);
  if (stand != IndexState::Read) return false;
  if (lines.empty() || lines[0] != "#zeugnisse") return false;
  std::vector<std::string> listed;
  for (size_t i = 1; i < lines.size(); ++i) {
    if (!CheckPlainFileName(lines[i], ZeugnisIndexPath())) continue;
    listed.push_back(lines[i]);
    TakeZeugnisFile(lines[i], ZeugnisNennung::EigenerIndex, befunde);
  }
  // The index is a cache: a report cut off from it (a crash between creating
  // the report and writing the index) joins the plant's reports again. A
  // folder that cannot be listed is told: such a report is not found.
  const std::string index = ZeugnisIndexPath();
  bool folderListed = false;
  for (const std::string& name : FindUnlistedFiles(ZeugnisOrdner(), ".zeugn", ZeugnisIndexe(index), listed,
                                                   UnlistedNames::EveryName, &folderListed))
    TakeZeugnisFile(name, ZeugnisNennung::KeinIndex, befunde);
  zeugnisOrdnerUngelesen = IsUngelistet(folderListed, ZeugnisOrdner());
  return true;
}

bool CVeriApp::SaveZeugnisIndex() const {
  // Never written from a listing the load did not get.
  if (zeugnisseUnbekannt) return true;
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
  // from a few hundred files on, up to eight. Twice as many as there are
  // cores: a thread now and then waits in the kernel (opening a file of the
  // shared folder, the allocator the threads share) and another keeps its
  // core busy meanwhile (measured with workspace_bench, the thread counts in
  // turns: on three cores six threads are 5-8 % faster in wall time than
  // three for the same processor time, twelve no faster than six; on eight
  // cores eight are some 10 % faster than four, and beyond that only the
  // processor time grows).
  const unsigned threads = platform::ThreadsFor(files, 256);
  return threads == 1 ? 1 : std::min(2 * threads, 8u);
}

std::unique_ptr<CLaborNr> CVeriApp::LoadLaborNrFile(const std::string& path) {
  auto record = std::make_unique<CLaborNr>();
  if (!record->Load(path, veriDatei.id, vorschriften)) return nullptr;
  laborNrPfade[record->GetValue("LABORNUMMER")] = path;
  return record;
}

namespace {

// A lab-number file as the load read it.
struct GeleseneDatei {
  bool lesbar = false;   // `kopf` tells what it says of itself
  bool zuGross = false;  // too large to be read whole: `kopf` of its beginning
  bool bekannt = false;  // the cache knows the file to hold what it holds
  platform::FileStamp stamp;
  LaborNrKopf kopf;
  // Of a file of the plant without a number now (of the index, or no index
  // names it and the cache knows it as the same file): what the cache
  // remembers.
  LaborNrKopf zuletzt;
  // No index names it and its plant field cannot be read, but the cache
  // knows it as the plant's (OrdneUngelistete).
  bool desWerksLautCache = false;
  std::unique_ptr<CLaborNr> record;  // the plant's, holding a number
};

}  // namespace

bool CVeriApp::LoadLaborNummern() {
  const std::string folder = dataPath + "/#daten/#labornummern";
  const std::string indexPath = LaborNrIndexPath();
  std::vector<std::string> names;
  IndexState index = IndexState::Missing;
  if (!ReadLaborNrIndex(indexPath, names, &index)) names.clear();

  // Reads a file: the plant's are read whole, and side by side; numbers with
  // the same material text share one copy of it. A file no index names is
  // first asked whose it is.
  CLaborNrGemeinsam gemeinsam;
  const platform::OpenFolder offen(folder);
  auto lies = [&](std::string_view name, GeleseneDatei& datei, bool kopfZuerst) {
    thread_local std::string bytes;
    const platform::ReadOutcome read = offen.ReadInto(name, bytes, datei.stamp, platform::kSharedDataFile);
    if (read == platform::ReadOutcome::Failed) return;
    datei.lesbar = true;
    if (read == platform::ReadOutcome::TooLarge) {
      // Never read whole: what its first whole lines say, never whole.
      datei.zuGross = true;
      datei.kopf = ReadLaborNrKopf(bytes);
      datei.kopf.ganz = false;
      return;
    }
    if (kopfZuerst) {
      datei.kopf = ReadLaborNrKopf(bytes);
      if (datei.kopf.veriId != veriDatei.id || datei.kopf.nummer.empty() || !datei.kopf.ganz) return;
    }
    auto record = std::make_unique<CLaborNr>();
    record->SetPath(folder + "/" + std::string(name));
    const bool eigene = record->ParseFileBytes(bytes, veriDatei.id, vorschriften, &gemeinsam, &datei.kopf);
    // A file cut short is never shown as if it were whole.
    if (eigene && !datei.kopf.nummer.empty() && datei.kopf.ganz) datei.record = std::move(record);
  };

  // What the shared folder needs of the load: its listing and the cache,
  // kept only while its files are looked at (a folder of hundreds of
  // thousands of other plants' files costs the plant's own no memory).
  // Each made by the thread that reads it: tens of thousands of them made
  // here first would cost the start their memory's first touch on this
  // thread alone, before any file is read.
  std::vector<std::unique_ptr<GeleseneDatei>> gelistet(names.size());
  std::vector<std::pair<std::string, GeleseneDatei>> eigeneUngelistete;  // of the plant, no index names them
  std::vector<std::pair<std::string, GeleseneDatei>> ohneWerk;           // no index names them, nobody can tell whose
  std::shared_ptr<void> waitBox;
  CLaborNrZuordnung zuordnung(veriDatei.id, WerkBekannt(dataPath));
  bool ordnerGelesen = false;
  {
    // The index's files are read on all threads. Meanwhile the folder is
    // listed for the files no index names; the other plants' indexes are
    // read beside the listing, which keeps only the files it cannot place.
    // The plant's lock, written at this start, tells the file system's
    // present.
    CLaborNrCache cache(cacheFolder, indexPath, lock.held ? lock.path : std::string());
    LaborNrOrdner ordner;
    // The listing and the cache (wanted when the listing finds files no
    // index names) are read beside the load, on threads of their own, and
    // waited for after it: this thread takes its share of the load
    // meanwhile. First it reads the other plants' indexes, which the
    // listing waits for: its heap was taken ahead on huge pages
    // (platform::GrowHeapAhead), where a thread of their own paid the
    // system a step for each small page of their memory (beside five plants
    // of 50,000 numbers, on three cores of a virtual machine, 55 ms more
    // processor time, 25 ms later shown); then it shows the wait box.
    LaborNrAndereIndexe andere;
    const LaborNrVorwissen vorwissen{BekannteLaborNrIndexe(dataPath, LaborNrIndexName(indexPath)), &andere};
    auto liste = [&] {
      ordner = ReadLaborNrOrdner(folder, LaborNrIndexName(indexPath), names, &vorwissen);
      FindUngelistete(ordner);
    };
    auto lade = [&] {
      if (cache.Enabled()) cache.Load();
    };
    std::jthread listen, laden;  // after what they use: it outlives them
    platform::ForEachIndex(
        names.size(), loadThreads ? loadThreads : LoadThreadsFor(names.size()),
        [&](size_t i) {
          gelistet[i] = std::make_unique<GeleseneDatei>();
          lies(names[i], *gelistet[i], false);
        },
        [&] {
          try {
            // Asked for one thread: no thread of its own for them either.
            // The listing last: once it runs, nothing but the reading of the
            // indexes it waits for comes before they count as read.
            if (loadThreads != 1) {
              laden = std::jthread(lade);
              listen = std::jthread(liste);
            }
          } catch (const std::system_error&) {
            // No more threads to be had: what none took is done here.
          }
          andere.Lies(folder, vorwissen.andereIndexe);
          if (showWaitBox) waitBox = showWaitBox();
          if (!listen.joinable()) liste();
          if (!laden.joinable()) lade();
        });
    if (listen.joinable()) listen.join();
    if (laden.joinable()) laden.join();
    // The files no index names, a stretch at a time: one the cache knows by
    // its stamp to be nobody's or another plant's, as it is now, is not
    // read again; what is learnt of the others is remembered at once, and
    // only the plant's own are kept (they count in the order of their names).
    ordnerGelesen = ordner.gelesen;
    cache.Reserve(ordner.ungelistet.size());
    constexpr size_t kStrecke = 16384;
    std::vector<std::unique_ptr<GeleseneDatei>> strecke;
    CLaborNrCache::Folge folge;
    // A walk whose files the cache mostly knows asks little more than their
    // stamps: threads beyond the cores would only wait for each other in the
    // file system. One that reads them (a first start) gains from threads
    // that wait for their files (LoadThreadsFor).
    const bool meistBekannt = cache.FremdeEintraege() >= ordner.ungelistet.size() / 2;
    auto walkThreads = [&](size_t count) {
      return loadThreads ? loadThreads : meistBekannt ? platform::ThreadsFor(count, 256) : LoadThreadsFor(count);
    };
    platform::ThreadTeam team;
    for (size_t from = 0; from < ordner.ungelistet.size(); from += kStrecke) {
      const size_t count = std::min(kStrecke, ordner.ungelistet.size() - from);
      strecke.clear();
      strecke.resize(count);
      auto name = [&](size_t k) { return ordner.Name(ordner.ungelistet[from + k]); };
      SchaueAn(
          cache, offen, count, team, walkThreads(count), folge, name,
          [&](const CLaborNrCache::Eintrag& e) { return e.veriId != veriDatei.id && !e.veriId.empty(); },
          [&](size_t k) {
            strecke[k] = std::make_unique<GeleseneDatei>();
            lies(name(k), *strecke[k], true);
          });
      cache.ReleaseFremde();
      for (size_t k = 0; k < count; ++k) {
        if (!strecke[k]) continue;
        GeleseneDatei& datei = *strecke[k];
        const std::string_view name = ordner.Name(ordner.ungelistet[from + k]);
        const LaborNrKopf* kopf = datei.lesbar ? &datei.kopf : nullptr;
        // Another plant's or nobody's whatever comes before it; the plant's
        // own take their places in its order below. Nothing is learnt of a
        // file whose plant field cannot be read: what the cache knew stays.
        const UngelisteteDatei wessen = OrdneUngelistete(veriDatei.id, cache, offen, folder, name, kopf, datei.stamp);
        switch (wessen.wessen) {
          case Wessen::DesWerks:
            if (wessen.nummer) datei.zuletzt = {veriDatei.id, *wessen.nummer};
            datei.desWerksLautCache = wessen.lautCache;
            eigeneUngelistete.emplace_back(name, std::move(datei));
            break;
          case Wessen::Unbekannt:
            ohneWerk.emplace_back(name, std::move(datei));
            break;
          case Wessen::Anderer:
            if (IsNotThePlants(zuordnung.Ordne(name, kopf))) cache.MerkeAusGang(name, datei.stamp, datei.kopf);
            break;
          case Wessen::Fehlt:
            break;
        }
      }
    }
    std::sort(eigeneUngelistete.begin(), eigeneUngelistete.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::sort(ohneWerk.begin(), ohneWerk.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // What the cache knows of the index's files, asked side by side: what
    // it lacks of a file of the plant with a number is learnt (its number,
    // should the file not be readable at a later start), and what it
    // remembers of one that cannot tell its number now is taken.
    if (cache.Enabled()) {
      platform::ForEachIndex(names.size(), loadThreads ? loadThreads : LoadThreadsFor(names.size()), [&](size_t i) {
        GeleseneDatei& datei = *gelistet[i];
        datei.bekannt = cache.KenntNummer(names[i], datei.kopf);
        if (datei.kopf.nummer.empty())
          if (const std::optional<LaborNrKopf> zuletzt = cache.Zuletzt(names[i])) datei.zuletzt = *zuletzt;
      });
      for (size_t i = 0; i < names.size(); ++i)
        if (gelistet[i]->record && !gelistet[i]->bekannt)
          cache.MerkeNummer(names[i], gelistet[i]->stamp, gelistet[i]->kopf);
    }
    cache.SaveIfChanged(
        [&](std::string_view name, const platform::FileStamp&) { return ordner.Hat(name) || ordner.ImIndex(name); },
        [&](std::string_view name) { return ordner.OhneIndexStelle(name); });
  }

  // The files in their order decide the plant's numbers.
  DateiBefunde befunde;
  std::vector<std::unique_ptr<CLaborNr>> geladen, dazu;
  std::vector<std::string_view> reihenfolge;  // the names of `geladen`
  geladen.reserve(names.size());
  reihenfolge.reserve(names.size());
  // One file after another on this thread while the others wait: what each
  // costs is kept to the least (a plant of 50,000 numbers takes every
  // allocation here 50,000 times, on a heap the threads of the load left
  // full of pieces).
  zuordnung.Reserve(names.size() + eigeneUngelistete.size());
  auto ordne = [&](std::string_view name, GeleseneDatei& datei, bool imIndex) {
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    path.append(folder).append(1, '/').append(name);
    LaborNrArt art = zuordnung.Ordne(name, datei.lesbar ? &datei.kopf : nullptr, datei.zuGross);
    if (art == LaborNrArt::Unlesbar) art = UnlesbarOderFehlt(path);
    const bool desWerks = imIndex || datei.desWerksLautCache || datei.kopf.veriId == veriDatei.id;
    // What a file of the plant held when it was read whole, where it cannot
    // tell now.
    const bool nummerUnbekannt = desWerks && datei.kopf.nummer.empty() && KannNummerHalten(art, datei.kopf);
    if (nummerUnbekannt && !datei.zuletzt.veriId.empty() && datei.zuletzt.veriId == veriDatei.id)
      datei.kopf.nummer = datei.zuletzt.nummer;
    if (art == LaborNrArt::Nummer && datei.record) {
      // Numbers mostly come in the order they sort in: each one after the
      // last costs no search.
      laborNrPfade.insert_or_assign(laborNrPfade.end(), datei.kopf.nummer, std::move(path));
      (imIndex ? geladen : dazu).push_back(std::move(datei.record));
      if (imIndex) reihenfolge.push_back(name);
    } else {
      // Not shown, but its file is there: only deleting takes its name out
      // of the index, and its number is not given anew (a cut file of the
      // plant no index names neither). A name whose file is gone leaves the
      // index; should the file come back, it is found as a file no index
      // names.
      const bool behalten = StaysInIndex(art, imIndex);
      if (behalten) laborNrIndexBehalten.emplace_back(name);
      // A second file of a shown number holds it too: should the shown one
      // be deleted, it is the number's file at the next start.
      if (!datei.kopf.nummer.empty() &&
          (behalten || art == LaborNrArt::Doppelt || (desWerks && KannNummerHalten(art, datei.kopf))))
        HoldLaborNr(datei.kopf.nummer, path, art);
      else if (nummerUnbekannt)
        laborNrNummerUnbekannt.emplace_back(name);
    }
    befunde.Add(art, desWerks, name, datei.kopf.nummer,
                art == LaborNrArt::Doppelt ? zuordnung.DateiDerNummer(datei.kopf.nummer) : std::string_view());
    return art;
  };
  for (size_t i = 0; i < names.size(); ++i) ordne(names[i], *gelistet[i], true);
  std::vector<size_t> plaetze;
  const ImIndexNachName platz(reihenfolge);
  for (auto& [name, datei] : eigeneUngelistete) {
    const size_t vorher = dazu.size();
    ordne(name, datei, false);
    if (dazu.size() > vorher) plaetze.push_back(platz.Platz(name));
  }
  // A file no index names whose plant nobody can tell may be the plant's:
  // told, and the number it may hold is not given anew.
  for (auto& [name, datei] : ohneWerk) {
    const std::string path = folder + "/" + name;
    LaborNrArt art = zuordnung.Ordne(name, datei.lesbar ? &datei.kopf : nullptr, datei.zuGross);
    if (art == LaborNrArt::Unlesbar) art = UnlesbarOderFehlt(path);
    if (art == LaborNrArt::Fehlt) continue;
    if (!datei.kopf.nummer.empty())
      HoldLaborNr(datei.kopf.nummer, path, art);
    else if (KannNummerHalten(art, datei.kopf))
      laborNrNummerUnbekannt.push_back(name);
    befunde.AddOhneWerk(art, name, datei.kopf.nummer);
  }
  // A number whose file no index names (it was away at the last start, or
  // cut off from the index by a crash) takes its place in the plant's order.
  for (auto& record : JoinAtPlaces(std::move(geladen), std::move(dazu), plaetze))
    laborNummern.push_back(std::move(record));
  // A folder that could not be listed is never taken as listed: the
  // numbers of the files no index names are unknown, so none is given
  // anew, and an index that was not read whole is not written from what
  // was found without a listing.
  laborNrOrdnerUngelesen = !ordnerGelesen;
  laborNummernGeladen = ordnerGelesen || index == IndexState::Read;
  waitBox.reset();

  if (index == IndexState::Damaged && ordnerGelesen)
    ShowMessage("Das Verzeichnis der Labornummern des Werks wurde nicht gelesen: die Datei "_cp +
                    QuotedPath(indexPath) + " " + NichtGanzGrund(indexPath) +
                    ".\n\nDie Labornummern des Werks wurden im Ordner "_cp + QuotedPath(folder) +
                    " gesucht; das Verzeichnis wird neu geschrieben."_cp,
                MsgIcon::Information);
  if (!ordnerGelesen) befunde.ordnerUngelesen = LaborNrOrdnerUngelesenText(folder, index, indexPath);
  befunde.sperren = laborNrNummerUnbekannt;
  ShowBefunde(befunde, folder, BefundOrdner::LaborNummern);
  // What the folder added to the index or took from it is written at once:
  // a report made meanwhile reads the same numbers.
  const bool anders = index == IndexState::Damaged || !HasLaborNrIndexNamen(names);
  if (lock.held && laborNummernGeladen && anders && !SaveLaborNrIndex())
    ShowMessage(LaborNrIndexNichtGeschriebenText(indexPath), MsgIcon::Error);
  return true;
}

void CVeriApp::HoldLaborNr(const std::string& nummer, const std::string& path, LaborNrArt art) {
  laborNrPfade.try_emplace(nummer, path);
  laborNrGehalten.emplace(nummer, GehalteneNummer{path.substr(path.rfind('/') + 1), art});
}

std::vector<std::string> CVeriApp::LaborNrIndexNamen() const {
  std::vector<std::string> names;
  names.reserve(laborNummern.size());
  for (const auto& record : laborNummern) names.push_back(LaborNrIndexName(record->GetPath()));
  if (laborNrIndexBehalten.empty()) return names;
  // A name kept while its file is not shown keeps its place: the number is
  // where it was once its file can be read again.
  const ImIndexNachName platz(std::vector<std::string_view>(names.begin(), names.end()));
  std::vector<size_t> plaetze;
  for (const std::string& name : laborNrIndexBehalten) plaetze.push_back(platz.Platz(name));
  return JoinAtPlaces(std::move(names), laborNrIndexBehalten, plaetze);
}

bool CVeriApp::HasLaborNrIndexNamen(const std::vector<std::string>& names) const {
  if (!laborNrIndexBehalten.empty()) return LaborNrIndexNamen() == names;
  if (names.size() != laborNummern.size()) return false;
  for (size_t i = 0; i < names.size(); ++i)
    if (LaborNrIndexNameIn(laborNummern[i]->GetPath()) != names[i]) return false;
  return true;
}

bool CVeriApp::SaveLaborNrIndex() const {
  return WriteLaborNrIndex(LaborNrIndexPath(), LaborNrIndexNamen());
}

bool CVeriApp::AddLaborNr(std::unique_ptr<CLaborNr> record) {
  laborNrPfade[record->GetValue("LABORNUMMER")] = record->GetPath();
  laborNummern.push_back(std::move(record));
  return SaveLaborNrIndex();
}

LaborNrLoeschung CVeriApp::DeleteLaborNr(const CLaborNr* record) {
  auto it =
      std::find_if(laborNummern.begin(), laborNummern.end(), [record](const auto& p) { return p.get() == record; });
  if (it != laborNummern.end()) {
    // A file that stays under its name would bring the number back at the
    // next start: then nothing is deleted.
    const std::string& path = (*it)->GetPath();
    if (platform::KindOf(path) != platform::PathKind::Missing && !platform::RenameReplacing(path, path + ".DELETED"))
      return LaborNrLoeschung::DateiBleibt;
    laborNrPfade.erase((*it)->GetValue("LABORNUMMER"));
    laborNummern.erase(it);
  }
  return SaveLaborNrIndex() ? LaborNrLoeschung::Geloescht : LaborNrLoeschung::IndexNichtGeschrieben;
}

std::string LaborNrIndexNichtGeschriebenText(const std::string& indexPath) {
  return "Das Verzeichnis der Labornummern konnte nicht geschrieben werden:\n"_cp + ForMessage(indexPath) +
         AufgegebenHinweis();
}

std::string ZeugnisIndexNichtGeschriebenText(const std::string& indexPath) {
  return "Das Verzeichnis der Prüfberichte konnte nicht geschrieben werden:\n"_cp + QuotedPath(indexPath) +
         AufgegebenHinweis();
}
