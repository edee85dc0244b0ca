#pragma once
// C_B_PCDlg_Polieren (template 5031): the polished-stone value sheet. Two
// framed sections of four rows, the control stone and the test stone, each
// row with its text columns, three pendulum readings and the computed means;
// below them the PSV and the four single values with their mean. The logic
// is C_B_PCDlg_PolierenModel.
#include "veri/dialogs/ui/pcber_dlg.h"

class C_B_PCDlg_Polieren : public CPCBerDlg {
  Q_OBJECT

 public:
  C_B_PCDlg_Polieren(CPCBerDlgModel& blatt, QWidget* parent);
};
