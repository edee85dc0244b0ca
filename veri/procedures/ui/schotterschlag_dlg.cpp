#include "veri/procedures/ui/schotterschlag_dlg.h"

#include <QLineEdit>
#include <string>

#include "veri/procedures/ui/blatt_raster.h"

C_B_PCDlg_Schotterschlag::C_B_PCDlg_Schotterschlag(CPCBerDlgModel& blatt, QWidget* parent)
    : CPCBerDlg(blatt, 190, parent) {
  BlattRaster raster(this, blatt);
  const char* const spalten[] = {"Einwaage", "Kornform > 3:1", "> 8 mm", "SD"};
  for (int s = 0; s < 4; ++s) raster.Kopf(0, s + 1, spalten[s]);
  raster.Zeile(1, {"Versuch 1"}, {1147, 1145, 1146, 1148});
  raster.Zeile(2, {"Versuch 2"}, {1410, 1411, 1412, 1413});
  raster.Zeile(3, {"Versuch 3"}, {1430, 1431, 1432, 1433});
  // The sums of E and K, a cell of the form no computation fills, the mean SD.
  raster.Zeile(4, {""}, {1450, 1451, 1452, 1453});
  raster.Zeile(5, {"Kornform:"}, {1165});
  raster.Abschliessen();
  findChild<QLineEdit*>("1452")->hide();
}
