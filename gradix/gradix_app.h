#pragma once
// The application object of `gradix`, the editor of a plant's material
// definitions: the reference data of the installation that every dialog of
// the program reads, the plant it works for and the plant's remembered
// entries. The reference data are read once at the start and never again.
#include <map>
#include <string>
#include <vector>

#include "common/combobox_texte.h"
#include "common/gravimo_app.h"
#include "gradix/basistuerme.h"
#include "veri/specs/vorschrift.h"

class CGradixApp : public CGravimoApp {
 public:
  // "#nennkornsiebe": nominal size key -> sieve, and sieve -> key.
  std::map<std::string, std::string> nennkornsiebe;
  std::map<std::string, std::string> nennkornsiebeNachWert;
  VorschriftListe vorschriften;        // "#vorschriften"
  std::vector<BASISTURM> basistuerme;  // "#basistuerme"
  std::map<std::string, std::string> spaltenbreiten;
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
};
