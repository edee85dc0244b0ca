#include "veri/procedures/schotterschlag_blatt.h"

#include "common/numbers.h"

C_B_PCDlg_SchotterschlagModel::C_B_PCDlg_SchotterschlagModel(int pruefkriteriumId)
    : CPCBerDlgModel(BlattArt::Schotterschlag, pruefkriteriumId) {
  const int ids[kVersuche][4] = {{1147, 1145, 1146, 1148}, {1410, 1411, 1412, 1413}, {1430, 1431, 1432, 1433}};
  for (size_t t = 0; t < versuche.size(); ++t) {
    AddZelle(ids[t][0], versuche[t].einwaage, true);
    AddZelle(ids[t][1], versuche[t].kornform, true);
    AddZelle(ids[t][2], versuche[t].rest, true);
    AddZelle(ids[t][3], versuche[t].sd, false);
  }
  AddZelle(1450, summeEinwaage, false);
  AddZelle(1451, summeKornform, false);
  AddZelle(1452, ungenutzt, false);
  AddZelle(1453, mittelSd, false);
  AddZelle(1165, kornformAnteil, false);
}

void C_B_PCDlg_SchotterschlagModel::ReadRecord(std::string_view berechnung) {
  for (int t = 0; t < kVersuche; ++t) {
    Versuch& v = versuche[static_cast<size_t>(t)];
    v.einwaage = RecordFeld(berechnung, t, 0);
    v.kornform = RecordFeld(berechnung, t, 1);
    v.rest = RecordFeld(berechnung, t, 2);
  }
}

void C_B_PCDlg_SchotterschlagModel::Recalculate() {
  summeEinwaage.clear();
  summeKornform.clear();
  mittelSd.clear();
  kornformAnteil.clear();
  double einwaagen = 0, kornformen = 0, sds = 0;
  int nEinwaagen = 0, nKornformen = 0, nSds = 0;
  for (Versuch& v : versuche) {
    v.sd.clear();
    v.einwaage = FormatNumber(v.einwaage, 1, 1.0);
    v.kornform = FormatNumber(v.kornform, 1, 1.0);
    v.rest = FormatNumber(v.rest, 1, 1.0);
    const double e = StringToDouble(v.einwaage);
    if (!v.einwaage.empty()) {
      einwaagen += e;
      ++nEinwaagen;
    }
    if (!v.einwaage.empty() && !v.rest.empty() && e > 1e-4) {
      const double sd = (e - StringToDouble(v.rest)) * (100 / e);
      v.sd = FormatDouble(sd + 1e-5, 1);
      sds += sd;
      ++nSds;
    }
    if (!v.kornform.empty()) {
      kornformen += StringToDouble(v.kornform);
      ++nKornformen;
    }
  }
  if (nEinwaagen == kVersuche) summeEinwaage = FormatDouble(einwaagen + 1e-5, 1);
  if (nKornformen == kVersuche) summeKornform = FormatDouble(kornformen + 1e-5, 1);
  if (nSds == kVersuche) mittelSd = FormatDouble(sds / kVersuche + 1e-5, 0);
  const double summeE = StringToDouble(summeEinwaage);
  if (!summeEinwaage.empty() && !summeKornform.empty() && summeE > 1e-4)
    kornformAnteil = FormatDouble(StringToDouble(summeKornform) * 100 / summeE + 1e-5, 0);
}

std::string C_B_PCDlg_SchotterschlagModel::BuildRecord() const {
  std::string record;
  for (const Versuch& v : versuche) record += "[" + v.einwaage + ";" + v.kornform + ";" + v.rest + "]";
  return record;
}
