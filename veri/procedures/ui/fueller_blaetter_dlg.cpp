#include "veri/procedures/ui/fueller_blaetter_dlg.h"

#include "veri/procedures/ui/blatt_raster.h"

C_B_PCDlg_FuellerWassergehalt::C_B_PCDlg_FuellerWassergehalt(CPCBerDlgModel& blatt, QWidget* parent)
    : CPCBerDlg(blatt, 193, parent) {
  BlattRaster raster(this, blatt);
  raster.Zeile(0, {"Masse feucht mit Schale [g]:"}, {1112});
  raster.Zeile(1, {"Masse trocken mit Schale [g]:"}, {1007});
  raster.Zeile(2, {"Masse Schale [g]:"}, {1019});
  raster.Zeile(3, {"Masse feucht [g]:"}, {1036});
  raster.Zeile(4, {"Masse trocken [g]:"}, {1037});
  raster.Zeile(5, {"Wassergehalt [M.-%]:"}, {1008});
  raster.Abschliessen();
}

C_B_PCDlg_Glueverlust::C_B_PCDlg_Glueverlust(CPCBerDlgModel& blatt, QWidget* parent) : CPCBerDlg(blatt, 5041, parent) {
  BlattRaster raster(this, blatt);
  raster.SetAusrichtung(Qt::AlignRight);
  auto zeile = [&raster](int z, const char* text, int id, const char* einheit) {
    raster.Text(z, 0, text);
    raster.Zelle(z, 1, id);
    raster.Text(z, 2, einheit);
  };
  zeile(0, "Masse Behälter", 1147, "mg");
  zeile(1, "Versuch Masse vor Glühen", 1410, "mg");
  zeile(2, "Masse nach Glühen", 1430, "mg");
  zeile(3, "Glühverlust", 1450, "M.-%");
  raster.Abschliessen(nullptr);
}

void C_B_PCDlg_Glueverlust::OnInitDialog() {
  CPCBerDlg::OnInitDialog();
  setWindowTitle(QString::fromUtf8("Berechnung Glühverlust"));
}

C_B_PCDlg_Hohlraumgehalt::C_B_PCDlg_Hohlraumgehalt(CPCBerDlgModel& blatt, QWidget* parent)
    : CPCBerDlg(blatt, 191, parent) {
  BlattRaster raster(this, blatt);
  raster.Kopf(0, 1, "Versuch 1");
  raster.Kopf(0, 2, "Versuch 2");
  raster.Kopf(0, 3, "Versuch 3");
  raster.Kopf(0, 4, "Mittelwert");
  raster.Zeile(1, {"Höhe [mm]"}, {1147, 1145, 1146});
  raster.Zeile(2, {"Gewicht [g]"}, {1410, 1411, 1412});
  // One density for all trials: trials 2 and 3 show that of trial 1.
  raster.Zeile(3, {"Rohdichte [Mg/m³]"}, {1430, 1431, 1432});
  raster.Zeile(4, {"Hohlraumgehalt (V.-%)"}, {1450, 1451, 1452, 1043});
  raster.Abschliessen();
}

void C_B_PCDlg_Hohlraumgehalt::OnInitDialog() {
  CPCBerDlg::OnInitDialog();
  setWindowTitle(QStringLiteral("Hohlraumgehalt"));
}
