#pragma once
// The material list of one plant as `gradix` shows and edits it: the rows of
// the window "Material/Materialgruppen der Werkes ...", each owning one
// material definition, and the files the list keeps in the material folder
// "<data>/#daten/#materialien", which `veri`'s material choice reads:
//   "#<plant id>.veriGradixs"        the line "v0", then one material file
//                                    name per line, top row first; written
//                                    after "Neu" and "Duplizieren" and when
//                                    the list closes;
//   "#reihenfolge_werkid_<plant id>" one line of the names, top row first,
//                                    separated by the byte 0xBF (a name's
//                                    bytes that could break it in hex,
//                                    FormatReihenfolge); written when the
//                                    list closes.
// The material clipboard "<data>/#daten/#material_zwischenablage" holds the
// text of one material file for carrying it to another plant.
//
// Every write is checked: a failure is told to the user in German and the
// rows keep showing what is on disk. The material list is a cache, never the
// authority: a name whose file cannot be read keeps its line (only deleting
// takes a name out), the plant's materials that no list names (made by
// another gradix of the plant) join the rows, and without a whole list the
// folder is scanned. A file that another gradix deleted meanwhile is gone for
// this one too: its name is written into neither list file, and it is
// written anew only when the user, asked, restores it.
#include <map>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "veri/specs/material.h"
#include "veri/specs/material_auswahl.h"

inline constexpr const char* kMaterialZwischenablage = "#material_zwischenablage";

// "<data>/#daten/#material_zwischenablage"
std::string MaterialZwischenablagePfad(const std::string& dataPath);

// The text of the material list file (the order file's: FormatReihenfolge,
// veri/specs/material_auswahl.h).
std::string FormatMaterialListe(const std::vector<std::string>& namen);

class CMaterialienListe {
 public:
  CMaterialienListe(std::string dataPath, std::string veriId);

  // The materials of the list file (whatever plant they name), else of every
  // "*.material" of the folder that belongs to the plant, the last first,
  // then ordered by the order file. Files that cannot be read (links, which
  // are never read, and files far too large among them) are left out and
  // told.
  void Load();

  int Count() const { return static_cast<int>(rows_.size()); }
  const CMaterial& At(int row) const { return rows_.at(static_cast<size_t>(row)); }

  // Each operation below writes what it must at once and is false, after
  // telling the user, when a write fails; the rows then stay as on disk.

  // "Neu": a material "unbenannt" of the plant, in a new file, on top.
  bool Neu();
  // "Duplizieren": a copy "Kopie von ..." in a new file, above the row.
  bool Duplizieren(int row);
  // "Ändern" opens the row's material: its file as it is now (the row takes
  // it when another program changed it; true then) and remembered, so that
  // a change by another program meanwhile is found when it is saved.
  bool Oeffnen(int row);
  // "Ändern" confirmed: writes the edited material over the row's file; only
  // a written material replaces the row's. When another program changed the
  // file since Oeffnen, the user chooses: save over it, keep the other
  // version (the row takes it; true), or go on editing (false). When another
  // program deleted it, the user chooses: restore it with the changes, take
  // the row out of the list (true; Count() is one less), or go on editing.
  // While another program saves the file (its take-over token cannot be
  // had), or a link sits at the file's name, or the file cannot be read
  // (no permission, far too large), nothing is written: told, false, the
  // changes stay with the caller.
  bool Aendern(int row, const CMaterial& geaendert);
  // The question "Löschen" asks.
  std::string LoeschFrage(int row) const;
  // "Löschen" answered Yes: the file becomes "<name>~" (replacing an older
  // one), then the row goes; also when another program deleted the file
  // already.
  bool Loeschen(int row);
  // "In Zwischenablage kopieren ...": the row's material into the clipboard.
  bool Kopieren(int row) const;
  // "Material aus Zwischenablage hier einfügen": the clipboard's material as
  // a new material of this plant (without the other plant's typical grading),
  // on top. An empty clipboard, one that cannot be read and a material of
  // this plant are told and add nothing.
  bool Einfuegen();
  // Exchange the row with the one above or below; false at the end.
  bool NachOben(int row);
  bool NachUnten(int row);

  // Closing: the material list and the order file, naming the rows whose
  // files are still there. Where the load found neither the list whole nor
  // the folder listed (told then), neither file is written and no material
  // is added ("Neu", "Duplizieren", "Einfügen" refused with a message).
  bool Schliessen();
  bool SaveVeriMaterialien();
  bool SaveReihenfolge();

  const std::string& VeriId() const { return veriId_; }
  std::string ListePfad() const;
  std::string ReihenfolgePfad() const;

 private:
  // Writes the material into a new file of the folder named after this
  // second (the next free second when it is taken) and gives it that path.
  bool SaveNew(CMaterial& material) const;
  // False, after telling the user, while nothing tells the plant's
  // materials (MaterialFundstand::Unbekannt).
  bool KannAnlegen() const;
  // The names of the list file: the rows', then those whose file could not
  // be read; the order file's: the rows'. Names whose files are gone are
  // left out of both.
  std::vector<std::string> ListenNamen() const;
  std::vector<std::string> RowNamen() const;

  bool SaveGeaendert(int row, const CMaterial& geaendert);
  // The row's file was deleted by another program: asks whether to restore it.
  bool SaveGeloescht(int row, const CMaterial& geaendert);

  std::string dataPath_;
  std::string veriId_;
  std::vector<CMaterial> rows_;
  std::vector<std::string> nichtGelesen_;
  MaterialFundstand fundstand_;
  // The files of the materials opened by "Ändern", as they were then.
  struct Dateistand {
    platform::FileIdentity identity;
    std::string bytes;
  };
  std::map<std::string, Dateistand> geoeffnet_;
};

// The question when a material's file changed since it was opened.
std::string MaterialGeaendertFrage(const std::string& path);
// The question when a material's file was deleted by another program.
std::string MaterialGeloeschtFrage(const std::string& path);
// The message when a save could not have the file's take-over token: another
// program saves it at the moment, or something blocks the token's name.
std::string MaterialBelegtText(const std::string& path);
