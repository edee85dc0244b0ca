#pragma once
// C_PCDlg_ABeachafFueller (template 5004): the external appearance of a
// filler, criterion 91. Four judgements from remembered lists (1018, 1003,
// 1004, 1005) and the shares of the four particle-shape groups in M.-%
// (1150-1153); leaving any of them evaluates. The logic is
// C_PCDlg_ABeachafFuellerModel.
#include <array>

#include "veri/dialogs/ui/bem_dialog.h"
#include "veri/procedures/pcdlg_abeschaff_fueller_model.h"

class QLineEdit;

class C_PCDlg_ABeachafFueller : public CDialogMitModell<CPCDlg1, C_PCDlg_ABeachafFuellerModel> {
  Q_OBJECT

 public:
  C_PCDlg_ABeachafFueller(const PruefDialogAufruf& aufruf, QWidget* parent);
  ~C_PCDlg_ABeachafFueller() override;

 protected:
  void OnInitDialog() override;
  void DataToControls() override;
  void DataFromControls() override;
  // The four judgements, then the base's.
  void RememberTexts() override;

 private:
  void Evaluate();

  std::array<CRecentComboBox*, 4> beschaffenheit_;  // 1018, 1003, 1004, 1005
  std::array<QLineEdit*, 4> kornform_;              // 1150-1153
};
