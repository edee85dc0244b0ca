#include "veri/procedures/ui/anteil_blaetter_dlg.h"

#include "veri/procedures/ui/blatt_raster.h"

C_B_PCDlg_GrobeOrgVerunr::C_B_PCDlg_GrobeOrgVerunr(CPCBerDlgModel& blatt, QWidget* parent)
    : CPCBerDlg(blatt, 5030, parent) {
  BlattRaster raster(this, blatt);
  raster.Kopf(0, 0, "Einwaage\n[g]");
  raster.Kopf(0, 1, "grobe org. Bestandteile\n[g]");
  raster.Kopf(0, 2, "Einzelwerte\n[M-%]");
  raster.Kopf(0, 3, "Istwert\n[M-%]");
  raster.Zeile(1, {}, {1147, 1145, 1146, 1148});
  raster.Abschliessen();
}

C_B_PCDlg_Muschelgehalt::C_B_PCDlg_Muschelgehalt(CPCBerDlgModel& blatt, QWidget* parent)
    : CPCBerDlg(blatt, 5037, parent) {
  BlattRaster raster(this, blatt);
  raster.Kopf(0, 0, "Gesamteinwaage\nM1\n[g]");
  raster.Kopf(0, 1, "Anteil an Muschelschalen\nM2\n[g]");
  raster.Kopf(0, 2, "Einzelwert\n\n[M-%]");
  raster.Zeile(1, {}, {1147, 1145, 1146});
  raster.Abschliessen();
}
