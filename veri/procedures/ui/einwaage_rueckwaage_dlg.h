#pragma once
// C_B_PCDlg_EinwaageRueckwaage (template 208): the weighing and
// back-weighing sheet, up to three rows of the mass before and after the test
// with the single value of each row and the mean in the last shown row. The
// opener chooses the rows and may give a title and a description (1623). The
// logic is C_B_PCDlg_EinwaageRueckwaageModel.
#include "veri/dialogs/ui/pcber_dlg.h"
#include "veri/procedures/einwaage_rueckwaage_blatt.h"

class C_B_PCDlg_EinwaageRueckwaage : public CPCBerDlgMitModell<C_B_PCDlg_EinwaageRueckwaageModel> {
  Q_OBJECT

 public:
  C_B_PCDlg_EinwaageRueckwaage(CPCBerDlgModel& blatt, QWidget* parent);

 protected:
  // The rows the opener chose, the mean in the last of them.
  void OnInitDialog() override;
};
