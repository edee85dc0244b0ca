#pragma once
// The laboratory program's application object: it opens exactly one plant per
// process and holds the whole plant workspace for the run (the plant record,
// its lab numbers and test reports, the specification catalogue, the nominal
// sieves, the specification abbreviations, the plant's lock and the
// remembered entries). Every page and dialog of `veri` works on it directly.
//
// OpenPlant takes the plant named on the command line; ExitInstance writes
// back what must survive and releases the plant. Both are plain C++; the
// program's start (veri/main.cpp) adds the single-instance guard and the
// windows around them.
//
// Indexes kept per plant:
// - lab numbers: "#daten/#labornummern/#<id>.veriLabnrs", the line "v0", then
//   one lab-number file name per line;
// - reports: the plant file's path followed by "zeugn", the line
//   "#zeugnisse", then one report file name per line.
// Without an index the shared folder is scanned and only the plant's own
// files are kept; so is it with a lab-number index that is damaged (empty,
// cut off, unreadable), which the user is told. An index is never the
// authority on what exists: a name whose file cannot be read or shown at a
// start stays in it, only deleting takes a name out, and the plant's
// lab-number files that no plant's index names (a crash between creating a
// number and writing the index) join its numbers at every start. Which file
// is which number's is decided by labor_nr_dateien.h; what the folder added
// to the index or took from it is written at once.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/combobox_texte.h"
#include "common/gravimo_app.h"
#include "common/index_file.h"
#include "common/lock_file.h"
#include "veri/specs/vorschrift.h"
#include "veri/workspace/achs_texte.h"
#include "veri/workspace/auftraggeber.h"
#include "veri/workspace/labnr_liste.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/labor_nr_dateien.h"
#include "veri/workspace/veri_datei.h"
#include "veri/workspace/zeugn_item.h"

// How many threads read a plant's lab-number files when there are `files`.
unsigned LoadThreadsFor(size_t files);

// How a deletion of a lab number ended.
enum class LaborNrLoeschung {
  Geloescht,              // file moved to "<path>.DELETED", number gone, index rewritten
  DateiBleibt,            // the file could not be moved: nothing changed
  IndexNichtGeschrieben,  // deleted, but the index could not be rewritten
};

// The German messages for a lab-number or report index that could not be
// written.
std::string LaborNrIndexNichtGeschriebenText(const std::string& indexPath);
std::string ZeugnisIndexNichtGeschriebenText(const std::string& indexPath);

// The note on a report folder that could not be listed (`index`: how the
// plant's report index was read, `indexPath` its path): the reports no index
// names cannot be found; where the index was not read whole either, the list
// is empty, the index is not written anew and no new report is made; what to
// do.
std::string ZeugnisOrdnerUngelesenText(const std::string& folder, IndexState index, const std::string& indexPath);

// "Neu" on the report page while neither the index nor the folder tells the
// plant's reports (CVeriApp::zeugnisseUnbekannt).
std::string NeuerZeugnisGesperrtText(const std::string& folder);

class CVeriApp : public CGravimoApp {
 public:
  CVeriApp();
  // Releases a lock that is still held (a start that never reached
  // ExitInstance).
  ~CVeriApp() override;

  // The start after the paths are set up: lock the plant, read the nominal
  // sieves and abbreviations, the plant file, its reports, the specification
  // catalogue, its lab numbers and the remembered entries. Every failure that
  // ends the start is told to the user in German; false then.
  bool OpenPlant(const std::string& plantPath);
  // Its two parts: the plant locked (the data folder checked first), then
  // everything read.
  bool LockPlant(const std::string& plantPath);
  bool LoadPlant(const std::string& plantPath);

  // The exit, also after a failed start: saves the remembered entries,
  // rewrites the lab-number index when the plant's lab numbers were loaded,
  // frees them and deletes the lock file when this process holds it. A
  // failed write is told to the user. Runs once; later calls do nothing.
  void ExitInstance();

  // The lock file of a plant file: "<data>/#lock/<plant file name>.lck".
  std::string LockPathFor(const std::string& plantPath) const;

  bool LoadNennkornsiebe();
  void LoadVorschriftKuerzel();

  // Fills `zeugnisse` from the report index, else by scanning the report
  // folder (which writes no index). A folder that cannot be listed is told
  // and never taken as empty (zeugnisOrdnerUngelesen). Always true.
  bool LoadZeugnisse();
  // True when the index was read (first line exactly "#zeugnisse"). A file
  // of the index that cannot be read, is cut short or names no plant keeps
  // its name and is told, as is a report of the plant cut short that no
  // index names, and one no index names whose plant cannot be read.
  bool LoadZeugnisIndex();
  // False when the index cannot be written. While the load found neither
  // the index whole nor the folder listed (zeugnisseUnbekannt), the index is
  // left as it is: true, nothing written.
  bool SaveZeugnisIndex() const;
  std::string ZeugnisIndexPath() const;
  // "<data>/#daten/#zeugnisse".
  std::string ZeugnisOrdner() const;
  // What reading a report file found when it gave no report.
  struct ZeugnisLesung {
    bool unlesbar = false;        // the file could not be read
    bool unvollstaendig = false;  // cut short (without the empty line after its last pair)
    bool zuGross = false;         // too large to be read whole (platform::kSharedDataFile)
    bool eigenes = false;         // its plant field names the plant
    bool ohneWerk = false;        // its whole lines hold no plant field (empty, cut or damaged before it)
    std::string nummer;           // its NR, as far as it was read
  };
  // The report of the file when it belongs to the plant and is whole, else
  // none (`lesung` tells why).
  std::unique_ptr<ZEUGN_ITEM> LoadZeugnisFile(const std::string& path, ZeugnisLesung* lesung = nullptr) const;
  // Appends and rewrites the index (its result).
  bool AddZeugnis(std::unique_ptr<ZEUGN_ITEM> item);
  // Removes and frees the report (nothing when it is not there), then
  // rewrites the index (its result).
  bool RemoveZeugnis(const ZEUGN_ITEM* item);

  // Fills `laborNummern` from the index and the files no index names (all
  // of the folder's without a whole index) while the wait box shows (the
  // files are being read while it is painted). Files it does not show are
  // told in one message; an index the folder differs from is rewritten at
  // once when the plant is locked. A folder that cannot be listed is told
  // in that message and never taken as listed (laborNrOrdnerUngelesen).
  // Always true.
  bool LoadLaborNummern();
  // The lab number of the file when it belongs to the plant (registered in
  // `laborNrPfade`), else none.
  std::unique_ptr<CLaborNr> LoadLaborNrFile(const std::string& path);
  // False when the index cannot be written.
  bool SaveLaborNrIndex() const;
  // The names it writes: those of the numbers, then those it keeps.
  std::vector<std::string> LaborNrIndexNamen() const;
  // Whether it would write just these names (without making a string of
  // each where it keeps none).
  bool HasLaborNrIndexNamen(const std::vector<std::string>& names) const;
  std::string LaborNrIndexPath() const;
  // Registers, appends and rewrites the index (its result).
  bool AddLaborNr(std::unique_ptr<CLaborNr> record);
  // Renames the number's file to "<path>.DELETED" (replacing an older one),
  // then forgets and frees the number and rewrites the index. A file that
  // cannot be moved keeps the number as it is (it would be back at the next
  // start); a file that is gone already is no hindrance.
  LaborNrLoeschung DeleteLaborNr(const CLaborNr* record);

  // Shown while the lab numbers load; the box goes when the returned token is
  // released. Unset: nothing is shown.
  std::function<std::shared_ptr<void>()> showWaitBox;
  // Threads that read the lab-number files; 0: as many as pay off
  // (LoadThreadsFor); 1: everything on the calling thread, the listing of
  // the folder and the cache too. The benchmarks compare the counts.
  unsigned loadThreads = 0;
  // Where what was learnt of the lab-number files is kept between starts
  // (labor_nr_cache.h); empty: nothing is kept.
  std::string cacheFolder;

  // All reports of the plant, in load and creation order.
  std::vector<std::unique_ptr<ZEUGN_ITEM>> zeugnisse;
  CLock lock;
  // LABORNUMMER -> path of its file; refuses a number that exists already.
  // A number only a file not shown holds (laborNrGehalten) is here too.
  std::map<std::string, std::string> laborNrPfade;
  // Numbers that files not shown hold (a second file of a number, a file
  // cut short, damaged, not readable or too large whose number is known),
  // with the file's name and what the file is. Such a number is not given
  // anew while its file is there (NeueNummerGesperrt names the file); once
  // the file is removed, it is free in the open program.
  struct GehalteneNummer {
    std::string datei;
    LaborNrArt art = LaborNrArt::Unlesbar;
  };
  std::multimap<std::string, GehalteneNummer> laborNrGehalten;
  // Registers that a file not shown holds the number.
  void HoldLaborNr(const std::string& nummer, const std::string& path, LaborNrArt art);
  CVeriDatei veriDatei;
  std::map<std::string, std::string> nennkornsiebe;
  // "[id=abbreviation]" items.
  std::string vorschriftKuerzel;
  VorschriftListe vorschriften;
  std::vector<std::unique_ptr<CLaborNr>> laborNummern;
  CComboboxTexte comboboxTexte;
  // The axis titles of the diagrams; empty (the default titles) for the run.
  CAchsTexte achsTexte;
  // Sort states that last for the run: shared by every lab-number list, and
  // of the client selection.
  labnr_liste::Sortierung laborNrSortierung;
  AuftraggeberSortierung auftraggeberSortierung;

  // Whether the plant's lab numbers were loaded: only then does the exit
  // rewrite their index. Not so where neither the index could be read whole
  // nor the folder listed: nothing tells the plant's numbers then.
  bool laborNummernGeladen = false;
  // Whether the lab-number folder could not be listed at the start: the
  // files no index names were not found, so no new number is given
  // (NeueNummerGesperrt) until a start lists it.
  bool laborNrOrdnerUngelesen = false;

  // Names in the index whose files are not shown at this start: not
  // readable (a link, a folder, no permission, a network hiccup), cut short,
  // damaged, without a number or a second file of a number. Every rewrite of
  // the index keeps them at their places among the loaded ones
  // (ImIndexNachName), so the next start finds them again. A file that was
  // read and is another plant's is dropped.
  std::vector<std::string> laborNrIndexBehalten;
  // Files not shown whose number nothing tells (they cannot be read, or are
  // cut or damaged before it, and the cache remembers none): of the index,
  // of the plant, or no index names them and nobody can tell whose they are
  // (labor_nr_dateien.h). A new number might be theirs, so none is given
  // (CLaborNrNeuModel::CheckOk).
  std::vector<std::string> laborNrNummerUnbekannt;
  // The same for the report index: names whose files could not be read or
  // are cut short.
  std::vector<std::string> zeugnisIndexUngelesen;
  // Whether the report folder could not be listed at the start: reports no
  // index names were not found (told).
  bool zeugnisOrdnerUngelesen = false;
  // Whether, besides, the plant's report index was not read whole: nothing
  // tells the plant's reports, so the index is not written and "Neu" makes
  // no report until a start lists the folder.
  bool zeugnisseUnbekannt = false;

 private:
  // LoadZeugnisIndex, adding what it does not show to `befunde`; `stand`
  // tells how the index file was read (Read also for one that is no report
  // index, which returns false).
  bool LoadZeugnisIndex(DateiBefunde& befunde, IndexState& stand);
  // Tells what the load did not show, and a folder it could not list.
  void TellZeugnisBefunde(DateiBefunde& befunde, IndexState index) const;
  // Which index names a report file the load reads.
  enum class ZeugnisNennung { EigenerIndex, KeinIndex, AndererIndex };
  // Takes the report file of the folder: the plant's whole report joins
  // `zeugnisse`; a file not shown is told where it is the plant's (its plant
  // field says so, or its index names it), or where no index names it and
  // its plant field cannot be read (every plant tells it). A name of the
  // index whose file is there but not shown stays in the index.
  void TakeZeugnisFile(const std::string& name, ZeugnisNennung nennung, DateiBefunde& befunde);

  bool exited_ = false;
};
