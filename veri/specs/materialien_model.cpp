#include "veri/specs/materialien_model.h"

#include "common/shown_text.h"
#include "veri/specs/material_auswahl.h"

std::array<std::string, CMaterialienModel::kSpalten> CMaterialienModel::RowTexts(const CMaterial& material) {
  return {ShownText(material.GetValue("KL_D")), ShownText(material.GetValue("GR_D")),
          ShownText(material.GetValue("BEZEICHNUNG")), ShownText(material.GetValue("GESTEINSKOERNUNG_AUSDRUCK"))};
}

void CMaterialienModel::Load(const std::string& dataPath, const std::string& veriId) {
  ungelesen.clear();
  ordner = GetMaterialOrdner(dataPath);
  listePfad = GetMaterialListePfad(dataPath, veriId);
  materials = LoadVeriMaterialien(dataPath, veriId, &ungelesen, &stand);
}

bool CMaterialienModel::Choose(int row) {
  if (row < 0 || row >= static_cast<int>(materials.size())) return false;
  result = std::make_unique<CMaterial>(materials[row]);
  return true;
}
