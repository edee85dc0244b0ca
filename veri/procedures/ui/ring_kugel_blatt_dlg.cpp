#include "veri/procedures/ui/ring_kugel_blatt_dlg.h"

#include "veri/procedures/ui/blatt_raster.h"

C_B_PCDlg_RingKugel::C_B_PCDlg_RingKugel(CPCBerDlgModel& blatt, QWidget* parent) : CPCBerDlg(blatt, 192, parent) {
  BlattRaster raster(this, blatt);
  raster.Kopf(0, 1, "Versuch 1");
  raster.Kopf(0, 2, "Versuch 2");
  raster.Kopf(0, 3, "Mittelwert");
  raster.Zeile(1, {"Mischung 0:100"}, {1147, 1145, 1146});
  // The increase of the softening point beside the mixture's mean.
  raster.Zeile(2, {"Mischung 37,5:62,5"}, {1410, 1411, 1412, 1043});
  raster.Abschliessen();
}

void C_B_PCDlg_RingKugel::OnInitDialog() {
  CPCBerDlg::OnInitDialog();
  setWindowTitle(QString::fromUtf8("Versteifende Eigenschaft von Füller"));
}
