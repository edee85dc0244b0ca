#pragma once
// The views of the particle-density and water-absorption sheets of four
// specimens (veri/procedures/rohdichte_wasser_blatt.h): the pycnometer sheet
// CPcDlg_B_3RohWasser (template 5028) and the wire-basket sheet
// CPcDlg_B_3RohWassKorb (5032), which shows no pycnometer cells. Both take
// the opener's title.
#include "veri/dialogs/ui/pcber_dlg.h"

class CPcDlg_B_3RohWasser : public CPCBerDlg {
  Q_OBJECT

 public:
  CPcDlg_B_3RohWasser(CPCBerDlgModel& blatt, QWidget* parent);
};

class CPcDlg_B_3RohWassKorb : public CPCBerDlg {
  Q_OBJECT

 public:
  CPcDlg_B_3RohWassKorb(CPCBerDlgModel& blatt, QWidget* parent);
};
