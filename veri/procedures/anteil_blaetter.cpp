#include "veri/procedures/anteil_blaetter.h"

#include "common/numbers.h"
#include "common/record_string.h"

// --- Coarse organic impurities ------------------------------------------------------

C_B_PCDlg_GrobeOrgVerunrModel::C_B_PCDlg_GrobeOrgVerunrModel(int pruefkriteriumId)
    : CPCBerDlgModel(BlattArt::GrobeOrgVerunr, pruefkriteriumId) {
  AddZelle(1147, einwaage, true);
  AddZelle(1145, bestandteile, true);
  AddZelle(1146, einzelwert, false);
  AddZelle(1148, istwert, false);
}

void C_B_PCDlg_GrobeOrgVerunrModel::ReadRecord(std::string_view berechnung) {
  einwaage = GetField(berechnung, ';', 0);
  bestandteile = GetField(berechnung, ';', 1);
}

void C_B_PCDlg_GrobeOrgVerunrModel::Recalculate() {
  const double e = RoundInputValue(einwaage, 1);
  const double b = RoundInputValue(bestandteile, 2);
  einzelwert.clear();
  istwert.clear();
  if (einwaage.empty() || bestandteile.empty() || e == 0) return;
  const double anteil = 100 * b / e;
  einzelwert = FormatDouble(anteil, 3);
  istwert = FormatDouble(anteil, 2);
}

std::string C_B_PCDlg_GrobeOrgVerunrModel::BuildRecord() const {
  return einwaage + ";" + bestandteile + ";" + einzelwert + ";" + istwert + ";";
}

// --- Shell content ---------------------------------------------------------------------

C_B_PCDlg_MuschelgehaltModel::C_B_PCDlg_MuschelgehaltModel()
    : CPCBerDlgModel(BlattArt::Muschelgehalt, kPruefkriteriumId) {
  AddZelle(1147, gesamt, true);
  AddZelle(1145, muscheln, true);
  AddZelle(1146, einzelwert, false);
}

void C_B_PCDlg_MuschelgehaltModel::ReadRecord(std::string_view berechnung) {
  gesamt = GetField(berechnung, ';', 0);
  muscheln = GetField(berechnung, ';', 1);
}

void C_B_PCDlg_MuschelgehaltModel::Recalculate() {
  const double m1 = RoundInputValue(gesamt, 0);
  const double m2 = RoundInputValue(muscheln, 0);
  einzelwert.clear();
  if (gesamt.empty() || muscheln.empty() || m1 == 0) return;
  einzelwert = FormatDouble(100 * m2 / m1, 0);
}

std::string C_B_PCDlg_MuschelgehaltModel::BuildRecord() const {
  return gesamt + ";" + muscheln + ";" + einzelwert + ";";
}

BlattAufruf RunMuschelgehaltBlatt(std::string& berechnung, std::string& wert, const std::string& titel,
                                  const BlattStarter& starten) {
  C_B_PCDlg_MuschelgehaltModel blatt;
  blatt.titel = titel;
  if (!RunBerechnungsblatt(blatt, berechnung, starten)) return BlattAufruf::Abgebrochen;
  if (!blatt.einzelwert.empty()) wert = blatt.einzelwert;
  return BlattAufruf::Bestaetigt;
}
