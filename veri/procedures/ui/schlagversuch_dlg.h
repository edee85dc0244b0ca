#pragma once
// CSchlagversuchDlg (template 183): the impact test on chippings, three
// trials side by side. Per trial the masses for the impact test and for
// sieving with the loss, the residues on the five sieves and in the pan
// with their percentages and the passings, and the impact value; below the
// final value, the mean of the three. The logic is CSchlagversuchDlgModel.
#include "veri/dialogs/ui/pcber_dlg.h"

class CSchlagversuchDlg : public CPCBerDlg {
  Q_OBJECT

 public:
  CSchlagversuchDlg(CPCBerDlgModel& blatt, QWidget* parent);
};
