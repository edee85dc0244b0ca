#pragma once
// What each file of the lab-number folder held when it was last read (its
// plant field and number, LaborNrKopf), kept per plant and computer in the
// user's cache folder between the runs of `veri` and of the report
// generator: a file that no index names and that is another plant's is read
// once, not at every start, and a report reads only the files of its own
// numbers. A cache, never the authority: an entry counts only for the file
// the folder lists now under its name with the same number (a file written
// anew under its name has another), and a missing, damaged or foreign cache
// file is as none.
//
// Text (CR LF on disk):
//   "gravimo-labornummern v2"
//   the path of the plant's index (another index's cache is not used)
//   one line per file: its name, its number in the folder listing, its plant
//   field and its lab number, separated by tabs
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/name_table.h"
#include "platform/mapped_file.h"
#include "veri/workspace/labor_nr.h"

class CLaborNrCache {
 public:
  // The cache of the index in the folder (folder empty: none, nothing kept).
  CLaborNrCache(std::string folder, std::string indexPath);

  // Reads the cache file; a missing or damaged one leaves the cache empty.
  void Load();
  // The same on the file's bytes.
  void Parse(std::string_view bytes);

  // What the file held when it was last read, when it is still that file
  // (the same number in the listing); nothing otherwise. Asked with what the
  // listing shows: an entry found is of a file the folder still has.
  std::optional<LaborNrKopf> Find(std::string_view name, unsigned long long id) const;
  // Whether the file is known to be nobody's or another plant's than the
  // plant of the id: such a file no index names is passed over.
  bool NichtDesWerks(std::string_view name, unsigned long long id, const std::string& plantId) const;
  // What a reading of the file found. A file without a number in the
  // listing (0) is not kept: nothing could tell when it changes.
  void Merke(std::string_view name, unsigned long long id, const LaborNrKopf& kopf);

  // Whether the folder still has the file under the name, as the same file
  // (LaborNrOrdner::Besteht).
  using Besteht = std::function<bool(std::string_view name, unsigned long long id)>;
  // The text of the entries whose files the folder still has (found or
  // `besteht`).
  std::string Format(const Besteht& besteht) const;
  // Writes it when something was learnt since the cache was read; a cache
  // that cannot be written is passed over.
  void SaveIfChanged(const Besteht& besteht) const;

  bool Enabled() const { return !folder_.empty(); }
  // The cache file of the index in the folder.
  std::string Path() const;

  // One line of the cache: a file's entry.
  struct Eintrag {
    std::string_view name, veriId, nummer;
    unsigned long long id = 0;
  };

 private:
  // The entry of the file when it is still that file (Find).
  bool FindEintrag(std::string_view name, unsigned long long id, Eintrag& eintrag) const;
  // Takes the entries of the cache file's bytes.
  void ParseText();
  // Where the line of the file's entry starts; npos when there is none.
  size_t Zeile(std::string_view name) const;
  // The text from a place on, to the end of the bytes it lies in.
  std::string_view Ab(size_t at) const;
  auto NameAt() const;

  std::string folder_;
  std::string indexPath_;
  // The cache file's bytes (mapped, or a copy of what Parse was given), and
  // a line for each file learnt since: an entry is its line, found by name,
  // its place counting on from the file's bytes into `neu_`. A file learnt
  // anew gets a new line; its old one is then passed over.
  platform::MappedFile datei_;
  std::string kopie_;
  std::string_view bytes_;
  std::string neu_;
  NameTable zeilen_;  // name -> where its line starts
  // The lines Find found (by where they start): their files are there.
  mutable std::vector<bool> gesehen_;
  bool changed_ = false;
};

// The folder the programs keep their caches in: "gravimo" in the user's
// cache folder; empty when there is none.
std::string GravimoCacheFolder();
