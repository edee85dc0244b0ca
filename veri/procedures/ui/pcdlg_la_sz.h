#pragma once
// C_PCDlg_la_sz (template 170): the result dialog of heat stress and
// sunburn (criteria 17, 19, 22, 24, 27, 30), each entered with its partner
// criterion. The upper row takes the partner's value (from the weighing
// sheet, 1051), judged in the partner list (5025); the two lower rows the
// strength after and before the exposure (from the Los Angeles or the
// impact sheet, 1114 and 1115), whose change is judged in the main list
// (5026). In LA mode each row has one value. The logic is
// C_PCDlg_la_szModel.
#include <array>

#include "veri/dialogs/ui/bem_dialog.h"
#include "veri/procedures/pcdlg_la_sz_model.h"

class CMultiStatic;
class QLineEdit;

class C_PCDlg_la_sz : public CDialogMitModell<CPCDlg1, C_PCDlg_la_szModel> {
  Q_OBJECT

 public:
  C_PCDlg_la_sz(const PruefDialogAufruf& aufruf, QWidget* parent);
  ~C_PCDlg_la_sz() override;

 protected:
  void OnInitDialog() override;
  void DataToControls() override;
  void DataFromControls() override;
  // Only the test grading: the template has no remembered remarks.
  void RememberTexts() override;

 private:
  // A value was left: format, average, compute the change and judge.
  void Recalculate();
  // "Berechnen" of row 0 (upper), 1 or 2: the row's sheet.
  void ComputeZeile(int zeile);

  std::array<QLineEdit*, C_PCDlg_la_szModel::kEinzelwerte> einzelwerte_;
  std::array<QLineEdit*, C_PCDlg_la_szModel::kZeilen> mittelwerte_;  // 1043 1044 1046
  QLineEdit* aenderung_;                                             // 1045
};
