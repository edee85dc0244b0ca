#pragma once
// C_PCDlg_B_Schuettelabrieb (template 5029): the calculation sheet of one
// series of the shaking-abrasion test. Fourteen rows of three specimens and
// a mean, in four sections, with their symbols and units, and the particle
// densities and the bitumen mass below. The logic is
// C_PCDlg_B_SchuettelabriebModel; the base binds the cells.
#include "veri/dialogs/ui/pcber_dlg.h"

class C_PCDlg_B_Schuettelabrieb : public CPCBerDlg {
  Q_OBJECT

 public:
  C_PCDlg_B_Schuettelabrieb(CPCBerDlgModel& blatt, QWidget* parent);
  ~C_PCDlg_B_Schuettelabrieb() override;
};
