#pragma once
// C_PCDlg_StabiIndexfueller (template 5027): the filler stabilising index of
// criterion 77. A table of the softening points of the bitumen and of three
// filler-bitumen mixtures (1430-1433) with the increases (1451-1453); below
// it the increase at 65:35 (1039) and the index (1040). Leaving a softening
// point recalculates. The logic is C_PCDlg_StabiIndexfuellerModel.
#include <array>

#include "veri/dialogs/ui/bem_dialog.h"
#include "veri/procedures/pcdlg_stabiindex_fueller_model.h"

class QLineEdit;

class C_PCDlg_StabiIndexfueller : public CDialogMitModell<CPCDlg1, C_PCDlg_StabiIndexfuellerModel> {
  Q_OBJECT

 public:
  C_PCDlg_StabiIndexfueller(const PruefDialogAufruf& aufruf, QWidget* parent);
  ~C_PCDlg_StabiIndexfueller() override;

 protected:
  void OnInitDialog() override;
  void DataToControls() override;
  void DataFromControls() override;

 private:
  void Recalculate();

  std::array<QLineEdit*, 4> erweichungspunkte_;  // 1430-1433
  std::array<QLineEdit*, 3> erhoehungen_;        // 1451-1453
  QLineEdit* erhoehung65_;                       // 1039
  QLineEdit* stabiIndex_;                        // 1040
};
