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
// own: the own part is read and checked whole when the file is read; the
// others' part is read where a walk through the folder asks it, in pieces
// each checked as it is read and let go behind the walk
// (labor_nr_cache_stuecke.h). A start whose walk finds the files in the
// order the cache keeps them reads each piece once and makes nothing of
// its entries beforehand; only a name asked out of that order (a file new
// since, a look-up by name) makes the cache go through the part once and
// find its entries by name from then on.
//
// The cache file (written at most with each start or report); numbers of 8
// bytes, least significant first:
//   "gravimo-labornummern v5" CR LF, the path of the plant's index CR LF
//     (another index's cache is not used);
//   the own part's entries, bytes and check sum of its bytes; the others'
//     part's entries, bytes and pieces, the check sum of its table of
//     pieces; the check sum of all before it (the head's);
//   the entries of the own part, then those of the others, in pieces of
//     whole entries (a piece ends with the first entry that reaches 64 KiB);
//   the table of pieces: per piece its length (4 bytes) and the check sum
//     of its bytes;
//   the head's check sum again: the end its writer reached (where it is not,
//     the others' part is as none).
// A file of an earlier form ("v4") is as none: its files are read once.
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
#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/name_table.h"
#include "platform/file_stamp.h"
#include "veri/workspace/gesuchte_nummern.h"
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
  // empty. With `nurEigene` only the entries of the plant's own files count
  // (a report of the plant's numbers); LoadFremde takes the others when they
  // are wanted. The others' part is read only where it is asked.
  void Load(bool nurEigene = false);
  void LoadFremde();
  // Before Load: the entries of the own part whose number is one of these
  // (which must outlive the Load) are kept aside while the part is checked
  // as it is read (no pass of their own), for ForEachGesuchte.
  void SucheNummern(const GesuchteNummern* gesucht) { gesucht_ = gesucht; }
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
    uint32_t stueck = 0;  // the piece of the others' part it was in
  };
  // An entry of the name, looked for first right after the last one the
  // walk found, then a little further on in the others' part: the one in
  // force, or an older one of the name (only for telling a file by its
  // stamp: any entry of its stamp tells what it holds); false when there is
  // none (a file without one is read at once: its stamp comes with its
  // bytes). A walk that found an entry before may also be told none for a
  // name asked out of the order the cache keeps its entries in, until such
  // names took about as long as finding every entry by name (its file is
  // read); a walk's first name is looked up by name where it is not found
  // on from where walks came. May be asked from several threads at once
  // while nothing is learnt.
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
  // What the file held when it was last remembered, whatever it holds now,
  // as far as that may tell a number of the plant: the number of a file of
  // the index that cannot be read. The others' part is not asked (none of
  // its entries is the plant's, nor in force where the own part or what was
  // learnt has the name): a file known there alone gives nothing.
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
  // Each entry of the own part kept aside for its number (SucheNummern)
  // that is in force, in the order the part keeps them (that of the plant's
  // index, as its files were learnt); the name only during its call.
  void ForEachGesuchte(const std::function<void(const Eintrag&)>& eintrag) const;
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
  // Merke of another plant's file a start's walk read. Where the cache knew
  // it as it is all the same, its entry was not where the walk looks for it
  // (learnt after the others' part was written, it went to the part's end):
  // once the cache is written in the walk's order (SaveIfChanged with a
  // Reihe), the part's entries out of that order go where the walk takes
  // their files, so that the next start's walk finds them and reads none of
  // those files again.
  void MerkeAusGang(std::string_view name, const platform::FileStamp& stamp, const LaborNrKopf& kopf);

  // Lets the pieces of the others' part read so far leave the process's
  // memory (a walk through the folder asks each of its entries about once,
  // in the order they are kept; what is asked again is read again from the
  // file). A walk of new threads goes on from where the walk came so far.
  // Not while other threads ask for entries.
  void ReleaseFremde() const;

  // Room for that many other plants' files to be learnt (a first start
  // beside plants without their indexes): what is learnt then never moves
  // in memory while it grows.
  void Reserve(size_t fremdeDateien);

  // Whether an entry may still be of a file the folder has (the caller knows
  // the files it listed or looked at; the others are kept).
  using Besteht = std::function<bool(std::string_view name, const platform::FileStamp& stamp)>;
  // The place of a file among the others' files in the order a start's
  // walk takes them (the order of the folder's listing); NameTable::npos
  // for one the walk does not take.
  using Reihe = std::function<size_t(std::string_view name)>;
  // The bytes of the cache file with the entries `besteht` keeps (the
  // others' part as it was read, when it was not taken). With a `reihe`,
  // the others' entries learnt since (else after the part's) and those of
  // the part out of the walk's order (MerkeAusGang) go where the walk
  // takes their files.
  std::string Datei(const Besteht& besteht, const Reihe& reihe = {}) const;
  // The same entries as text.
  std::string Format(const Besteht& besteht) const;
  // Writes the file, to the user alone, when something was learnt since the
  // cache was read, or (with a `reihe`) an entry is to be put where the
  // walk takes its file (MerkeAusGang); a cache that cannot be written is
  // passed over.
  void SaveIfChanged(const Besteht& besteht, const Reihe& reihe = {}) const;

  bool Enabled() const { return !folder_.empty(); }
  // How many entries of other plants' files the cache file held.
  uint64_t FremdeEintraege() const { return koepfe_[kFremde].eintraege; }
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
  // head and own part at once, the others' part where it is asked.
  void Lies(const CacheStuecke::Quelle& quelle, uint64_t groesse, bool nurEigene);
  // Takes the text form into the parts learnt since, as it was read.
  void ParseText(std::string_view text);
  // Takes the entries of the own part when its check sum holds.
  void NimmEigene();
  // Goes through the others' part once (where it counts and was not gone
  // through), to find its entries by name: a part not whole is as none.
  // Several threads may ask at once.
  void FindeFremdeNachNamen() const;
  // The others' entry of the coded name on from `folge` (in the others'
  // part, else where walks came so far), at most to the end of the piece
  // after the furthest the walk read.
  bool SucheFremde(std::string_view coded, Eintrag& eintrag, Folge& folge) const;
  // The same from `at` (where an entry starts) to `bis`, counting the
  // entries gone through.
  bool SucheFremdeAb(uint64_t at, uint64_t bis, std::string_view coded, Eintrag& eintrag, Folge& folge,
                     uint64_t& gelesen) const;
  // The entry at the place when it is of the coded name.
  bool EintragAt(uint32_t place, std::string_view coded, Eintrag& eintrag, Folge& folge) const;
  // How Merke takes a file: as read anywhere, as a file of the plant's
  // index whose number is wanted (MerkeNummer), as read by a start's walk
  // (MerkeAusGang).
  enum class Anlass { kGelesen, kNummer, kGang };
  // Merke, keeping a file changed too recently for Zuletzt alone: where it
  // held something else before, or (kNummer) in any case.
  void Merke(std::string_view name, const platform::FileStamp& stamp, const LaborNrKopf& kopf, Anlass anlass);
  // Appends an entry to its part (own or others') and puts it in force.
  void Lerne(std::string_view name, const platform::FileStamp& stamp, const LaborNrKopf& kopf);
  // The length of a part; the bytes from where an entry starts (a place
  // counts the part in its two top bits) to at least that entry's end.
  uint64_t Laenge(int teil) const;
  std::string_view Ab(uint32_t place) const;
  std::string_view Eigene() const { return {eigene_.get(), eigeneLaenge_}; }
  void LassEigeneLos();
  auto NameAt() const;
  // The entry in force of the name, whatever its stamp; without
  // `mitFremden` only among the own and those learnt (what is asked of the
  // plant's own: no entry of the others' part is the plant's).
  bool Letzter(std::string_view name, Eintrag& eintrag, bool mitFremden = true) const;
  // The entry in force of the coded name by name, and its place.
  bool NachNamen(std::string_view coded, bool mitFremden, Eintrag& eintrag, Folge& folge) const;
  // The others' entries a cache file written in a walk's order takes where
  // the walk takes their files: those learnt since, and (where a start's
  // walk read a file it knew: umzustellen_) those of the part out of that
  // order; copies of their bytes (the part's pieces go behind the reading)
  // in that order, each with its place in it (NameTable::npos: one the walk
  // does not take), and which of the part's entries in force were taken
  // (counted in their order).
  struct Versetzte {
    struct Ort {
      size_t stelle, at, laenge;
    };
    std::string bytes;
    std::vector<Ort> eintraege;
    std::vector<uint64_t> ausDemTeil;
  };
  Versetzte SucheVersetzte(const Besteht& besteht, const Reihe& reihe) const;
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
  // The cache file's parts as its head gives them: the own part's bytes
  // (taken and checked when the file is read), the others' in pieces;
  // whether the others' count (not for a report's own numbers alone); what
  // Parse was given; and the entries learnt since (two growing parts). An
  // entry of the own part or learnt is in force when the table of names
  // leads to it, an entry of the others' part when no entry of the own or
  // learnt has its name and the others' table of names leads to it.
  std::unique_ptr<char[]> eigene_;
  size_t eigeneLaenge_ = 0;
  CacheStuecke fremde_;
  std::string kopie_;
  Kopf koepfe_[2];
  bool fremdeZaehlen_ = false;
  std::string neu_[2];
  NameTable namen_;  // coded name -> the place of its entry in force
  // The numbers looked for while the own part is read, and the places of
  // their entries there.
  const GesuchteNummern* gesucht_ = nullptr;
  std::vector<uint32_t> gesuchte_;
  size_t ueberholt_ = 0;  // entries put out of force by a later one of their name
  bool changed_ = false;
  // A start's walk read a file whose entry stands in the others' part out
  // of the walk's order (MerkeAusGang): the part is written in that order.
  bool umzustellen_ = false;
  // The others' part by name, once it was gone through; entries of it put
  // out of force (by the own, the learnt, an earlier one of the part).
  mutable NameTable fremdeNamen_;
  mutable std::atomic<bool> fremdeNachNamen_{false};
  mutable std::mutex fremdeNachNamenMutex_;
  mutable size_t fremdeUeberholt_ = 0;
  // Where walks of new threads start to look in the others' part: the
  // furthest piece the walk had read (ReleaseFremde); the entries looks
  // there went through in vain.
  mutable uint64_t walkStart_ = 0;
  mutable std::atomic<uint64_t> vergeblich_{0};
  // Where a look on from the walk's place last found an entry.
  mutable std::atomic<uint64_t> gefundenAb_{0};
};

// The folder the programs keep their caches in: "gravimo" in the user's
// cache folder; empty when there is none.
std::string GravimoCacheFolder();
