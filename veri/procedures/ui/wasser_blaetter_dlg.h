#pragma once
// The views of the water-absorption, water-solubility, water-sensitivity and
// wear sheets of the standard result dialog (veri/procedures/wasser_blaetter.h):
// C_PC_B_Wasseraufn_Verwitterung (template 5040), C_PC_B_Fueller_Wasserloes
// (5034), C_PC_B_Wasserempf_Fueller (5036) and C_PC_B_Verschleiss (5039).
// They take the opener's title.
#include "veri/dialogs/ui/pcber_dlg.h"

class C_PC_B_Wasseraufn_Verwitterung : public CPCBerDlg {
  Q_OBJECT

 public:
  C_PC_B_Wasseraufn_Verwitterung(CPCBerDlgModel& blatt, QWidget* parent);
};

class C_PC_B_Fueller_Wasserloes : public CPCBerDlg {
  Q_OBJECT

 public:
  C_PC_B_Fueller_Wasserloes(CPCBerDlgModel& blatt, QWidget* parent);
};

class C_PC_B_Wasserempf_Fueller : public CPCBerDlg {
  Q_OBJECT

 public:
  C_PC_B_Wasserempf_Fueller(CPCBerDlgModel& blatt, QWidget* parent);
};

class C_PC_B_Verschleiss : public CPCBerDlg {
  Q_OBJECT

 public:
  C_PC_B_Verschleiss(CPCBerDlgModel& blatt, QWidget* parent);
};
