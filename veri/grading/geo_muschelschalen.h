#pragma once
// The shell-content dialog CGeo_MuschelschalenDlg (test 241, DIN-EN 933-7):
// one value in mass-%, whole numbers, typed or taken from the shell-content
// sheet, judged through the requirement list ("MUSCHELSCHALENGEHALT_KAT").
//
// Result record ("MUSCHELSCHALENGEHALT"): the value and
// "@{{SOLL}}@{{IST}}@{{ERFUELLT}}" (no test month). Calculation record
// "MUSCHELSCHALENGEHALT_BERECHNUNG", the sheet's. The sheet belongs to the
// calculation sheets, which sit above this dialog: the call brings the
// function that opens it (PruefDialogAufruf::muschelgehaltBlatt).
#include <functional>
#include <string>

#include "veri/grading/geo_dialog_modell.h"

class CGeo_MuschelschalenModel : public CGeoDialogModel {
 public:
  static constexpr int kPruefkriteriumId = 241;
  static constexpr const char* kBerechnungKey = "MUSCHELSCHALENGEHALT_BERECHNUNG";

  CGeo_MuschelschalenModel();

  std::string istwert;     // 8001
  std::string berechnung;  // the sheet's record
  // The call's opener of the sheet; null when there is none.
  std::function<bool(std::string&, std::string&, const std::string&)> blatt;

  void Load() override;
  // The value rounded to a whole number, then judged.
  void UpdateIstwert();
  // Whether "&Berechnen" (4003) can open a sheet.
  bool HasBlatt() const { return static_cast<bool>(blatt); }
  // "&Berechnen": the sheet on the record; after OK the record comes back
  // and, when the sheet computed a value, the value too (rounded, judged);
  // an empty result leaves the value. True on OK.
  bool OnBerechnen();

 protected:
  void TakeAufruf(const PruefDialogAufruf& aufruf) override;
  void BuildErgebnis() override;
};
