#pragma once
// The view of the ring-and-ball sheet C_B_PCDlg_RingKugel (template 192,
// titled "Versteifende Eigenschaft von Füller") of the standard result
// dialog (veri/procedures/ring_kugel_blatt.h).
#include "veri/dialogs/ui/pcber_dlg.h"

class C_B_PCDlg_RingKugel : public CPCBerDlg {
  Q_OBJECT

 public:
  C_B_PCDlg_RingKugel(CPCBerDlgModel& blatt, QWidget* parent);

 protected:
  void OnInitDialog() override;
};
