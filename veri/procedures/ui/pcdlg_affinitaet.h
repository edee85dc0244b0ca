#pragma once
// C_PCDlg_affinitaet (template 171): the affinity between coarse aggregate
// and bitumen, criterion 51. The bitumen grade (1042) and additive (1043)
// from remembered lists, the covered share after 6, 12, 24, 36 and 72 hours
// (1033-1036, 1039); leaving a share evaluates. The logic is
// C_PCDlg_affinitaetModel.
#include <array>

#include "veri/dialogs/ui/bem_dialog.h"
#include "veri/procedures/pcdlg_affinitaet_model.h"

class QLineEdit;

class C_PCDlg_affinitaet : public CDialogMitModell<CPCDlg1, C_PCDlg_affinitaetModel> {
  Q_OBJECT

 public:
  C_PCDlg_affinitaet(const PruefDialogAufruf& aufruf, QWidget* parent);
  ~C_PCDlg_affinitaet() override;

 protected:
  void OnInitDialog() override;
  void DataToControls() override;
  void DataFromControls() override;
  // Bitumen grade and additive, then the base's.
  void RememberTexts() override;

 private:
  void Recalculate();

  CRecentComboBox* bitumensorte_;      // 1042
  CRecentComboBox* additiv_;           // 1043
  std::array<QLineEdit*, 5> flaeche_;  // 1033, 1034, 1035, 1036, 1039
};
