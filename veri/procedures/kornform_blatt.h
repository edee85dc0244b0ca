#pragma once
// Particle-shape sheet (C_B_PCDlg_Kornform) of the impact tests (ids 20 and
// 28, "Berechnen" beside "Kornform"): the masses of the poorly and of the well
// shaped particles, their sum (one decimal) and the two shares in percent
// (none), which always add up to 100. It keeps its own title "Kornform".
// Record: "[" poorly shaped g ";" well shaped g "]".
#include <string>

#include "veri/dialogs/pcberdlg_model.h"

class C_B_PCDlg_KornformModel : public CPCBerDlgModel {
 public:
  explicit C_B_PCDlg_KornformModel(int pruefkriteriumId = 0);

  std::string schlechtG;        // 1239
  std::string schlechtProzent;  // 1240, what the opener takes
  std::string gutG;             // 1241
  std::string gutProzent;       // 1242
  std::string summeG;           // 1243

  void Recalculate() override;

 protected:
  void ReadRecord(std::string_view berechnung) override;
  std::string BuildRecord() const override;
};
