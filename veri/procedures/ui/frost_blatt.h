#pragma once
// C_B_PCDlg_FrostBerech2 (template 5026, "Absplitterung durch Frost"): the
// weighings of three frost samples and the mass losses below 4,0 mm and
// below 0,71 mm computed from them, with their means. The logic is
// C_B_PCDlg_FrostBerech2Model (veri/procedures/frost_blatt.h).
#include "veri/dialogs/ui/pcber_dlg.h"

class C_B_PCDlg_FrostBerech2 : public CPCBerDlg {
  Q_OBJECT

 public:
  C_B_PCDlg_FrostBerech2(CPCBerDlgModel& blatt, QWidget* parent);
  ~C_B_PCDlg_FrostBerech2() override;
};
