#include "veri/procedures/ui/wasser_blaetter_dlg.h"

#include <initializer_list>

#include "veri/procedures/ui/blatt_raster.h"

namespace {

// The heads of the tables: designation, symbol, unit, then the value columns.
void Koepfe(BlattRaster& raster, std::initializer_list<const char*> spalten) {
  raster.Text(0, 0, " Bezeichnung:");
  raster.Kopf(0, 1, "Kürzel");
  raster.Kopf(0, 2, "Dimension");
  int spalte = 3;
  for (const char* kopf : spalten) raster.Kopf(0, spalte++, kopf);
}

}  // namespace

C_PC_B_Wasseraufn_Verwitterung::C_PC_B_Wasseraufn_Verwitterung(CPCBerDlgModel& blatt, QWidget* parent)
    : CPCBerDlg(blatt, 5040, parent) {
  BlattRaster raster(this, blatt);
  Koepfe(raster, {"I", "II", "III", "IV", "Mittelwert"});
  raster.Zeile(1, {" Masse trocken", "M", "[g]"}, {1033, 1040, 1410, 1416, 1430});
  raster.Zeile(2, {" Masse feucht", "M1", "[g]"}, {1034, 1038, 1411, 1417, 1431});
  raster.Zeile(3, {" Wasseraufnahme", "", "[g]"}, {1035, 1041, 1412, 1418, 1432});
  raster.Zeile(4, {" Wasseraufnahme", "", "[%]"}, {1036, 1042, 1413, 1419, 1433});
  raster.Abschliessen();
}

C_PC_B_Fueller_Wasserloes::C_PC_B_Fueller_Wasserloes(CPCBerDlgModel& blatt, QWidget* parent)
    : CPCBerDlg(blatt, 5034, parent) {
  BlattRaster raster(this, blatt);
  Koepfe(raster, {"I", "II"});
  raster.Zeile(1, {" Filter+Glas (leer)", "M", "[g]"}, {1033, 1039});
  raster.Zeile(2, {" Füller-Einwaage", "M1", "[g]"}, {1034, 1040});
  raster.Zeile(3, {" Filter+Glas nach Eindampfen", "M2", "[g]"}, {1035, 1038});
  raster.Zeile(4, {" Rückwaage", "", "[g]"}, {1036, 1041});
  raster.Zeile(5, {" Wasserlöslichkeit", "", "[M.-%]"}, {1037, 1042});
  // The mean of both portions, in column II.
  raster.Zeile(6, {"", "", "[M.-%]"}, {1454, 1044});
  raster.Abschliessen();
}

C_PC_B_Wasserempf_Fueller::C_PC_B_Wasserempf_Fueller(CPCBerDlgModel& blatt, QWidget* parent)
    : CPCBerDlg(blatt, 5036, parent) {
  BlattRaster raster(this, blatt);
  Koepfe(raster, {});
  raster.Zeile(1, {" Masse der Messprobe", "M", "[g]"}, {1033});
  raster.Zeile(2, {" Masse des Filterpapiers", "M1", "[g]"}, {1034});
  raster.Zeile(3, {" Masse von Filterpapier und Füller", "M2", "[g]"}, {1035});
  raster.Zeile(4, {" Wasserempfindlichkeit", "Ws", "[M.-%]"}, {1036});
  raster.Zeile(5, {" Wasserempfindlichkeit aufgerundet", "", ""}, {1037});
  raster.Zeile(6, {"", "", ""}, {1454});
  raster.Abschliessen();
}

C_PC_B_Verschleiss::C_PC_B_Verschleiss(CPCBerDlgModel& blatt, QWidget* parent) : CPCBerDlg(blatt, 5039, parent) {
  BlattRaster raster(this, blatt);
  Koepfe(raster, {"I", "II", "Mittelwert"});
  raster.Zeile(1, {" Masse der Einwaage", "M", "[g]"}, {1033, 1040, 1042});
  raster.Zeile(2, {" Masse nach Versuch", "M1", "[g]"}, {1034, 1038, 1410});
  raster.Zeile(3, {" Einzelwerte", "", "[M.-%]"}, {1035, 1041, 1411});
  raster.Abschliessen();
}
