#pragma once
// The views of the one-line share sheets (veri/procedures/anteil_blaetter.h):
// coarse organic impurities C_B_PCDlg_GrobeOrgVerunr (template 5030) of the
// standard result dialog and shell content C_B_PCDlg_Muschelgehalt (5037)
// of the geometric shell-content dialog. Both take the opener's title.
#include "veri/dialogs/ui/pcber_dlg.h"

class C_B_PCDlg_GrobeOrgVerunr : public CPCBerDlg {
  Q_OBJECT

 public:
  C_B_PCDlg_GrobeOrgVerunr(CPCBerDlgModel& blatt, QWidget* parent);
};

class C_B_PCDlg_Muschelgehalt : public CPCBerDlg {
  Q_OBJECT

 public:
  C_B_PCDlg_Muschelgehalt(CPCBerDlgModel& blatt, QWidget* parent);
};
