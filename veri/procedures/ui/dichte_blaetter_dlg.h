#pragma once
// The views of the density sheets of the standard result dialog
// (veri/procedures/dichte_blaetter.h): bulk density C_PC_B_Schuettdichte
// (template 5033), particle density of filler or sand C_PC_B_RohdichteFueller
// (5035) and particle density C_PC_B_Rohdichte_Standard (5038). They take
// the opener's title.
#include "veri/dialogs/ui/pcber_dlg.h"

class C_PC_B_Schuettdichte : public CPCBerDlg {
  Q_OBJECT

 public:
  C_PC_B_Schuettdichte(CPCBerDlgModel& blatt, QWidget* parent);
};

class C_PC_B_RohdichteFueller : public CPCBerDlg {
  Q_OBJECT

 public:
  C_PC_B_RohdichteFueller(CPCBerDlgModel& blatt, QWidget* parent);
};

class C_PC_B_Rohdichte_Standard : public CPCBerDlg {
  Q_OBJECT

 public:
  C_PC_B_Rohdichte_Standard(CPCBerDlgModel& blatt, QWidget* parent);
};
