#include "veri/procedures/la_blatt.h"

#include "common/numbers.h"
#include "common/text_literal.h"

namespace {

constexpr int kMethylenblau = 2;  // E / 20

}  // namespace

C_B_PCDlg_LASplittSchotterModel::C_B_PCDlg_LASplittSchotterModel(int pruefkriteriumId)
    : CPCBerDlgModel(BlattArt::LASplittSchotter, pruefkriteriumId) {
  AddZelle(1033, einwaage, true);
  AddZelle(1034, rueckstand, !IsMethylenblau());
  AddZelle(1035, einzelwert, false);
  AddZelle(1036, istwert, false);
}

bool C_B_PCDlg_LASplittSchotterModel::IsMethylenblau() const {
  return pruefkriteriumId == kMethylenblau || pruefkriteriumId == 73 || pruefkriteriumId == 93;
}

C_B_PCDlg_LASplittSchotterModel::Beschriftung C_B_PCDlg_LASplittSchotterModel::Beschriftungen() const {
  if (!IsMethylenblau()) return {"Einwaage [g]", "> 1,6mm [g]", "", "Istwert", ""};
  return {"Eingabewert E [g]", "", "Einzelwert  [g/kg]", "", pruefkriteriumId == kMethylenblau ? "E/20" : "E/3"};
}

void C_B_PCDlg_LASplittSchotterModel::ReadRecord(std::string_view berechnung) {
  einwaage = RecordFeld(berechnung, 0, 0);
  rueckstand = RecordFeld(berechnung, 0, 1);
}

void C_B_PCDlg_LASplittSchotterModel::Recalculate() {
  einwaage = FormatNumber(einwaage, 1, 1.0);
  rueckstand = FormatNumber(rueckstand, 1, 1.0);
  einzelwert.clear();
  istwert.clear();
  if (IsMethylenblau()) {
    const double e = RoundInputValue(einwaage, 0);
    if (e > 0) einzelwert = FormatDouble(e / (pruefkriteriumId == kMethylenblau ? 20 : 3), 1);
    return;
  }
  const double e = StringToDouble(einwaage);
  if (einwaage.empty() || rueckstand.empty() || e <= 1e-4) return;
  const double la = (e - StringToDouble(rueckstand)) * (100 / e) + 1e-5;
  einzelwert = FormatDouble(la, 1);
  istwert = FormatDouble(la, 0);
}

std::string C_B_PCDlg_LASplittSchotterModel::BuildRecord() const {
  return "[" + einwaage + ";" + rueckstand + "]";
}
