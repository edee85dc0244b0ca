#pragma once
// What each file of the lab-number folder held when it was last read (its
// plant field and number, LaborNrKopf), kept per plant and computer in the
// user's cache folder between the runs of `veri` and of the report generator
// (the file's name holds the computer's: two computers of one user whose home
// folder lies on a network share never share one): a file that no index names
// and that is another plant's is read once, not at every start, and a report
// reads only the files of its own numbers. A cache, never the authority: an
// entry counts only while its file holds the same bytes, which its stamp
// tells (platform/file_stamp.h: the inode, the size and the change time,
// which no user can set back); a file written in place, or a new file that
// got a removed one's inode, has another stamp and is read again. A file is
// remembered only when its change time lies before a time the file system's
// own clock gave before the file was read (the change time of the lab-number
// folder, asked when the cache is made), and only where that time does not
// lie ahead of the file system's present (platform::FileSystemNow: a file
// server whose clock was set back gives the changes made now earlier times;
// then nothing is remembered): a file still being written, or changed again
// within the file system's tick, is read again next time, whatever this
// computer's clock says. A cache file that is not exactly as its writer wrote
// it (cut off, edited by hand, another index's), that another user owns or
// may write, or that is a link, is as none; so is a cache folder that is a
// link, another user's, or one others may write into
// (platform/private_folder.h). The file is read, never mapped: one cut short
// or written into by another program while it is read is as none from there
// on (labor_nr_cache_stuecke.h), never a fault.
//
// What a file of the plant's index held last is also kept for when it
// cannot be read at a later start (a link or a folder in its place): its
// number stays taken (Zuletzt).
//
// The entries come in two parts: the plant's own files (their plant field is
// the id of the index's plant) and all others (other plants', nobody's). A
// report needs only the first; `veri` beside plants without their indexes
// keeps hundreds of thousands of the others. Each part is checked on its
// own, when it is taken; the own part is read whole, the others' in pieces
// let go behind the walk through the folder (labor_nr_cache_stuecke.h).
//
// The cache file (written at most with each start or report):
//   "gravimo-labornummern v4" CR LF, the path of the plant's index CR LF
//     (another index's cache is not used);
//   for each part (own, others) its entries, its bytes and the check sum of
//     its bytes, then the check sum of all before it: 8 bytes each, least
//     significant first;
//   the entries of the own part, then those of the others; nothing after.
// An entry: its file's name (one byte 255 and the twelve digits of a name
// "#<12 digits>.labnr" as a 5-byte number, or one byte of length and the
// name), the plant field and the lab number (one byte of length each), the
// inode and the size (7 bits a byte, least significant first, the high bit
// set where more follow) and the change time in nanoseconds (8 bytes).
//
// The same entries as text (Format; Parse reads it too), one line each:
//   "gravimo-labornummern v3", the path of the plant's index,
//   per file its name, its stamp (inode, size, change time in
//   nanoseconds), its plant field and its lab number, separated by tabs,
//   "ende " and the check sum of the bytes before that line, 16 hex digits.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "common/name_table.h"
#include "platform/bulk_memory.h"
#include "platform/file_stamp.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/labor_nr_cache_stuecke.h"

class CLaborNrCache {
 public:
  // The cache of the index in the folder (folder empty: none, nothing kept).
  // What it learns counts for the files read from now on: it remembers a
  // file changed before the index's folder last changed, where that change
  // does not lie ahead of the file system's present: the change time of
  // `geschrieben`, a file the program wrote at this start (veri's plant
  // lock), where it lies on the same file system and the folder did not
  // change after it (another user's write meanwhile), else of a file made
  // for it in the index's folder (platform::FileSystemNow).
  CLaborNrCache(std::string folder, std::string indexPath, const std::string& geschrieben = {});
  // The same, remembering a file changed before `settledBeforeNs` (a time
  // the file system gave before the files were read; FolderChangeTime).
  CLaborNrCache(std::string folder, std::string indexPath, long long settledBeforeNs);

  // Reads the cache file; a missing, damaged or foreign one leaves the cache
  // empty. With `nurEigene` only the entries of the plant's own files are
  // taken (a report of the plant's numbers); LoadFremde takes the others
  // when they are wanted.
  void Load(bool nurEigene = false);
  void LoadFremde();
  // The same on the bytes of a cache file, or of its text (Format).
  void Parse(std::string_view bytes, bool nurEigene = false);

  // An entry of the cache (views valid until the next Merke, LoadFremde or
  // ReleaseFremde; the name of ForEachEintrag only during its call).
  struct Eintrag {
    std::string_view name, veriId, nummer;
    platform::FileStamp stamp;
  };
  // Where a walk through the files of the folder in the order the cache
  // keeps them (the order of the folder's listing, and of the plant's index)
  // found its last entry: one per thread.
  struct Folge {
    uint64_t cache = 0;
    uint32_t place = 0;
  };
  // An entry of the name, looked for first right after the last one the
  // walk found: the one in force, or an older one of the name (only for
  // telling a file by its stamp: any entry of its stamp tells what it
  // holds); false when there is none (a file without one is read at once:
  // its stamp comes with its bytes). May be asked from several threads at
  // once while nothing is learnt.
  bool EinEintrag(std::string_view name, Eintrag& eintrag, Folge& folge) const;
  // The entry of the file when it still holds what it held then (the same
  // stamp); false otherwise. May be asked from several threads at once
  // while nothing is learnt.
  bool Kennt(std::string_view name, const platform::FileStamp& stamp, Eintrag& eintrag) const;
  // The same as the plant field and number.
  std::optional<LaborNrKopf> Find(std::string_view name, const platform::FileStamp& stamp) const;
  // Whether the file is known to be nobody's or another plant's than the
  // plant of the id: such a file no index names is passed over.
  bool NichtDesWerks(std::string_view name, const platform::FileStamp& stamp, const std::string& plantId) const;
  // What the file held when it was last remembered, whatever it holds now:
  // the number of a file of the index that cannot be read.
  std::optional<LaborNrKopf> Zuletzt(std::string_view name) const;
  // Whether Zuletzt gives the plant field and number: a file of the index
  // written again with the same number needs no new entry for Zuletzt (its
  // older one, which its stamp no longer vouches for, tells the number).
  // May be asked from several threads at once while nothing is learnt.
  bool KenntNummer(std::string_view name, const LaborNrKopf& kopf) const;
  // Each entry in force (the last learnt of its name), whatever its file
  // holds now: for looking up which files held a number. Not while other
  // threads ask for entries: the pieces of the others' part go behind it.
  void ForEachEintrag(const std::function<void(const Eintrag&)>& eintrag) const;
  // What a reading of the file found, by the stamp the file had before it
  // was read. Not kept: a file without a stamp, one changed too recently to
  // tell a later change by its stamp (IsSettled), one cut short, a text an
  // entry cannot hold (a tab or line end, more than 254 bytes). One changed
  // too recently that held something else before is kept for Zuletzt alone.
  void Merke(std::string_view name, const platform::FileStamp& stamp, const LaborNrKopf& kopf);
  // Merke of a file of the plant's index read whole, whose number is wanted
  // should the file not be readable at a later start (Zuletzt): one changed
  // too recently to be told by its stamp is kept for Zuletzt alone, also
  // where nothing was known of it before.
  void MerkeNummer(std::string_view name, const platform::FileStamp& stamp, const LaborNrKopf& kopf);

  // Lets the pieces of the others' part read so far leave the process's
  // memory (a walk through the folder asks each of its entries about once,
  // in the order they are kept; what is asked again is read again from the
  // file). Not while other threads ask for entries.
  void ReleaseFremde() const;

  // Room for that many other plants' files to be learnt (a first start
  // beside plants without their indexes): what is learnt then never moves
  // in memory while it grows.
  void Reserve(size_t fremdeDateien);

  // Whether an entry may still be of a file the folder has (the caller knows
  // the files it listed or looked at; the others are kept).
  using Besteht = std::function<bool(std::string_view name, const platform::FileStamp& stamp)>;
  // The bytes of the cache file with the entries `besteht` keeps (the
  // others' part as it was read, when it was not taken).
  std::string Datei(const Besteht& besteht) const;
  // The same entries as text.
  std::string Format(const Besteht& besteht) const;
  // Writes the file, to the user alone, when something was learnt since the
  // cache was read; a cache that cannot be written is passed over.
  void SaveIfChanged(const Besteht& besteht) const;

  bool Enabled() const { return !folder_.empty(); }
  // The cache file of the index in the folder.
  std::string Path() const;

 private:
  // The parts: the file's own and others' entries, and those learnt since.
  enum Teil { kEigene, kFremde, kNeueEigene, kNeueFremde, kTeile };
  struct Kopf {
    uint64_t eintraege = 0, laenge = 0, summe = 0;
  };

  std::string Name() const;
  // Takes a cache file of that size from the source (none: no file): its
  // head and own part at once, the others' part when it is taken.
  void Lies(const CacheStuecke::Quelle& quelle, uint64_t groesse, bool nurEigene);
  // Takes the text form into the parts learnt since, as it was read.
  void ParseText(std::string_view text);
  // Takes the entries of a part of the file when its check sum holds.
  void Nimm(Teil teil);
  // Merke, keeping a file changed too recently for Zuletzt alone: where it
  // held something else before, or (`auchNeu`) in any case.
  void Merke(std::string_view name, const platform::FileStamp& stamp, const LaborNrKopf& kopf, bool auchNeu);
  // Appends an entry to its part (own or others') and puts it in force.
  void Lerne(std::string_view name, const platform::FileStamp& stamp, const LaborNrKopf& kopf);
  // The length of a part; the bytes from where an entry starts (a place
  // counts the part in its two top bits) to at least that entry's end.
  uint64_t Laenge(int teil) const;
  std::string_view Ab(uint32_t place) const;
  std::string_view Eigene() const { return {eigene_.data(), eigene_.size()}; }
  auto NameAt() const;
  // The entry in force of the name, whatever its stamp.
  bool Letzter(std::string_view name, Eintrag& eintrag) const;
  // Each entry of the parts in force, with its name coded.
  void ForEachInForce(std::initializer_list<int> teile,
                      const std::function<void(const Eintrag&, int teil)>& eintrag) const;
  bool IsEigene(std::string_view veriId) const { return veriId == plantId_; }

  // Tells this cache's places from another's (Folge), new at every read.
  uint64_t kennung_ = 0;
  std::string folder_;
  std::string indexPath_;
  std::string plantId_;   // of the index's plant
  std::string computer_;  // this computer's name as the cache file's name holds it
  long long settledBeforeNs_;
  // The cache file's parts as its head gives them (`genommen_`: taken,
  // checked): the own part's bytes, the others' in pieces; what Parse was
  // given; and the entries learnt since (two growing parts). An entry is in
  // force when the table of names leads to it.
  platform::FreshMemory eigene_;
  CacheStuecke fremde_;
  std::string kopie_;
  Kopf koepfe_[2];
  bool genommen_[2] = {false, false};
  std::string neu_[2];
  NameTable namen_;       // coded name -> the place of its entry in force
  size_t ueberholt_ = 0;  // entries put out of force by a later one of their name
  bool changed_ = false;
};

// The folder the programs keep their caches in: "gravimo" in the user's
// cache folder; empty when there is none.
std::string GravimoCacheFolder();
