#pragma once
// The application object of `gradix`, the editor of a plant's material
// definitions: the reference data of the installation that every dialog of
// the program reads, the plant it works for and the plant's remembered
// entries. The reference data are read once at the start and never again.
//
// The start (Start) reads, in this order, the column widths, the
// specification catalogue, the base towers, the nominal sieves and the
// category database, then takes the plant from the arguments ("<id>|<name>")
// and loads the plant's remembered entries. Whatever ends the start is told
// to the user in German; a column-width file that cannot be read ends
// nothing (it is told, and left as it is).
#include <map>
#include <string>
#include <vector>

#include "common/combobox_texte.h"
#include "common/gravimo_app.h"
#include "gradix/basistuerme.h"
#include "gradix/spaltenbreiten.h"
#include "veri/specs/vorschrift.h"

class CGradixApp : public CGravimoApp {
 public:
  // "#nennkornsiebe": nominal size key -> sieve, and sieve -> key.
  std::map<std::string, std::string> nennkornsiebe;
  std::map<std::string, std::string> nennkornsiebeNachWert;
  VorschriftListe vorschriften;        // "#vorschriften"
  std::vector<BASISTURM> basistuerme;  // "#basistuerme"
  Spaltenbreiten spaltenbreiten;       // "#gradix_spaltenbreiten"
  // The column-width file is there but could not be read: it holds settings
  // only, so the start goes on with the usual widths, and the file is left
  // as it is (the widths of this run are not saved).
  bool spaltenbreitenBelassen = false;
  std::string veriId;                                  // the plant the program works for
  std::string veriName;                                // and its name
  std::vector<std::string> kategorieZeilen;            // the category database
  std::map<std::string, std::string> materialgruppen;  // group code -> label
  CComboboxTexte comboboxTexte;

  // Each reads its file of the system-data folder; false when it cannot be read.
  bool LoadBasistuerme();
  bool LoadNennkornsiebe();
  bool LoadVorschriften();
  // When the developer's copy "#katanfs" exists, asks whether to use it and,
  // when not, whether to delete it; otherwise (and after a No) reads "#katsanfs".
  bool LoadKategorieDatenbank();
  // The eight material groups the category choice offers.
  void FillMaterialgruppen();

  // All reference data in the order of the start: the specification
  // catalogue, the base towers, the nominal sieves and the category database.
  // False at the first that cannot be read, with its path in `datei`.
  bool LoadReferenzdaten(std::string& datei);

  std::string SystemDatei(const char* name) const { return systemPath + "/" + name; }

  // The start after the paths are set up; `argumente` are the words after
  // the program name. False when it ends (told to the user).
  bool Start(const std::vector<std::string>& argumente);
  // Saves the remembered entries when they changed (a failed write is told).
  void ExitInstance();
};

// The caption of the program's own messages.
inline constexpr const char* kGradixTitel = "Materialdef.-Verwaltung";

// The plant a start is for: the words after the program name joined by
// blanks, split at the first "|" into id and name; without "|" all of it is
// the id. The name is kept whole (blanks and further "|" included).
struct GradixWerk {
  std::string id;
  std::string name;
};
GradixWerk ParseGradixArgumente(const std::vector<std::string>& argumente);
