#include "veri/procedures/ui/la_blatt_dlg.h"

#include <QGridLayout>
#include <QLabel>

#include "common/ui/dialog_helpers.h"
#include "veri/procedures/ui/blatt_raster.h"

C_B_PCDlg_LASplittSchotter::C_B_PCDlg_LASplittSchotter(CPCBerDlgModel& blatt, QWidget* parent)
    : CPCBerDlgMitModell(blatt, 189, parent) {
  BlattRaster raster(this, blatt);
  // Framed captions: the head row, the formula row (its captions change with
  // the criterion), then the edits; the designation field 1037 is not used.
  const char* const kopfIds[] = {"1008", "1006", "1145", "1146", "1147"};
  const char* const kopfTexte[] = {" Bezeichnung:", "Einwaage [g]", "> 1,6mm [g]", "", "Istwert"};
  const char* const formelIds[] = {"1009", "1007", "1148", "1150", "1149"};
  const int editIds[] = {1037, 1033, 1034, 1035, 1036};
  for (int spalte = 0; spalte < 5; ++spalte) {
    for (int zeile = 0; zeile < 2; ++zeile) {
      QLabel* label = MakeLabel(this, zeile == 0 ? kopfIds[spalte] : formelIds[spalte],
                                zeile == 0 ? kopfTexte[spalte] : (spalte == 0 ? " Formel:" : ""));
      label->setFrameShape(QFrame::Box);
      raster.Grid()->addWidget(label, zeile, spalte);
    }
    raster.Zelle(2, spalte, editIds[spalte]);
  }
  raster.Abschliessen();
}

void C_B_PCDlg_LASplittSchotter::OnInitDialog() {
  CPCBerDlg::OnInitDialog();
  const auto& blatt = Model();
  const auto texte = blatt.Beschriftungen();
  SetDlgItemTextIfChanged(this, "1006", texte.einwaage);
  SetDlgItemTextIfChanged(this, "1145", texte.rueckstand);
  SetDlgItemTextIfChanged(this, "1146", texte.einzelwert);
  SetDlgItemTextIfChanged(this, "1147", texte.istwert);
  SetDlgItemTextIfChanged(this, "1150", texte.formel);
  // Methylene blue has no R: not reachable, not even with Tab.
  EnableItem(this, "1034", !blatt.IsMethylenblau());
}
