#pragma once
// C_B_PCDlg_Kornform (template 203, "Kornform"): the masses of the poorly
// (1239) and the well (1241) shaped particles, their shares (1240, 1242) and
// sum (1243). Opened by "Berechnen" beside "Kornform" of the impact tests;
// it keeps its own title. The logic is C_B_PCDlg_KornformModel.
#include "veri/dialogs/ui/pcber_dlg.h"

class C_B_PCDlg_Kornform : public CPCBerDlg {
  Q_OBJECT

 public:
  C_B_PCDlg_Kornform(CPCBerDlgModel& blatt, QWidget* parent);
};
