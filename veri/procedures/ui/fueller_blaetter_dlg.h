#pragma once
// The views of the water-content, loss-on-ignition and void-content sheets of
// the standard result dialog (veri/procedures/fueller_blaetter.h):
// C_B_PCDlg_FuellerWassergehalt (template 193), C_B_PCDlg_Glueverlust (5041,
// titled "Berechnung Glühverlust") and C_B_PCDlg_Hohlraumgehalt (191, titled
// "Hohlraumgehalt"). The water-content form has no title of its own and
// takes the opener's.
#include "veri/dialogs/ui/pcber_dlg.h"

class C_B_PCDlg_FuellerWassergehalt : public CPCBerDlg {
  Q_OBJECT

 public:
  C_B_PCDlg_FuellerWassergehalt(CPCBerDlgModel& blatt, QWidget* parent);
};

class C_B_PCDlg_Glueverlust : public CPCBerDlg {
  Q_OBJECT

 public:
  C_B_PCDlg_Glueverlust(CPCBerDlgModel& blatt, QWidget* parent);

 protected:
  void OnInitDialog() override;
};

class C_B_PCDlg_Hohlraumgehalt : public CPCBerDlg {
  Q_OBJECT

 public:
  C_B_PCDlg_Hohlraumgehalt(CPCBerDlgModel& blatt, QWidget* parent);

 protected:
  void OnInitDialog() override;
};
