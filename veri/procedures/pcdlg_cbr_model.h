#pragma once
// The model of the CBR result dialog C_PCDlg_cbr (criterion 11, DIN EN
// 13286-47): the CBR value in per cent as a whole number, judged by the
// requirement list, with the storage time under water, the penetration depth
// and the swelling as accompanying readings. The outcome is the list's
// verdict.
//
// Record (BuildResultRecord): group 0 "1" when storage time, penetration
// depth and CBR value are given (the swelling does not count); field 3 of
// group 1 the readings storage time, penetration depth, CBR value and
// swelling joined by single blanks (trailing blanks cut); group 2 the CBR
// value. A blank inside a reading is stored as "_", so that every reading
// keeps its place when the record is read back.
#include <string>

#include "veri/dialogs/bem_dialog_model.h"

class C_PCDlg_cbrModel : public CPCDlg1Model {
 public:
  explicit C_PCDlg_cbrModel(int pruefkriteriumId);

  std::string cbrWert;        // 8001
  std::string lagerung;       // 1039, hours
  std::string eindringtiefe;  // 1040, mm
  std::string quellung;       // 1041, mm

  std::string LagerungKey() const { return "LAGERUNG_UNTER_WASSER_" + RecordKey(); }
  std::string EindringtiefeKey() const { return "EINDRINGTIEFE_" + RecordKey(); }
  std::string QuellungKey() const { return "QUELLUNG_" + RecordKey(); }

  // The start: readings from the record, then Recalculate.
  void Load() override;
  // The CBR value as a whole number, judged by the list.
  void Recalculate();
  // OK: Recalculate, then the record; the outcome is the list's verdict.
  void StoreTo(PruefErgebnis& ergebnis) override;
};
