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
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "veri/specs/material.h"
#include "veri/specs/pruefkriterium.h"
#include "veri/specs/vorschrift.h"

class CLaborNr {
 public:
  CLaborNr();
  virtual ~CLaborNr();
  // Copies are independent: the material is copied too.
  CLaborNr(const CLaborNr& other);
  CLaborNr& operator=(const CLaborNr& other);

  // Reads the file (the path is kept also when that fails). True only when
  // the file was read and its "VERI_ID" is the plant id. A file whose
  // specification block predates the fines flag gets the catalogue's
  // specifications that its material marks relevant.
  bool Load(const std::string& filePath, const std::string& plantId, const VorschriftListe& katalog);
  // The same on a file's text (LF or CR LF).
  bool ParseText(std::string_view text, const std::string& plantId, const VorschriftListe& katalog);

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
  // Null until a material was read or set.
  CMaterial* GetMaterial() { return material.get(); }
  const CMaterial* GetMaterial() const { return material.get(); }
  VorschriftListe& GetVorschriften() { return vorschriften; }
  const VorschriftListe& GetVorschriften() const { return vorschriften; }
  const std::map<std::string, std::string, std::less<>>& GetValues() const { return values; }

  // Check state of the number in the multi-selection list when it was set up,
  // and now.
  int initialSelectionMark = 0;
  int selectionMark = 0;

 private:
  std::unique_ptr<CMaterial> material;
  VorschriftListe vorschriften;
  std::string path;
  std::map<std::string, std::string, std::less<>> values;
};

// The criterion ids through which the status digits are built, in order.
const std::vector<int>& GetStatusReihenfolge();
