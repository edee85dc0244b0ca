#include "veri/procedures/einwaage_rueckwaage_blatt.h"

#include <algorithm>

#include "common/numbers.h"

namespace {

constexpr int kMagnesiumsulfat = 39;  // a whole-number mean

}  // namespace

C_B_PCDlg_EinwaageRueckwaageModel::C_B_PCDlg_EinwaageRueckwaageModel(int pruefkriteriumId)
    : CPCBerDlgModel(BlattArt::EinwaageRueckwaage, pruefkriteriumId) {
  const int ids[kMaxZeilen][4] = {{1147, 1145, 1146, 1148}, {1410, 1411, 1412, 1413}, {1430, 1431, 1432, 1433}};
  for (size_t r = 0; r < zeilen.size(); ++r) {
    AddZelle(ids[r][0], zeilen[r].einwaage, true);
    AddZelle(ids[r][1], zeilen[r].rueckwaage, true);
    AddZelle(ids[r][2], zeilen[r].einzelwert, false);
    AddZelle(ids[r][3], zeilen[r].mittelwert, false);
  }
}

void C_B_PCDlg_EinwaageRueckwaageModel::ReadRecord(std::string_view berechnung) {
  zeilenAnzahl = std::clamp(zeilenAnzahl, 1, kMaxZeilen);
  for (int r = 0; r < zeilenAnzahl; ++r) {
    Zeile& zeile = zeilen[static_cast<size_t>(r)];
    zeile.einwaage = RecordFeld(berechnung, 0, 2 * r);
    zeile.rueckwaage = RecordFeld(berechnung, 0, 2 * r + 1);
  }
}

void C_B_PCDlg_EinwaageRueckwaageModel::Recalculate() {
  zeilenAnzahl = std::clamp(zeilenAnzahl, 1, kMaxZeilen);
  int gerechnet = 0;
  double summe = 0;
  for (int r = 0; r < zeilenAnzahl; ++r) {
    Zeile& zeile = zeilen[static_cast<size_t>(r)];
    zeile.einwaage = FormatNumber(zeile.einwaage, 1, 1.0);
    zeile.rueckwaage = FormatNumber(zeile.rueckwaage, 1, 1.0);
    zeile.einzelwert.clear();
    const double e = StringToDouble(zeile.einwaage);
    if (zeile.einwaage.empty() || zeile.rueckwaage.empty() || e <= 1e-4) continue;
    zeile.einzelwert = FormatDouble((e - StringToDouble(zeile.rueckwaage)) * (100 / e) + 1e-5, 1);
    summe += StringToDouble(zeile.einzelwert);
    ++gerechnet;
  }
  std::string mittelwert;
  if (gerechnet == zeilenAnzahl)
    mittelwert = FormatDouble(summe / zeilenAnzahl + 1e-5, pruefkriteriumId == kMagnesiumsulfat ? 0 : 1);
  for (Zeile& zeile : zeilen) zeile.mittelwert = mittelwert;
}

std::string C_B_PCDlg_EinwaageRueckwaageModel::BuildRecord() const {
  std::string record = "[";
  for (int r = 0; r < zeilenAnzahl; ++r) {
    const Zeile& zeile = zeilen[static_cast<size_t>(r)];
    record += zeile.einwaage + ";" + zeile.rueckwaage + ";";
  }
  return record + "]";
}
