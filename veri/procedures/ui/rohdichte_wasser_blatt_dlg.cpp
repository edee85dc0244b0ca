#include "veri/procedures/ui/rohdichte_wasser_blatt_dlg.h"

#include <QGridLayout>

#include "veri/procedures/ui/blatt_raster.h"

namespace {

// One row of the tables: label, unit, the cells of specimens I to IV.
struct Zeile {
  const char* text;
  const char* einheit;
  int ids[4];
};

// The water-absorption table above the density table, in the frame
// "Berechnung:", and OK and "Abbrechen".
void BuildBlatt(CPCBerDlg* dialog, CPCBerDlgModel& blatt, const Zeile* dichteZeilen, int dichteAnzahl) {
  static const Zeile kWasser[] = {
      {"Masse Proben trocken", "[g]", {1411, 1412, 1413, 1414}},
      {"Masse Proben feucht", "[g]", {1431, 1432, 1433, 1434}},
      {"Wasseraufnahme", "[M.-%]", {1451, 1452, 1453, 1454}},
  };
  BlattRaster raster(dialog, blatt);
  int zeile = 0;
  auto tabelle = [&](const char* kopf, const Zeile* zeilen, int anzahl) {
    raster.Text(zeile, 0, kopf);
    raster.Kopf(zeile, 1, "Dim.");
    int spalte = 2;
    for (const char* probe : {"I", "II", "III", "IV"}) raster.Kopf(zeile, spalte++, probe);
    ++zeile;
    for (int i = 0; i < anzahl; ++i, ++zeile) {
      const Zeile& z = zeilen[i];
      raster.Zeile(zeile, {z.text, z.einheit}, {z.ids[0], z.ids[1], z.ids[2], z.ids[3]});
    }
  };
  tabelle(" Wasseraufnahme", kWasser, 3);
  raster.Grid()->setRowMinimumHeight(zeile++, dialog->fontMetrics().height());
  tabelle(" Bestimmung der Rohdichte", dichteZeilen, dichteAnzahl);
  raster.Abschliessen();
}

const Zeile kErgebnisse[] = {
    {"Rohdichte ofentrockener Basis rd", "[Mg/m³]", {1477, 1478, 1479, 1490}},
    {"Scheinbare Rohdichte a", "[Mg/m³]", {1491, 1492, 1493, 1494}},
    {"Rohdichte auf wassergesättigter und ober-\nflächentrockener Basis ssd", "[Mg/m³]", {1495, 1496, 1497, 1498}},
};

}  // namespace

CPcDlg_B_3RohWasser::CPcDlg_B_3RohWasser(CPCBerDlgModel& blatt, QWidget* parent) : CPCBerDlg(blatt, 5028, parent) {
  static const Zeile kDichte[] = {
      {"Pyknometer Nr.:", "", {1415, 1416, 1417, 1418}},
      {"Eichgewicht des Pyknometers", "[g]", {1435, 1436, 1437, 1438}},
      {"Gewicht des Pyknometer + Probe", "[g]", {1499, 1483, 1484, 1485}},
      {"Gewicht trockene Probe", "[g]", {1455, 1456, 1457, 1458}},
      {"Gewicht Pyknometer + Wasser:", "[g]", {1419, 1430, 1439, 1450}},
      {"Gewicht Pyknometer + Wasser + Probe:", "[g]", {1459, 1470, 1471, 1472}},
      {"Gewicht feuchte, oberflächentrockene Probe", "[g]", {1473, 1474, 1475, 1476}},
      kErgebnisse[0],
      kErgebnisse[1],
      kErgebnisse[2],
  };
  BuildBlatt(this, blatt, kDichte, 10);
}

CPcDlg_B_3RohWassKorb::CPcDlg_B_3RohWassKorb(CPCBerDlgModel& blatt, QWidget* parent) : CPCBerDlg(blatt, 5032, parent) {
  static const Zeile kDichte[] = {
      {"Gewicht trockene Probe", "[g]", {1419, 1430, 1439, 1450}},
      {"Gewicht unter Wasser (Volumen)", "[g]", {1459, 1470, 1471, 1472}},
      {"Gewicht feuchte, oberflächentrockene Probe", "[g]", {1473, 1474, 1475, 1476}},
      kErgebnisse[0],
      kErgebnisse[1],
      kErgebnisse[2],
  };
  BuildBlatt(this, blatt, kDichte, 6);
}
