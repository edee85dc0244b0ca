#pragma once
// Which files of the lab-number folder, which all plants share, are a
// plant's lab numbers, and which file is a number's. `veri` loads its list by
// these rules and the report generator finds a report's numbers by them, so
// that a report sees every number the list shows, from the same file.
//
// The files count in this order: the names of the plant's index, then the
// files that no plant's index names (cut off from an index by a crash, copied
// in by hand), by name. What a file says of itself (ReadLaborNrKopf) makes it
// (CLaborNrZuordnung::Ordne):
//   - the number's file: the plant's, holding a number no earlier file holds;
//   - a second file of a number (a copy made beside it): not shown, told;
//   - the plant's file without a number: not shown, told;
//   - the plant's file cut short (it does not end as its writer ends it,
//     LaborNrKopf::ganz; also an empty file): not shown, told with the
//     number it holds, its name kept in the index and its number taken;
//   - damaged: junk, without a plant field or with one that names no plant;
//     of the index: not shown, told, its name kept in the index; otherwise
//     nobody's;
//   - another plant's (a plant file of its id exists, archived or deleted
//     too): skipped, its name leaves the plant's index;
//   - not readable (a link, a folder, a pipe, a creation's placeholder, no
//     permission): of the index: not shown, told, its name kept and its
//     number (as far as the cache remembers it) taken;
//   - too large (far larger than any lab-number file, platform::kSharedDataFile):
//     never read whole, as a file not readable whose first lines may still
//     tell its plant and number;
//   - a file no index names whose plant field cannot be read (cut or damaged
//     before it, empty, not readable, a link): the plant's when the cache
//     last knew it as the plant's file of the same name and inode (told,
//     its number taken, as a file of the index); otherwise nobody can tell,
//     also where the cache knew it as another plant's (our writers never
//     write in place: the same inode with other bytes was changed by
//     someone, and the cache only ever adds a claim): every plant tells it,
//     and the number it may hold is not given anew (none, where even that
//     cannot be read), as the report names it for a number it cannot find
//     (OrdneUngelistete, for veri and the report alike);
//   - gone (nothing at its name, moved away for a moment): of the index:
//     its name leaves the index; when the file comes back it is found as a
//     file no index names and takes its place in the plant's order again
//     (ImIndexNachName).
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/index_file.h"
#include "common/name_blocks.h"
#include "common/name_table.h"
#include "platform/file_io.h"
#include "platform/file_stamp.h"
#include "veri/workspace/labor_nr.h"

class CLaborNrCache;

enum class LaborNrArt { Nummer, Doppelt, OhneNummer, Unvollstaendig, Beschaedigt, Fremd, Unlesbar, ZuGross, Fehlt };

// Whether a plant of the id exists in the data folder, also archived or
// deleted: "#daten/#werke/#<id>.veri" (".archiv", ".DELETED").
std::function<bool(const std::string&)> WerkBekannt(const std::string& dataPath);

// Decides file by file, in the order above, what each file is to the plant.
class CLaborNrZuordnung {
 public:
  CLaborNrZuordnung(std::string plantId, std::function<bool(const std::string&)> werkBekannt);
  // Room for the numbers of so many files, taken at once rather than as
  // they come.
  void Reserve(size_t files);

  // The next file; `kopf` null when it could not be read. A file too large
  // to be read whole (`zuGross`) gives what its beginning says as `kopf`.
  LaborNrArt Ordne(std::string_view name, const LaborNrKopf* kopf, bool zuGross = false);
  // The file the number's row was read from; empty when none is.
  std::string_view DateiDerNummer(std::string_view nummer) const;

 private:
  std::string_view Nummer(size_t i) const {
    return std::string_view(bytes_).substr(erste_[i].nummer, erste_[i].datei - erste_[i].nummer);
  }

  std::string plantId_;
  std::function<bool(const std::string&)> werkBekannt_;
  std::unordered_map<std::string, bool> werke_;  // plant id -> known
  // The first file of each number: the numbers and the files' names one
  // after another in one text, found through one table; no allocation per
  // file (a plant of 50,000 numbers takes them on the one thread the
  // others wait for, from a heap its load left full of holes).
  struct Erste {
    size_t nummer = 0, datei = 0, ende = 0;  // where each begins in `bytes_`, and where the name ends
  };
  std::string bytes_;
  std::vector<Erste> erste_;
  NameTable nummern_;  // number -> its place in `erste_`
};

// What a file that could not be read is: gone when nothing is at its name,
// else not readable.
LaborNrArt UnlesbarOderFehlt(const std::string& path);
// Whether the plant's index names the file after it was read: a name of the
// index (`gelistet`) stays unless the file is another plant's or gone; a
// file no index named joins only as a number's file.
bool StaysInIndex(LaborNrArt art, bool gelistet);
// Whether a file that is not shown may hold a number it does not tell: it
// cannot be read (or is too large to be), is cut short, or names no plant
// (empty, junk).
bool KannNummerHalten(LaborNrArt art, const LaborNrKopf& kopf);
// Whether a file no index names belongs to nobody or another plant: what it
// holds is remembered, so that it is not read again while it holds the same
// bytes (labor_nr_cache.h).
bool IsNotThePlants(LaborNrArt art);

// Whether the plant field of a file cannot be read: it could not be read
// (`kopf` null), or its whole lines name no plant (cut or damaged before its
// plant field, empty).
bool IsWerkUnlesbar(const LaborNrKopf* kopf);
// Whether the cache last knew the file as the plant's, while the file is the
// one it knew then (the same name and inode; `stamp` the file's stamp now,
// none when it has none): the number it held then. None when the cache knew
// it as another plant's or nobody's, or does not know it.
std::optional<std::string> NummerLautCache(const CLaborNrCache& cache, const std::string& plantId,
                                           std::string_view name, const std::optional<platform::FileStamp>& stamp);

// Whose a file no index names is.
enum class Wessen {
  DesWerks,   // the plant's, by its plant field or by the cache
  Unbekannt,  // nobody can tell: it may be the plant's
  Anderer,    // its plant field names another plant (or is damaged)
  Fehlt,      // nothing at its name (gone meanwhile)
};
struct UngelisteteDatei {
  Wessen wessen = Wessen::Anderer;
  bool lautCache = false;  // the plant's by the cache alone
  // Of the plant's file that cannot tell its number (cut before it, or its
  // plant field cannot be read): the number the cache knew it to hold.
  std::optional<std::string> nummer;
};
// The one decision of veri's load and of the report on a file no index
// names: whose it is and which number the cache gives it. `kopf` is what its
// reading found (null: it could not be read), `stamp` that reading's stamp;
// the stamp of a file that could not be read is asked in `offen` (the
// folder `folder`). Where its plant field cannot be read, it is the plant's
// only where the cache knew the same file as the plant's; the cache never
// makes it another plant's.
UngelisteteDatei OrdneUngelistete(const std::string& plantId, const CLaborNrCache& cache,
                                  const platform::OpenFolder& offen, const std::string& folder, std::string_view name,
                                  const LaborNrKopf* kopf, const platform::FileStamp& stamp);

// Where files that join the plant's order (files no index names, names kept
// while their files are not shown) take their places in it: after the last
// file of the order whose name sorts before theirs. The names the program
// gives are creation times, so a file that was away comes back where it
// stood, and a file cut off from the index by a crash comes last.
class ImIndexNachName {
 public:
  // The order as it is; the names must outlive this.
  explicit ImIndexNachName(const std::vector<std::string_view>& order);
  // How many files of the order come before the name.
  size_t Platz(std::string_view name) const;

 private:
  std::vector<std::string_view> kleinsteAb_;  // the smallest name from each place on
};

// `order` with each of `joining` at its place (the number of elements of
// `order` before it); those of one place in their own order.
template <typename T>
std::vector<T> JoinAtPlaces(std::vector<T> order, std::vector<T> joining, const std::vector<size_t>& places) {
  std::vector<size_t> which(joining.size());
  for (size_t j = 0; j < which.size(); ++j) which[j] = j;
  std::stable_sort(which.begin(), which.end(), [&](size_t a, size_t b) { return places[a] < places[b]; });
  std::vector<T> all;
  all.reserve(order.size() + joining.size());
  size_t next = 0;
  for (size_t i = 0; i <= order.size(); ++i) {
    for (; next < which.size() && places[which[next]] == i; ++next) all.push_back(std::move(joining[which[next]]));
    if (i < order.size()) all.push_back(std::move(order[i]));
  }
  return all;
}

// The other plants' indexes, read whole, their names found by name: read
// once, by one thread, while a listing on another may already run and
// waits for them only where it needs them (ReadLaborNrOrdner).
class LaborNrAndereIndexe {
 public:
  // Reads the indexes (file names in the folder); one that cannot be read
  // or is damaged names nothing. Then Gelesen() holds.
  void Lies(const std::string& folder, const std::vector<std::string>& indexes);
  bool Gelesen() const { return gelesen_.load(std::memory_order_acquire); }
  // Waits until Lies is done.
  void Warte() const { gelesen_.wait(false, std::memory_order_acquire); }

  // Only once Gelesen(): the file names of the indexes read,
  const std::vector<std::string>& Namen() const { return gelesene_; }
  // and whether one of them names a file (its name hashed by
  // NameTable::HashOf). A run of lookups asks the memory of each a few
  // names ahead: Prefetch the table's slot, then PrefetchName.
  bool Nennt(std::string_view name, uint32_t hash) const;
  void Prefetch(uint32_t hash) const { names_.Prefetch(hash); }
  void PrefetchName(uint32_t hash) const;

 private:
  // Where the name at a position begins, and the rest of its index (a
  // position counts through the indexes one after another).
  std::string_view Ab(size_t at) const;
  // The name that stands at a position.
  std::string_view NameAt(size_t at) const;

  std::vector<std::string> gelesene_;
  std::vector<std::string> indexe_;
  std::vector<size_t> anfang_;
  NameTable names_;
  std::atomic<bool> gelesen_{false};
};

// What a listing may know before it starts, so that it keeps only the files
// it cannot place: the other plants' indexes, read first (their file names
// in the folder, BekannteLaborNrIndexe). The listing reads them on a thread
// of its own, unless the caller reads them (`gelesen`: Lies with these
// names, on a thread of its choice, before or while the listing runs; it
// must be called).
struct LaborNrVorwissen {
  std::vector<std::string> andereIndexe;
  LaborNrAndereIndexe* gelesen = nullptr;
};

// The lab-number folder as one listing sees it. A folder all plants share
// may hold hundreds of thousands of files; the listing keeps only what the
// plant needs of them, without a string per file: their names one after
// another in blocks that never move.
class LaborNrOrdner {
 public:
  std::string folder;
  // Whether the folder could be listed. A folder its users may enter but
  // not list (no read permission) is never taken as listed: the files no
  // index names cannot be found there, so nothing tells which numbers they
  // hold (LaborNrOrdnerUngelesenText).
  bool gelesen = false;
  // For each name of the plant's index: the number of its file in the
  // listing (platform::FolderFile); 0 when the listing has no such file.
  std::vector<unsigned long long> ids;
  // The other plants' indexes the listing found and has not read yet.
  std::vector<std::string> andereIndexe;
  // The files the plant's index does not name and no other plant's index
  // names either, as places for Name, as listed (FindUngelistete).
  std::vector<size_t> ungelistet;

  // The files the plant's index does not name (and the listing did not
  // place already): how many, and the name at a place of them. A name is
  // followed by a zero (platform::OpenFolder takes it as it is).
  size_t OhneIndex() const { return namen_.size(); }
  std::string_view Name(size_t place) const { return namen_.Name(static_cast<uint32_t>(place)); }

  // Whether the listing has a file under the name, among the index's files
  // and those of OhneIndex.
  bool Hat(std::string_view name) const;
  // Whether the plant's index names it.
  bool ImIndex(std::string_view name) const;
  // Puts places of OhneIndex in the order of their names: the files no
  // index names count in that order.
  void SortByName(std::vector<size_t>& places) const;
  // The position of a file among those of OhneIndex in the order of the
  // listing (the order a walk through them takes); NameTable::npos for a
  // name the listing has not among them.
  size_t OhneIndexStelle(std::string_view name) const;

 private:
  friend LaborNrOrdner ReadLaborNrOrdner(const std::string&, std::string_view, const std::vector<std::string>&,
                                         const LaborNrVorwissen*);
  friend void FindUngelistete(LaborNrOrdner&);
  // The places of OhneIndex in the order of the listing, and the position
  // of a file among them by its name (both made when first asked: a plant
  // alone in its folder never needs them).
  void FindeNachNamen() const;

  const std::vector<std::string>* indexNamen_ = nullptr;
  NameTable index_;  // the names of the plant's index, places in `ids`
  NameBlocks namen_;
  mutable std::vector<uint32_t> reihe_;
  mutable NameTable ohneIndexNamen_;
};
// Lists the folder once: every name of a data file, whatever stands there
// (a folder, a pipe or a link at such a name is told as the file it
// replaces). `ownIndex` is the file name of the plant's index, `names` its
// names, which must live as long as the listing.
LaborNrOrdner ReadLaborNrOrdner(const std::string& folder, std::string_view ownIndex,
                                const std::vector<std::string>& names, const LaborNrVorwissen* vorwissen = nullptr);
// Fills `ungelistet`. The other plants' indexes are read only when there
// are files the plant's own does not name.
void FindUngelistete(LaborNrOrdner& ordner);
// The file names of the indexes of the plants the data folder has, also
// archived and deleted ones, but `ownIndex`.
std::vector<std::string> BekannteLaborNrIndexe(const std::string& dataPath, std::string_view ownIndex);

// The folders whose files a load tells of.
enum class BefundOrdner { LaborNummern, Pruefberichte };

// What a load tells the user of the files it did not show (lab numbers, and
// reports with the kinds they can have): each file named once, at most a few
// of each kind.
struct DateiBefunde {
  struct Datei {
    std::string name;    // the file's name
    std::string nummer;  // the number it holds, as far as known
    std::string erste;   // of a second file: the file shown for the number
    LaborNrArt art = LaborNrArt::Unlesbar;
  };
  std::vector<Datei> doppelt, ohneNummer, unvollstaendig, beschaedigt, unlesbar, ohneWerk;
  // Files whose number nothing tells (their names): no new number is given
  // until they are removed or restored (CVeriApp::laborNrNummerUnbekannt).
  std::vector<std::string> sperren;
  // Where the folder could not be listed: what that means, told first
  // (LaborNrOrdnerUngelesenText); empty when it was listed.
  std::string ordnerUngelesen;

  // Adds the file when its kind is told (`erste` for a second file).
  // `desWerks`: known to be the plant's (its index names it, or its plant
  // field or the cache says so); a damaged or unreadable file is told only
  // then.
  // A number's file (LaborNrArt::Nummer), told by none, costs nothing.
  void Add(LaborNrArt art, bool desWerks, std::string_view name, std::string_view nummer, std::string_view erste = {});
  // Adds a file no index names whose plant nobody can tell (IsWerkUnlesbar):
  // cut, damaged or not readable (`art`); it may be the plant's.
  void AddOhneWerk(LaborNrArt art, std::string name, std::string nummer);
  bool empty() const { return KeineDatei() && ordnerUngelesen.empty(); }
  bool KeineDatei() const {
    return doppelt.empty() && ohneNummer.empty() && unvollstaendig.empty() && beschaedigt.empty() && unlesbar.empty() &&
           ohneWerk.empty();
  }
  // Whether the list lacks what a told file may hold (a number, a report),
  // or what a folder not listed may hold: told with the warning icon. A
  // second file of a number, or a file without one, takes nothing from the
  // list.
  bool FehltEtwas() const {
    return !unvollstaendig.empty() || !beschaedigt.empty() || !unlesbar.empty() || !ohneWerk.empty() ||
           !ordnerUngelesen.empty();
  }
  // The German message (Windows-1252) on the folder, as the file system
  // names it (what stands at the name of a file that could not be read is
  // looked at now): what is not shown, what that means for the plant's list
  // and its new numbers, and what to do with each file: restore what was
  // cut, remove what holds no record of its kind (empty, junk, a pipe, a
  // folder, a link that leads nowhere).
  std::string Text(const std::string& folder, BefundOrdner ordner = BefundOrdner::LaborNummern) const;
};

// The note on a lab-number folder that could not be listed (`index`: how
// the plant's index was read, `indexPath` its path): the files no index
// names cannot be found, no new number is given while that lasts, and an
// index that was not read whole is not written anew from it; what to do.
std::string LaborNrOrdnerUngelesenText(const std::string& folder, IndexState index, const std::string& indexPath);
