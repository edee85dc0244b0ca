#pragma once
// C_B_PCDlg_LASplittSchotter (template 189): the Los Angeles and
// methylene-blue sheet, one row of E (1033) and R (1034) with the single
// value (1035) and the actual value (1036). For methylene blue the captions
// change and R is disabled. The logic is C_B_PCDlg_LASplittSchotterModel.
#include "veri/dialogs/ui/pcber_dlg.h"
#include "veri/procedures/la_blatt.h"

class C_B_PCDlg_LASplittSchotter : public CPCBerDlgMitModell<C_B_PCDlg_LASplittSchotterModel> {
  Q_OBJECT

 public:
  C_B_PCDlg_LASplittSchotter(CPCBerDlgModel& blatt, QWidget* parent);

 protected:
  void OnInitDialog() override;
};
