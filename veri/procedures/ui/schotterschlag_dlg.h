#pragma once
// C_B_PCDlg_Schotterschlag (template 190): the ballast impact sheet, three
// trials of the test portion, its mass with a shape ratio above 3:1 and the
// mass above 8 mm, with SD per trial, the sums, the mean SD and the share of
// poorly shaped particles ("Kornform:", 1165). The logic is
// C_B_PCDlg_SchotterschlagModel.
#include "veri/dialogs/ui/pcber_dlg.h"

class C_B_PCDlg_Schotterschlag : public CPCBerDlg {
  Q_OBJECT

 public:
  C_B_PCDlg_Schotterschlag(CPCBerDlgModel& blatt, QWidget* parent);
};
