#pragma once
// The remark on the geometric tests, CGeo_BemerkungDlg: one free text under
// "GEO_BEMERKUNG", its line breaks stored as "{{CR}}". No verdict, no
// outcome code.
#include <string>

#include "veri/dialogs/pruef_dialog_aufruf.h"

class CGeo_BemerkungModel {
 public:
  // The stored text ("{{CR}}" for line breaks).
  std::string text;
  bool nurLesen = false;
  std::string caption;

  void LoadFrom(const PruefDialogAufruf& aufruf);
  void StoreTo(PruefErgebnis& ergebnis) const;

  // "Bemerkungen :  " and the lab number's caption.
  std::string Titel() const;
};
