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
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/file_io.h"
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
  // (the same number in the listing); null otherwise.
  const LaborNrKopf* Find(std::string_view name, unsigned long long id) const;
  // What a reading of the file found. A file without a number in the
  // listing (0) is not kept: nothing could tell when it changes.
  void Merke(std::string_view name, unsigned long long id, const LaborNrKopf& kopf);

  // The text of the entries whose files the listing still has, in its order.
  std::string Format(const std::vector<platform::FolderFile>& files) const;
  // Writes it when something was learnt since the cache was read; a cache
  // that cannot be written is passed over.
  void SaveIfChanged(const std::vector<platform::FolderFile>& files) const;

  bool Enabled() const { return !folder_.empty(); }
  // The cache file of the index in the folder.
  std::string Path() const;

 private:
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  struct Eintrag {
    unsigned long long id = 0;
    LaborNrKopf kopf;
  };

  std::string folder_;
  std::string indexPath_;
  std::unordered_map<std::string, Eintrag, TextHash, std::equal_to<>> eintraege_;
  bool changed_ = false;
};

// The folder the programs keep their caches in: "gravimo" in the user's
// cache folder; empty when there is none.
std::string GravimoCacheFolder();
