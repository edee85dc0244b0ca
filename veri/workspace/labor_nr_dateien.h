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
//   - damaged: empty, junk, without a plant field or with one that names no
//     plant; of the index: not shown, told, its name kept in the index;
//     otherwise nobody's;
//   - another plant's (a plant file of its id exists, archived or deleted
//     too): skipped, its name leaves the plant's index;
//   - not readable (gone, no permission, moved away for a moment): of the
//     index: its name kept, nothing said.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/file_io.h"
#include "veri/workspace/labor_nr.h"

enum class LaborNrArt { Nummer, Doppelt, OhneNummer, Beschaedigt, Fremd, Unlesbar };

// Whether a plant of the id exists in the data folder, also archived or
// deleted: "#daten/#werke/#<id>.veri" (".archiv", ".DELETED").
std::function<bool(const std::string&)> WerkBekannt(const std::string& dataPath);

// Decides file by file, in the order above, what each file is to the plant.
class CLaborNrZuordnung {
 public:
  CLaborNrZuordnung(std::string plantId, std::function<bool(const std::string&)> werkBekannt);

  // The next file; `kopf` null when it could not be read.
  LaborNrArt Ordne(std::string_view name, const LaborNrKopf* kopf);
  // The file the number's row was read from; null when none is.
  const std::string* DateiDerNummer(const std::string& nummer) const;

 private:
  std::string plantId_;
  std::function<bool(const std::string&)> werkBekannt_;
  std::unordered_map<std::string, bool> werke_;         // plant id -> known
  std::unordered_map<std::string, std::string> datei_;  // number -> file name
};

// Whether the plant's index names the file after it was read: a name of the
// index (`gelistet`) stays unless the file is another plant's; a file no
// index named joins only as a number's file.
bool StaysInIndex(LaborNrArt art, bool gelistet);
// Whether a file no index names belongs to nobody or another plant: what it
// holds is remembered, so that it is not read again (labor_nr_cache.h).
bool IsNotThePlants(LaborNrArt art);

// The lab-number folder as one listing sees it.
struct LaborNrOrdner {
  std::string folder;
  bool gelesen = false;                     // the folder could be listed
  std::vector<platform::FolderFile> files;  // its lab-number files
  // For each name of the plant's index: the number of its file in the
  // listing; 0 when the listing has no such file.
  std::vector<unsigned long long> ids;
  // The files the plant's index does not name (places in `files`), and the
  // other plants' indexes.
  std::vector<size_t> ohneIndex;
  std::vector<std::string> andereIndexe;
  // Of those, the files no other plant's index names either, by name
  // (FindUngelistete).
  std::vector<size_t> ungelistet;
};
// Lists the folder once. `ownIndex` is the file name of the plant's index,
// `names` its names.
LaborNrOrdner ReadLaborNrOrdner(const std::string& folder, std::string_view ownIndex,
                                const std::vector<std::string>& names);
// Fills `ungelistet`: the other plants' indexes are read only when there are
// files the plant's own does not name.
void FindUngelistete(LaborNrOrdner& ordner);

// What a load tells the user of the files it did not show: each file named
// once, at most a few of each kind.
struct LaborNrBefunde {
  struct Datei {
    std::string name;    // the file's name
    std::string nummer;  // the number it holds, as far as known
    std::string erste;   // of a second file: the file shown for the number
  };
  std::vector<Datei> doppelt, ohneNummer, beschaedigt;

  // Adds the file when its kind is told (`erste` for a second file).
  void Add(LaborNrArt art, bool gelistet, std::string name, std::string nummer, const std::string* erste);
  bool empty() const { return doppelt.empty() && ohneNummer.empty() && beschaedigt.empty(); }
  // The German message (Windows-1252); `folder` as the file system names it.
  std::string Text(const std::string& folder) const;
};
