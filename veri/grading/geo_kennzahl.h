#pragma once
// The particle-shape dialog CGeo_KornformDlg (test 239, shape index
// DIN EN 933-4) and the flakiness dialog CGeo_PlattigkeitDlg (test 238,
// flakiness index DIN EN 933-3): one value in mass-%, whole numbers, typed
// or taken from the calculation sheet, with the month of the test, judged
// through the requirement list ("KORNFORM_KAT", "PLATTIGKEIT_KAT").
//
// Result record (under K, "KORNFORM" or "PLATTIGKEITSKENNZAHL"): the value,
// "@{{SOLL}}@{{IST}}@{{ERFUELLT}}@" and the test month. Calculation record
// K + "_B" (the sheet's), K + "_B_BOOL" "1" while "Berechnen" is ticked:
// then the value comes from the sheet and cannot be typed.
#include <memory>
#include <string>

#include "veri/grading/geo_blatt.h"
#include "veri/grading/geo_dialog_modell.h"

class CGeoKennzahlModel : public CGeoDialogModel {
 public:
  std::string istwert;     // 8001
  std::string pruefdatum;  // 1037, as the month combo shows it
  bool berechnen = false;  // 1050
  std::string berechnung;  // the sheet's record

  void Load() override;
  // The value rounded to a whole number (half away from zero; "," or "."),
  // then judged.
  void UpdateIstwert();
  // "..." (1051): the sheet on the record; after OK the record and the
  // sheet's value (empty when it gave none) come back, rounded and judged.
  // True on OK.
  bool OnBerechnen(const BlattStarter& starten);

 protected:
  CGeoKennzahlModel(int pruefkriteriumId, const char* anforderungKey);
  virtual std::unique_ptr<CGeoBlattModel> MakeBlatt() const = 0;
  void TakeAufruf(const PruefDialogAufruf& aufruf) override;
  void BuildErgebnis() override;
};

class CGeo_KornformModel : public CGeoKennzahlModel {
 public:
  static constexpr int kPruefkriteriumId = 239;
  CGeo_KornformModel();

 protected:
  std::unique_ptr<CGeoBlattModel> MakeBlatt() const override;
};

class CGeo_PlattigkeitModel : public CGeoKennzahlModel {
 public:
  static constexpr int kPruefkriteriumId = 238;
  CGeo_PlattigkeitModel();

 protected:
  std::unique_ptr<CGeoBlattModel> MakeBlatt() const override;
};
