#pragma once
// C_PCDlg_3rohwasser (template 181): the result dialog of the particle
// densities and the water absorption of four specimens, criteria 7
// (pycnometer) and 8 (wire basket). Sixteen values (1115-1130) in four rows
// with their means (2300-2303), judged by the requirement list (5024);
// leaving a value recalculates, and so does OK before it builds the record.
// "Berechnen" (1051) opens the pycnometer or the basket sheet. The logic is
// C_PCDlg_3rohwasserModel.
#include <array>

#include "veri/dialogs/ui/bem_dialog.h"
#include "veri/procedures/pcdlg_3rohwasser_model.h"

class QLineEdit;

class C_PCDlg_3rohwasser : public CDialogMitModell<CPCDlg1, C_PCDlg_3rohwasserModel> {
  Q_OBJECT

 public:
  C_PCDlg_3rohwasser(const PruefDialogAufruf& aufruf, QWidget* parent);
  ~C_PCDlg_3rohwasser() override;

 protected:
  void OnInitDialog() override;
  void DataToControls() override;
  void DataFromControls() override;
  // The form has no remembered remarks: only the grading is remembered.
  void RememberTexts() override;

 private:
  using Zeile = std::array<QLineEdit*, C_PCDlg_3rohwasserModel::kProben>;

  // A value was left: format, average and judge.
  void Recalculate();
  void OnBerechnen();

  std::array<Zeile, C_PCDlg_3rohwasserModel::kZeilen> werte_;             // 1115-1130
  std::array<QLineEdit*, C_PCDlg_3rohwasserModel::kZeilen> mittelwerte_;  // 2300-2303
};
