#include "veri/procedures/kornform_blatt.h"

#include "common/numbers.h"
#include "common/record_string.h"

C_B_PCDlg_KornformModel::C_B_PCDlg_KornformModel(int pruefkriteriumId)
    : CPCBerDlgModel(BlattArt::Kornform, pruefkriteriumId) {
  titel = "Kornform";
  AddZelle(1239, schlechtG, true);
  AddZelle(1240, schlechtProzent, false);
  AddZelle(1241, gutG, true);
  AddZelle(1242, gutProzent, false);
  AddZelle(1243, summeG, false);
}

void C_B_PCDlg_KornformModel::ReadRecord(std::string_view berechnung) {
  schlechtG = RecordFeld(berechnung, 0, 0);
  gutG = RecordFeld(berechnung, 0, 1);
}

void C_B_PCDlg_KornformModel::Recalculate() {
  schlechtProzent.clear();
  gutProzent.clear();
  summeG.clear();
  schlechtG = FormatNumber(schlechtG, 1, 1.0);
  gutG = FormatNumber(gutG, 1, 1.0);
  if (schlechtG.empty() || gutG.empty()) return;
  const double schlecht = StringToDouble(schlechtG);
  const double summe = schlecht + StringToDouble(gutG);
  summeG = FormatDouble(summe, 1);
  if (summe <= 1e-6) return;
  schlechtProzent = FormatDouble((100 / summe) * schlecht, 0);
  // The good share is what the rounded poor share leaves of 100.
  gutProzent = FormatDouble(100 - TextToInt(schlechtProzent), 0);
}

std::string C_B_PCDlg_KornformModel::BuildRecord() const {
  return "[" + schlechtG + ";" + gutG + "]";
}
