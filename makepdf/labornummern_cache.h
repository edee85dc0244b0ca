#pragma once
// Which laboratory number each file of a plant's lab-number index held when
// the report generator last read it, kept between its runs in the user's
// cache folder: a report then reads only the files of its own numbers,
// whichever numbers they are. A cache, never the authority: every file found
// through it is read and its number checked, and a number it does not lead
// to is looked for in the index's files as before.
//
// Text (CR LF on disk):
//   "gravimo-labornummern v1"
//   the index's path (another index's cache is not used)
//   one line per file: its name, a tab, the number
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CLaborNrCache {
 public:
  // The cache of the index in the folder (empty: none, nothing is kept).
  CLaborNrCache(std::string folder, std::string indexPath);

  // Reads the cache file; a missing or damaged one leaves the cache empty.
  void Load();
  // The same on the file's bytes.
  void Parse(std::string_view bytes);

  // The number the file held when it was last read; null when unknown.
  const std::string* Nummer(std::string_view name) const;
  // What a reading found: the file holds the number.
  void Merke(std::string_view name, std::string_view nummer);

  // The text for the names of the index, in its order (names without a
  // known number are left out).
  std::string Format(const std::vector<std::string>& names) const;
  // Writes it when something was learnt since the cache was read; a cache
  // that cannot be written is passed over.
  void SaveIfChanged(const std::vector<std::string>& names) const;

  bool Enabled() const { return !folder_.empty(); }
  // The cache file of the index in the folder.
  std::string Path() const;

 private:
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };

  std::string folder_;
  std::string indexPath_;
  std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> nummern_;
  bool changed_ = false;
};
