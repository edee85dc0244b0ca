#include "veri/procedures/ui/kornform_dlg.h"

#include "veri/procedures/ui/blatt_raster.h"

C_B_PCDlg_Kornform::C_B_PCDlg_Kornform(CPCBerDlgModel& blatt, QWidget* parent) : CPCBerDlg(blatt, 203, parent) {
  BlattRaster raster(this, blatt);
  // "schlecht" and "gut" over [g] and [%], "Summe" over [g].
  raster.Kopf(0, 0, "schlecht", 2);
  raster.Kopf(0, 2, "gut", 2);
  raster.Kopf(0, 4, "Summe");
  const char* const einheiten[] = {"[g]", "[%]", "[g]", "[%]", "[g]"};
  const int ids[] = {1239, 1240, 1241, 1242, 1243};
  for (int s = 0; s < 5; ++s) {
    raster.Kopf(1, s, einheiten[s]);
    raster.Zelle(2, s, ids[s]);
  }
  raster.Abschliessen("Anteil an geformten Korn");
}
