#pragma once
// The remark on the geometric tests, CGeo_BemerkungDlg: one free text under
// "GEO_BEMERKUNG", its line breaks stored as "{{CR}}". No verdict, no
// outcome code.
#include <string>

#include "veri/dialogs/pruef_dialog_model.h"

class CGeo_BemerkungModel : public CPruefDialogModel {
 public:
  CGeo_BemerkungModel();

  // The stored text ("{{CR}}" for line breaks).
  std::string text;

  void Load() override;
  void StoreTo(PruefErgebnis& ergebnis) override;

  // "Bemerkungen :  " and the lab number's caption.
  std::string Fenstertitel() const override;
};
