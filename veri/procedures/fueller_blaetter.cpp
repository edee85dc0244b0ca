#include "veri/procedures/fueller_blaetter.h"

#include "common/numbers.h"

// --- Water content -------------------------------------------------------------------

C_B_PCDlg_FuellerWassergehaltModel::C_B_PCDlg_FuellerWassergehaltModel(int pruefkriteriumId)
    : CPCBerDlgModel(BlattArt::FuellerWassergehalt, pruefkriteriumId) {
  AddZelle(1112, feuchtMitSchale, true);
  AddZelle(1007, trockenMitSchale, true);
  AddZelle(1019, schale, true);
  AddZelle(1036, feucht, false);
  AddZelle(1037, trocken, false);
  AddZelle(1008, wassergehalt, false);
}

void C_B_PCDlg_FuellerWassergehaltModel::ReadRecord(std::string_view berechnung) {
  feuchtMitSchale = RecordFeld(berechnung, 0, 0);
  trockenMitSchale = RecordFeld(berechnung, 0, 1);
  schale = RecordFeld(berechnung, 0, 2);
}

void C_B_PCDlg_FuellerWassergehaltModel::Recalculate() {
  feucht.clear();
  trocken.clear();
  wassergehalt.clear();
  feuchtMitSchale = FormatNumber(feuchtMitSchale, 1, 1.0);
  trockenMitSchale = FormatNumber(trockenMitSchale, 1, 1.0);
  schale = FormatNumber(schale, 1, 1.0);
  if (schale.empty()) return;
  const double s = StringToDouble(schale);
  if (!feuchtMitSchale.empty()) feucht = FormatDouble(StringToDouble(feuchtMitSchale) - s, 1);
  if (!trockenMitSchale.empty()) trocken = FormatDouble(StringToDouble(trockenMitSchale) - s, 1);
  const double t = StringToDouble(trocken);
  if (feucht.empty() || trocken.empty() || t <= 0.0001) return;
  wassergehalt = FormatDouble(100 * (StringToDouble(feucht) - t) / t, 1);
}

std::string C_B_PCDlg_FuellerWassergehaltModel::BuildRecord() const {
  return "[" + feuchtMitSchale + ";" + trockenMitSchale + ";" + schale + "]";
}

// --- Loss on ignition ------------------------------------------------------------------

C_B_PCDlg_GlueverlustModel::C_B_PCDlg_GlueverlustModel(int pruefkriteriumId)
    : CPCBerDlgModel(BlattArt::Glueverlust, pruefkriteriumId) {
  AddZelle(1147, behaelter, true);
  AddZelle(1410, vorGluehen, true);
  AddZelle(1430, nachGluehen, true);
  AddZelle(1450, glueverlust, false);
}

void C_B_PCDlg_GlueverlustModel::ReadRecord(std::string_view berechnung) {
  behaelter = RecordFeld(berechnung, 0, 0);
  vorGluehen = RecordFeld(berechnung, 0, 1);
  nachGluehen = RecordFeld(berechnung, 0, 2);
}

void C_B_PCDlg_GlueverlustModel::Recalculate() {
  glueverlust.clear();
  behaelter = FormatNumber(behaelter, 2, 1.0);
  vorGluehen = FormatNumber(vorGluehen, 2, 1.0);
  nachGluehen = FormatNumber(nachGluehen, 2, 1.0);
  if (behaelter.empty() || vorGluehen.empty() || nachGluehen.empty()) return;
  const double b = StringToDouble(behaelter);
  const double probe = StringToDouble(vorGluehen) - b;
  if (probe <= 0) return;
  const double verlust = probe - (StringToDouble(nachGluehen) - b);
  if (verlust > 0) glueverlust = FormatDouble(100 * verlust / probe, 1);
}

std::string C_B_PCDlg_GlueverlustModel::BuildRecord() const {
  return "[" + behaelter + ";" + vorGluehen + ";" + nachGluehen + ";" + glueverlust + "]";
}

// --- Void content ------------------------------------------------------------------------

C_B_PCDlg_HohlraumgehaltModel::C_B_PCDlg_HohlraumgehaltModel(int pruefkriteriumId)
    : CPCBerDlgModel(BlattArt::Hohlraumgehalt, pruefkriteriumId) {
  const int ids[kVersuche][4] = {{1147, 1410, 1430, 1450}, {1145, 1411, 1431, 1451}, {1146, 1412, 1432, 1452}};
  for (size_t t = 0; t < versuche.size(); ++t) {
    AddZelle(ids[t][0], versuche[t].hoehe, true);
    AddZelle(ids[t][1], versuche[t].masse, true);
    AddZelle(ids[t][2], versuche[t].rohdichte, t == 0);
    AddZelle(ids[t][3], versuche[t].hohlraumgehalt, false);
  }
  AddZelle(1043, mittelwert, false);
}

void C_B_PCDlg_HohlraumgehaltModel::ReadRecord(std::string_view berechnung) {
  for (int t = 0; t < kVersuche; ++t) {
    versuche[static_cast<size_t>(t)].hoehe = RecordFeld(berechnung, 0, t);
    versuche[static_cast<size_t>(t)].masse = RecordFeld(berechnung, 1, t);
  }
  versuche[0].rohdichte = RecordFeld(berechnung, 2, 0);
}

void C_B_PCDlg_HohlraumgehaltModel::Recalculate() {
  mittelwert.clear();
  versuche[0].rohdichte = FormatNumber(versuche[0].rohdichte, 2, 1.0);
  double summe = 0;
  int gerechnet = 0;
  for (Versuch& v : versuche) {
    v.hohlraumgehalt.clear();
    v.hoehe = FormatNumber(v.hoehe, 2, 1.0);
    v.masse = FormatNumber(v.masse, 2, 1.0);
    v.rohdichte = versuche[0].rohdichte;
    if (v.hoehe.empty() || v.masse.empty() || v.rohdichte.empty()) continue;
    // The mass of the cylinder's volume at the particle density.
    const double vollMasse = StringToDouble(v.hoehe) * kQuerschnitt * 0.1 * StringToDouble(v.rohdichte);
    if (vollMasse <= 0.0001) continue;
    v.hohlraumgehalt = FormatDouble(100 * (1 - StringToDouble(v.masse) / vollMasse), 1);
    summe += StringToDouble(v.hohlraumgehalt);
    ++gerechnet;
  }
  if (gerechnet == kVersuche) mittelwert = FormatDouble(summe / kVersuche + 0.00001, 1);
}

std::string C_B_PCDlg_HohlraumgehaltModel::BuildRecord() const {
  std::string hoehen = "[", massen = "[";
  for (size_t t = 0; t < versuche.size(); ++t) {
    const char* trenner = t + 1 < versuche.size() ? ";" : "";
    hoehen += versuche[t].hoehe + trenner;
    massen += versuche[t].masse + trenner;
  }
  return hoehen + "]" + massen + "][" + versuche[0].rohdichte + "]";
}
