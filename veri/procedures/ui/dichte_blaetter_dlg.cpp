#include "veri/procedures/ui/dichte_blaetter_dlg.h"

#include "veri/procedures/ui/blatt_raster.h"

C_PC_B_Schuettdichte::C_PC_B_Schuettdichte(CPCBerDlgModel& blatt, QWidget* parent) : CPCBerDlg(blatt, 5033, parent) {
  BlattRaster raster(this, blatt);
  raster.Kopf(0, 0, "Masse des Gefässes\n[g]");
  raster.Kopf(0, 1, "Gefässvolumen\ncm³");
  raster.Kopf(0, 2, "Masse Gefäß+Probe\n[g]");
  raster.Kopf(0, 3, "Schüttdichte\n(Mg/m³)", 2);
  raster.Kopf(1, 3, "Einzelwerte");
  raster.Kopf(1, 4, "Mittelwert");
  raster.Zeile(2, {}, {1033, 1034, 1035, 1036, 1037});
  raster.Zeile(3, {}, {1039, 1040, 1038, 1041, 1042});
  raster.Zeile(4, {}, {1410, 1411, 1412, 1413, 1414});
  raster.Abschliessen();
}

C_PC_B_RohdichteFueller::C_PC_B_RohdichteFueller(CPCBerDlgModel& blatt, QWidget* parent)
    : CPCBerDlg(blatt, 5035, parent) {
  BlattRaster raster(this, blatt);
  raster.Kopf(0, 3, "I");
  raster.Kopf(0, 4, "II");
  raster.Kopf(0, 5, "III");
  raster.Zeile(1, {" 1  Pyknometer Nr.:", "", ""}, {1033, 1410, 1430});
  raster.Zeile(2, {" 2  Eichgewicht des Pyknometers", "m1", "[g]"}, {1034, 1411, 1431});
  raster.Zeile(3, {" 3  Gewicht des Pyknometer + Probe", "m2", "[g]"}, {1035, 1412, 1432});
  raster.Zeile(4, {" 4  Gewicht trockene Probe", "m2-m1", "[g]"}, {1036, 1413, 1433});
  raster.Zeile(5, {" 5  Gewicht Pyknometer + Wasser + Probe", "m3", "[g]"}, {1037, 1414, 1434});
  raster.Zeile(6, {" 6  Volumen des Pyknometers", "V", "[cm³]"}, {1039, 1415, 1435});
  raster.Zeile(7, {" 7  Gewicht des Lösungsmittels", "m3-m2", "[g]"}, {1040, 1416, 1436});
  raster.Zeile(8, {" 8  Volumen des Lösungsmittels", "(m3-m2)/0.997", "[cm³]"}, {1038, 1417, 1437});
  raster.Zeile(9, {" 9  Volumen der Probe", "", "[cm³]"}, {1041, 1418, 1438});
  raster.Zeile(10, {" 10 Rohdichte  der Probe Einzelwert", "", "[g/cm³]"}, {1042, 1419, 1439});
  // Only the middle edit of the mean row shows the mean.
  raster.Zeile(11, {" 11 Rohdichte  der Probe (Mittelwert)", "", ""}, {0, 1493, 0});
  raster.Abschliessen();
}

C_PC_B_Rohdichte_Standard::C_PC_B_Rohdichte_Standard(CPCBerDlgModel& blatt, QWidget* parent)
    : CPCBerDlg(blatt, 5038, parent) {
  BlattRaster raster(this, blatt);
  raster.Text(0, 0, " Bezeichnung:");
  raster.Kopf(0, 1, "Kürzel");
  raster.Kopf(0, 2, "Dimension");
  raster.Kopf(0, 3, "I");
  raster.Kopf(0, 4, "II");
  raster.Kopf(0, 5, "Mittelwert");
  raster.Zeile(1, {" Masse des Pyknometers", "M1", "[g]"}, {1033, 1040, 1454});
  raster.Zeile(2, {" Masse des Pyknometers und der Messprobe", "M2", "[g]"}, {1034, 1038, 1455});
  raster.Zeile(3, {" Masse d. Pykno. + Messprobe + Lösungsmittel", "M3", "[g]"}, {1035, 1041, 1456});
  raster.Zeile(4, {" Volumen des Pyknometers", "", "[cm³]"}, {1036, 1042, 1457});
  raster.Zeile(5, {" Dichte des Wassers", "", "[Mg/m³]"}, {1037, 1410, 1413});
  raster.Zeile(6, {" Rohdichte", "", "[Mg/m³]"}, {1039, 1411, 1412});
  raster.Abschliessen();
}
