#pragma once
// The data of the material choice (CMaterialienDlg): the plant's materials in
// the order gradix last showed them (LoadVeriMaterialien) and, after
// "Auswählen", an independent copy of the chosen one for the caller.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "veri/specs/material.h"
#include "veri/specs/material_auswahl.h"

class CMaterialienModel {
 public:
  // Columns "d", "D", "Bezeichnung Intern", "Bezeichnung Druck", each as
  // much as a cell shows (ShownText).
  static constexpr int kSpalten = 4;
  static std::array<std::string, kSpalten> RowTexts(const CMaterial& material);

  void Load(const std::string& dataPath, const std::string& veriId);

  // "Auswählen": a copy of the row's material becomes the result (replacing
  // an earlier one); false without a row.
  bool Choose(int row);
  // "Abbrechen": no result.
  void Cancel() { result.reset(); }

  std::vector<CMaterial> materials;
  // The material files that could not be read (their names in `ordner`),
  // told when the choice opens (MaterialienUngelesenText).
  std::vector<std::string> ungelesen;
  // How they were found: a folder that could not be listed is told
  // (MaterialOrdnerUngelesenText, with the plant's list `listePfad`).
  MaterialFundstand stand;
  std::string ordner, listePfad;
  std::unique_ptr<CMaterial> result;
};
