#pragma once
// The plant's materials as the material choice offers them. `gradix` leaves
// two files per plant in "<data>/#daten/#materialien":
//   "#<plant id>.veriGradixs"      the material list: a first line ("v0"),
//                                  then one material file name per line;
//   "#reihenfolge_werkid_<plant id>" the order file: one line of material file
//                                  names separated by the byte 0xBF (a byte
//                                  that could break the line written as "/"
//                                  and its two hex digits, FormatReihenfolge).
// Without a material list every "*.material" file of the folder is a
// candidate. Only materials of the plant (VERI_ID) are offered.
#include <string>
#include <string_view>
#include <vector>

#include "veri/specs/material.h"

// "<data>/#daten/#materialien"
std::string GetMaterialOrdner(const std::string& dataPath);
// "<data>/#daten/#materialien/#<plant id>.veriGradixs"
std::string GetMaterialListePfad(const std::string& dataPath, const std::string& veriId);
// "<data>/#daten/#materialien/#reihenfolge_werkid_<plant id>"
std::string GetReihenfolgePfad(const std::string& dataPath, const std::string& veriId);

// The file names of a material list text: every line after the first, as it
// stands. Empty lines and names that are no plain file names (which could
// lead out of the material folder) are left out, with a note in the log
// naming `source`, the list's path.
std::vector<std::string> ParseMaterialListe(std::string_view text, std::string_view source = {});
// ParseMaterialListe of the file; false when there is no whole list (missing,
// unreadable, empty or cut off: the folder is scanned instead).
bool ReadMaterialListe(const std::string& path, std::vector<std::string>& names);

// The text of an order file: the names, top row first, separated by 0xBF,
// and a line end. A file name may carry any byte but "/" and NUL (a UTF-8
// name carries 0xBF in "п", "ÿ", "ο", "¿"), so every byte of a name that could
// break the line (0xBF, control bytes, a space at its end, which the reader
// trims from the line, and "/" itself) is written as "/" and its two hex
// digits ("#п.material" as "#\xD0/BF.material"). An order file of older
// versions holds no "/" and reads as it did; they pass over such a name.
std::string FormatReihenfolge(const std::vector<std::string>& names);
// The names of an order file text: its first line without trailing white
// space, split at 0xBF, up to the first empty name, each "/" and two hex
// digits read as their byte (FormatReihenfolge).
std::vector<std::string> ParseReihenfolge(std::string_view text);
// ParseReihenfolge of the file; false (and no names) when it cannot be read.
bool ReadReihenfolge(const std::string& path, std::vector<std::string>& names);

// Moves the materials named in the order to the front, in the order's order
// (a name given twice counts at its last place); materials of one name, and
// the others behind them, keep their order. Names that match no material are
// ignored. One pass over each: an order naming thousands of materials costs
// no more than reading them.
void ApplyReihenfolge(std::vector<CMaterial>& materials, const std::vector<std::string>& order);

// The file names of the folder's "*.material" files (no folders), sorted;
// `listed` (where given) whether the folder could be listed.
std::vector<std::string> ScanMaterialFiles(const std::string& folder, bool* listed = nullptr);

// The material files of the folder that no plant's material list names
// (FindUnlistedFiles), beside the names of the plant's own list: made by
// another gradix of the plant whose list was written last, or cut off from
// the list by a crash. Each may be any plant's; the reader keeps the plant's.
// `listed` (where given) whether the folder could be listed.
std::vector<std::string> UngelisteteMaterialien(const std::string& dataPath, const std::string& veriId,
                                                const std::vector<std::string>& gelistet, bool* listed = nullptr);

// How the plant's materials were found: whether its material list was read
// whole, and whether the folder could not be listed (IsUngelistet): then the
// materials no list names were not found, and without the list none.
struct MaterialFundstand {
  bool ausListe = false;
  bool ordnerUngelesen = false;
  // Nothing tells the plant's materials: the list and the order file are
  // not written from what was found, and no material is added.
  bool Unbekannt() const { return ordnerUngelesen && !ausListe; }
};

// The plant's materials in the order the choice shows them: the materials of
// the list and those of the folder that no list names (or, without a list,
// all of the folder, by file name) last first, then the order file applied.
// Materials of other plants are left out, and so are files that cannot be
// read; their names go to `ungelesen` (where given), to be told: a file of
// the list is the plant's, and whose a file no list names is nobody can
// tell. `stand` (where given) tells how they were found.
std::vector<CMaterial> LoadVeriMaterialien(const std::string& dataPath, const std::string& veriId,
                                           std::vector<std::string>* ungelesen = nullptr,
                                           MaterialFundstand* stand = nullptr);

// The message on material files of the folder that could not be read (their
// names): each with what stands at its name.
std::string MaterialienUngelesenText(const std::string& folder, const std::vector<std::string>& names);

// The message on a material folder that could not be listed: which
// materials are missing from the list; `listePfad` the plant's material
// list, told where it was not read either; what to do, then start
// `programm` again. `gradix`: the list and order file are not written then,
// and no material is added.
std::string MaterialOrdnerUngelesenText(const std::string& folder, const MaterialFundstand& stand,
                                        const std::string& listePfad, const std::string& programm);
