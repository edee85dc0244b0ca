#pragma once
// Two one-line sheets that give a mass share in percent from two weighings.
//
// C_B_PCDlg_GrobeOrgVerunr, coarse organic impurities (62), opened by the
//   standard result dialog: the test portion [g] (1 decimal) and the coarse
//   organic constituents [g] (2 decimals); their share 100 * constituents /
//   portion as the single value (3 decimals) and as the actual value
//   (2 decimals), which the opener takes.
//   Record: the four cells, each followed by ";".
// C_B_PCDlg_Muschelgehalt, shell content (241), opened by the shell-content
//   dialog of the geometric properties: the total mass M1 and the mass of
//   shells M2 [g] (whole grams) and 100 * M2 / M1 (no decimals).
//   Record: the three cells, each followed by ";".
#include <string>

#include "veri/dialogs/pcberdlg_model.h"
#include "veri/procedures/berechnungsblatt_aufruf.h"

class C_B_PCDlg_GrobeOrgVerunrModel : public CPCBerDlgModel {
 public:
  explicit C_B_PCDlg_GrobeOrgVerunrModel(int pruefkriteriumId);

  std::string einwaage;      // 1147
  std::string bestandteile;  // 1145
  std::string einzelwert;    // 1146
  std::string istwert;       // 1148, what the opener takes

  void Recalculate() override;

 protected:
  void ReadRecord(std::string_view berechnung) override;
  std::string BuildRecord() const override;
};

class C_B_PCDlg_MuschelgehaltModel : public CPCBerDlgModel {
 public:
  static constexpr int kPruefkriteriumId = 241;

  // The criterion is always 241, whoever opens the sheet.
  C_B_PCDlg_MuschelgehaltModel();

  std::string gesamt;      // M1, 1147
  std::string muscheln;    // M2, 1145
  std::string einzelwert;  // 1146, what the opener takes

  void Recalculate() override;

 protected:
  void ReadRecord(std::string_view berechnung) override;
  std::string BuildRecord() const override;
};

// "Berechnen" (4003) of the shell-content dialog: the sheet on the dialog's
// sheet record, with the dialog's title; after OK the record comes back and,
// when the sheet has a single value, `wert` takes it (the dialog then
// recalculates). Cancel changes neither.
BlattAufruf RunMuschelgehaltBlatt(std::string& berechnung, std::string& wert, const std::string& titel,
                                  const BlattStarter& starten);
