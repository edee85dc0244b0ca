#pragma once
// One laboratory number: a sample of the plant with its sampling data, its own
// copy of the material definition, the specifications that apply to that
// material and every test result entered for it. Kept as one ".labnr" file in
// "#daten/#labornummern"; every confirmed result rewrites the whole file.
//
// File layout (Windows-1252, CR LF on disk; "\n" below is one line end):
//   "KEY=value\n" for every non-empty value, "\n\n",
//   "\nVORSCHRIFTEN_START", "\n" + the specification blocks, "\nVORSCHRIFTEN_STOPP",
//   "\n\n\n\n", "\nMATERIALDEF_START", "\n" + the material's text,
//   "\nMATERIALDEF_STOPP", "\n\n".
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/value_arena.h"
#include "common/value_table.h"
#include "veri/specs/material.h"
#include "veri/specs/pruefkriterium.h"
#include "veri/specs/vorschrift.h"

// What the lab numbers of a plant share word for word in their files: the
// copy of the material and the specification block (every number of a
// material carries the same ones until the material changes). A loader hands
// one of these to every number it reads: each distinct text is then read once
// and held once, by all numbers that have it; the numbers' values lie in one
// arena. Safe to use from several threads at once; it may go once the
// numbers are read.
class CLaborNrGemeinsam {
 public:
  CLaborNrGemeinsam();
  // Where the values of the numbers read are placed.
  const std::shared_ptr<ValueArena>& Arena() const { return arena_; }
  // The material of the lines (each ended by "\n").
  std::shared_ptr<CMaterial> Material(std::string_view lines);
  // The specifications of a block's text (ParseVorschriften).
  std::shared_ptr<VorschriftListe> Vorschriften(std::string_view text);

 private:
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  template <typename T>
  using NachText = std::unordered_map<std::string, std::shared_ptr<T>, TextHash, std::equal_to<>>;

  const uint64_t serial_;  // tells this loader's texts from an earlier one's
  std::mutex mutex_;
  std::shared_ptr<ValueArena> arena_;
  NachText<CMaterial> materialien_;
  NachText<VorschriftListe> vorschriften_;
};

// What a lab-number file says of itself: its plant field ("VERI_ID") and its
// number ("LABORNUMMER") as CLaborNr reads them (the values outside the
// blocks; of a key written twice the last that is not empty), and whether it
// is whole. Enough to tell whose file it is and which number it holds
// without building the record.
struct LaborNrKopf {
  std::string veriId;
  std::string nummer;
  // False for a file cut short: whole is only a file that ends as its
  // writer ends it, with its material block ("MATERIALDEF", which the writer
  // always writes last) closed and its "MATERIALDEF_STOPP" line ended, no
  // block open after it. Empty lines, ";" comments and value lines after it
  // change nothing, nor does a file without a specification block. Anything
  // else was cut: inside a line, inside a block, or at a line end before that
  // end (the lines and blocks it lost leave no other trace), and so is an
  // empty file.
  bool ganz = true;
  bool operator==(const LaborNrKopf&) const = default;
};
LaborNrKopf ReadLaborNrKopf(std::string_view bytes);

class CLaborNr {
 public:
  CLaborNr();
  virtual ~CLaborNr();
  // Copies are independent: a change to one never reaches the other.
  CLaborNr(const CLaborNr& other);
  CLaborNr& operator=(const CLaborNr& other);

  // Reads the file (the path is kept also when that fails). True only when
  // the file was read and its "VERI_ID" is the plant id. A file whose
  // specification block predates the fines flag gets the catalogue's
  // specifications that its material marks relevant.
  bool Load(const std::string& filePath, const std::string& plantId, const VorschriftListe& katalog);
  // The same on a file's text (LF or CR LF).
  bool ParseText(std::string_view text, const std::string& plantId, const VorschriftListe& katalog);
  // The same on a file's bytes as read (ParseText of ReadTextFile's text),
  // sharing material and specifications with the numbers read before
  // through the same `gemeinsam`. `kopf` gets what the file says of itself
  // (ReadLaborNrKopf).
  bool ParseFileBytes(std::string_view bytes, const std::string& plantId, const VorschriftListe& katalog,
                      CLaborNrGemeinsam* gemeinsam = nullptr, LaborNrKopf* kopf = nullptr);

  // Drops evaluations the material no longer asks for, then rewrites the file.
  // False when the record has no material (nothing is written) or the file
  // cannot be written (the old file stays); SaveErrorText tells the user why.
  bool Save();
  // Saves a new number under a fresh "#<time>.labnr" name in the folder,
  // never over a file another computer created meanwhile; sets the path.
  bool SaveAsNewFile(const std::string& folder);
  // The file's text as Save writes it (line ends "\n"); empty without material.
  std::string FormatText() const;
  // The German message for a Save that returned false.
  std::string SaveErrorText() const;

  // The value; empty when the key is absent (nothing is added).
  std::string GetValue(std::string_view key) const;
  void SetValue(std::string_view key, std::string_view value);
  void RemoveValue(std::string_view key);

  // Sets a confirmed result: the result text, the evaluation per
  // specification (items "<" 0xBF "<" id 0xBF text ">" 0xBF ">", stored as
  // "<id>#<key>") and the status. Nothing is saved.
  void SetResult(std::string_view key, std::string_view result, std::string_view evaluations, std::string_view status);
  // SetResult, then Save. Returns the result of Save.
  bool StoreResult(std::string_view key, std::string_view result, std::string_view evaluations,
                   std::string_view status);
  void SetStatus(std::string_view key, std::string_view status);
  // The stored status number (its leading integer), else 0 for a result that
  // begins with "[1]", else 9.
  int GetStatus(std::string_view key) const;

  // Takes the material and rebuilds the specification list: the given
  // catalogue (or the catalogue "#vorschriften" read from the system-data
  // folder) reduced to the material's relevant specifications. False for no
  // material (nothing changes).
  bool SetMaterial(std::unique_ptr<CMaterial> newMaterial, const VorschriftListe& katalog);
  bool SetMaterialFromSystemData(std::unique_ptr<CMaterial> newMaterial, const std::string& systemPath);
  // Sets "MATERIALBEZEICHNUNG" and "MATERIALBEZEICHNUNG_NUR_ZUSATZ" (the part
  // after the first blank when that is not the first character).
  void SetMaterialBezeichnung(std::string_view text);

  // Whether the material requires the criterion in one of the specifications.
  bool IsRequired(int pruefkriteriumId) const;
  // False for a partial criterion, else IsRequired.
  bool IsPruefkriteriumRequired(const PRUEFKRITERIUM& record) const;
  // Status digits of the required criteria with first <= id < end, in the
  // status order, partial criteria left out.
  std::string GetStatusDigits(int first, int end) const;
  // Status digits of every required criterion of the status order.
  std::string GetAllStatusDigits() const;
  std::string GetStatusGroup1() const { return GetStatusDigits(2, 52); }
  std::string GetStatusGroup2() const { return GetStatusDigits(53, 72); }
  std::string GetStatusGroup3() const { return GetStatusDigits(73, 92); }
  std::string GetStatusGroup4() const { return GetStatusDigits(93, 101); }

  // Removes "<id>#<key>" evaluations whose requirement the material no
  // longer has (or, for intermediate sieves, has switched off).
  void PruneEvaluations();

  // The material's GESTEINSKOERNUNG_AUSDRUCK; empty without material.
  std::string GetGesteinskoernungAusdruck() const;
  // The item "AUSWAAGEN" of "KORNSUMMENLINIE".
  std::string GetAuswaagen() const;
  // Whether the value of the key begins with "[1]".
  bool IsEntered(std::string_view key) const;

  const std::string& GetPath() const { return path; }
  void SetPath(const std::string& newPath) { path = newPath; }
  // Null until a material was read or set. Material and specifications may
  // be shared with other numbers (copies, numbers read together): changing
  // them through the non-const accessors first makes them the number's own.
  CMaterial* GetMaterial();
  const CMaterial* GetMaterial() const { return material.get(); }
  VorschriftListe& GetVorschriften();
  const VorschriftListe& GetVorschriften() const;
  // Every value by key (a copy).
  std::map<std::string, std::string, std::less<>> GetValues() const { return values.ToMap(); }

  // Check state of the number in the multi-selection list when it was set up,
  // and now.
  int initialSelectionMark = 0;
  int selectionMark = 0;

 private:
  bool Parse(std::string_view text, bool fileBytes, const std::string& plantId, const VorschriftListe& katalog,
             CLaborNrGemeinsam* gemeinsam, LaborNrKopf* kopf);

  std::shared_ptr<CMaterial> material;
  std::shared_ptr<VorschriftListe> vorschriften;
  std::string path;
  ValueTable values;
};

// The criterion ids through which the status digits are built, in order.
const std::vector<int>& GetStatusReihenfolge();
