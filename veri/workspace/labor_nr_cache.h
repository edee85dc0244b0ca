#pragma once
// What each file of the lab-number folder held when it was last read (its
// plant field and number, LaborNrKopf), kept per plant and computer in the
// user's cache folder between the runs of `veri` and of the report
// generator: a file that no index names and that is another plant's is read
// once, not at every start, and a report reads only the files of its own
// numbers. A cache, never the authority: an entry counts only while its file
// holds the same bytes, which its stamp tells (platform/file_stamp.h: the
// inode, the size and the change time, which no user can set back); a file
// written in place, or a new file that got a removed one's inode, has
// another stamp and is read again. A file is remembered only when its change
// time lies before a time the file system's own clock gave before the file
// was read (the change time of the lab-number folder, asked when the cache
// is made): a file still being written, or changed again within the file
// system's tick, is read again next time, whatever this computer's clock
// says. A cache file that is not exactly as its writer wrote it (cut off,
// edited by hand, another index's), that another user owns or may write, or
// that is a link, is as none; so is a cache folder that is a link, another
// user's, or one others may write into (platform/private_folder.h).
//
// What a file of the plant's index held last is also kept for when it
// cannot be read at a later start (a link or a folder in its place): its
// number stays taken (Zuletzt).
//
// Text (CR LF on disk):
//   "gravimo-labornummern v3"
//   the path of the plant's index (another index's cache is not used)
//   one line per file: its name, its stamp (inode, size, change time in
//   nanoseconds), its plant field and its lab number, separated by tabs
//   "ende " and the check sum of the bytes before that line, 16 hex digits
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/name_table.h"
#include "platform/file_stamp.h"
#include "platform/mapped_file.h"
#include "veri/workspace/labor_nr.h"

class CLaborNrCache {
 public:
  // The cache of the index in the folder (folder empty: none, nothing kept).
  // What it learns counts for the files read from now on: it remembers a
  // file changed before the index's folder last changed.
  CLaborNrCache(std::string folder, std::string indexPath);
  // The same, remembering a file changed before `settledBeforeNs` (a time
  // the file system gave before the files were read; FolderChangeTime).
  CLaborNrCache(std::string folder, std::string indexPath, long long settledBeforeNs);

  // Reads the cache file; a missing, damaged or foreign one leaves the cache
  // empty.
  void Load();
  // The same on the bytes of a cache file.
  void Parse(std::string_view bytes);

  // One line of the cache: a file's entry (views of the cache's text, valid
  // until the next Merke).
  struct Eintrag {
    std::string_view zeile;  // the whole line
    std::string_view name, veriId, nummer;
    platform::FileStamp stamp;
  };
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
  // Each entry in force (the last line of its name), whatever its file
  // holds now: for looking up which files held a number.
  void ForEachEintrag(const std::function<void(const Eintrag&)>& eintrag) const;
  // What a reading of the file found, by the stamp the file had before it
  // was read. Not kept: a file without a stamp, one changed too recently to
  // tell a later change by its stamp (IsSettled), one cut short, a text a
  // line cannot hold.
  void Merke(std::string_view name, const platform::FileStamp& stamp, const LaborNrKopf& kopf);

  // Whether an entry may still be of a file the folder has (the caller knows
  // the files it listed or looked at; the others are kept).
  using Besteht = std::function<bool(std::string_view name, const platform::FileStamp& stamp)>;
  // The bytes of the cache file with the entries `besteht` keeps.
  std::string Format(const Besteht& besteht) const;
  // Writes it, to the user alone, when something was learnt since the cache
  // was read; a cache that cannot be written is passed over.
  void SaveIfChanged(const Besteht& besteht) const;

  bool Enabled() const { return !folder_.empty(); }
  // The cache file of the index in the folder.
  std::string Path() const;

 private:
  // The cache file's name in the folder.
  std::string Name() const;
  // Takes the entries of the cache file's bytes.
  void ParseText();
  // Where the line of the file's entry starts; npos when there is none.
  size_t Zeile(std::string_view name) const;
  // The entry in force of the name, whatever its stamp.
  bool LetzterEintrag(std::string_view name, Eintrag& eintrag) const;
  // The text from a place on, to the end of the bytes it lies in.
  std::string_view Ab(size_t at) const;
  auto NameAt() const;

  std::string folder_;
  std::string indexPath_;
  long long settledBeforeNs_;
  // The cache file's bytes (mapped, or a copy of what Parse was given), and
  // a line for each file learnt since: an entry is its line, found by name,
  // its place counting on from the file's bytes into `neu_`. A file learnt
  // anew gets a new line; its old one is then passed over.
  platform::MappedFile datei_;
  std::string kopie_;
  std::string_view bytes_;
  std::string neu_;
  NameTable zeilen_;  // name -> where its line starts
  bool changed_ = false;
};

// The folder the programs keep their caches in: "gravimo" in the user's
// cache folder; empty when there is none.
std::string GravimoCacheFolder();
