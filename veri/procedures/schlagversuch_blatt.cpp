#include "veri/procedures/schlagversuch_blatt.h"

#include "common/numbers.h"

namespace {

// Control ids per trial.
struct VersuchIds {
  int schlagG, schlagProzent, siebungG, siebungProzent, verlustG, verlustProzent;
  int rueckstandG, rueckstandProzent, durchgang;  // first of 7 rows
  int wert;
};
constexpr VersuchIds kIds[] = {
    {1005, 1011, 1021, 1022, 1027, 1028, 1006, 1038, 1045, 1052},
    {1012, 1013, 1023, 1024, 1029, 1030, 1053, 1060, 1067, 1074},
    {1014, 1015, 1025, 1026, 1031, 1032, 1075, 1082, 1089, 1096},
};

// Residue rows of trial 1 in g: 1006-1010 for the sieves, then 1034 (pan)
// and 1035 (sum); the other columns and trials run on without a gap.
int RueckstandGId(int versuch, int zeile) {
  if (versuch == 0 && zeile >= CSchlagversuchDlgModel::kPfanne) return 1034 + zeile - CSchlagversuchDlgModel::kPfanne;
  return kIds[versuch].rueckstandG + zeile;
}

std::string Masse(const std::string& text) {
  return FormatNumber(text, 1, 1.0);
}

}  // namespace

CSchlagversuchDlgModel::CSchlagversuchDlgModel(int pruefkriteriumId)
    : CPCBerDlgModel(BlattArt::Schlagversuch, pruefkriteriumId) {
  for (int t = 0; t < kVersuche; ++t) {
    Versuch& v = versuche[static_cast<size_t>(t)];
    const VersuchIds& ids = kIds[t];
    AddZelle(ids.schlagG, v.schlagG, true);
    AddZelle(ids.schlagProzent, v.schlagProzent, false);
    AddZelle(ids.siebungG, v.siebungG, true);
    AddZelle(ids.siebungProzent, v.siebungProzent, false);
    AddZelle(ids.verlustG, v.verlustG, false);
    AddZelle(ids.verlustProzent, v.verlustProzent, false);
    for (int z = 0; z < kZeilen; ++z) {
      const size_t zeile = static_cast<size_t>(z);
      AddZelle(RueckstandGId(t, z), v.rueckstandG[zeile], z != kSumme);
      AddZelle(ids.rueckstandProzent + z, v.rueckstandProzent[zeile], false);
      AddZelle(ids.durchgang + z, v.durchgang[zeile], false);
    }
    AddZelle(ids.wert, v.wert, false);
  }
  AddZelle(1097, endwert, false);
}

void CSchlagversuchDlgModel::ReadRecord(std::string_view berechnung) {
  for (int t = 0; t < kVersuche; ++t) {
    Versuch& v = versuche[static_cast<size_t>(t)];
    v.schlagG = RecordFeld(berechnung, 0, 2 * t);
    v.siebungG = RecordFeld(berechnung, 0, 2 * t + 1);
    for (int z = 0; z <= kPfanne; ++z)
      v.rueckstandG[static_cast<size_t>(z)] = RecordFeld(berechnung, 1, (kPfanne + 1) * t + z);
  }
}

void CSchlagversuchDlgModel::RecalculateEinwaagen(Versuch& v) {
  v.schlagG = Masse(v.schlagG);
  v.siebungG = Masse(v.siebungG);
  v.verlustG.clear();
  if (!v.schlagG.empty() && !v.siebungG.empty())
    v.verlustG = FormatDouble(StringToDouble(v.schlagG) - StringToDouble(v.siebungG), 1);
  v.schlagProzent.clear();
  v.siebungProzent.clear();
  v.verlustProzent.clear();
  const double schlag = StringToDouble(v.schlagG);
  if (v.verlustG.empty() || schlag <= 1e-4) return;
  v.schlagProzent = FormatDouble(100, 2);
  v.siebungProzent = FormatDouble((100 / schlag) * StringToDouble(v.siebungG), 2);
  v.verlustProzent = FormatDouble((100 / schlag) * StringToDouble(v.verlustG), 2);
}

void CSchlagversuchDlgModel::CalcVersuch(Versuch& v) {
  double summe = 0;
  bool alleSiebe = true;
  for (int z = 0; z <= kPfanne; ++z) {
    std::string& rueckstand = v.rueckstandG[static_cast<size_t>(z)];
    rueckstand = Masse(rueckstand);
    summe += StringToDouble(rueckstand);
    if (z < kSiebe && rueckstand.empty()) alleSiebe = false;
  }
  for (std::string& text : v.rueckstandProzent) text.clear();
  for (std::string& text : v.durchgang) text.clear();
  v.wert.clear();
  std::string& summeG = v.rueckstandG[kSumme];
  summeG.clear();
  if (summe <= 1e-5) return;

  summeG = FormatDouble(summe + 1e-5, 1);
  double kumuliert = 0;
  double durchgaenge = 0;
  for (int z = 0; z < kZeilen; ++z) {
    const size_t zeile = static_cast<size_t>(z);
    if (v.rueckstandG[zeile].empty()) continue;  // an empty row changes nothing
    const double prozent = (100 / summe) * StringToDouble(v.rueckstandG[zeile]);
    v.rueckstandProzent[zeile] = FormatDouble(prozent, 2);
    kumuliert += prozent;
    if (z < kSiebe) {
      const double durchgang = 100 - kumuliert;
      v.durchgang[zeile] = FormatDouble(durchgang + 1e-5, 2);
      durchgaenge += durchgang;
    }
  }
  v.durchgang[kSumme] = FormatDouble(durchgaenge + 1e-5, 2);
  if (alleSiebe) v.wert = FormatDouble(durchgaenge / kSiebe + 1e-5, 2);
}

void CSchlagversuchDlgModel::Recalculate() {
  endwert.clear();
  double summe = 0;
  bool alle = true;
  for (Versuch& v : versuche) {
    RecalculateEinwaagen(v);
    CalcVersuch(v);
    if (v.wert.empty()) alle = false;
    summe += StringToDouble(v.wert);
  }
  if (alle && summe > 1e-5) endwert = FormatDouble(summe / kVersuche + 1e-5, 1);
}

std::string CSchlagversuchDlgModel::BuildRecord() const {
  std::string massen = "[";
  std::string rueckstaende = "[";
  for (const Versuch& v : versuche) {
    massen += v.schlagG + ";" + v.siebungG + ";";
    for (int z = 0; z <= kPfanne; ++z) rueckstaende += v.rueckstandG[static_cast<size_t>(z)] + ";";
  }
  return massen + "]" + rueckstaende + "]";
}
