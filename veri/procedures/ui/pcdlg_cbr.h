#pragma once
// C_PCDlg_cbr (template 184): the CBR value of criterion 11 (8001), judged
// by the requirement list (5024, display only) when the field is left, with
// the storage under water (1039), penetration depth (1040) and swelling
// (1041) from remembered lists. The logic is C_PCDlg_cbrModel.
#include "veri/dialogs/ui/bem_dialog.h"
#include "veri/procedures/pcdlg_cbr_model.h"

class QLineEdit;

class C_PCDlg_cbr : public CDialogMitModell<CPCDlg1, C_PCDlg_cbrModel> {
  Q_OBJECT

 public:
  C_PCDlg_cbr(const PruefDialogAufruf& aufruf, QWidget* parent);
  ~C_PCDlg_cbr() override;

 protected:
  void OnInitDialog() override;
  void DataToControls() override;
  void DataFromControls() override;
  // The three readings, then the base's.
  void RememberTexts() override;

 private:
  void Recalculate();

  CRecentComboBox* lagerung_;       // 1039
  CRecentComboBox* eindringtiefe_;  // 1040
  CRecentComboBox* quellung_;       // 1041
  QLineEdit* cbrWert_;              // 8001
};
