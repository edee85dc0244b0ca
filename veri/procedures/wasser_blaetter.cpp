#include "veri/procedures/wasser_blaetter.h"

#include "common/numbers.h"

namespace {

// out = the mean of the shown results when there is one and it is not
// negative, else empty.
void NonNegativeMean(double summe, int anzahl, int dezimalen, std::string& out) {
  out.clear();
  if (anzahl > 0) FormatNonNegativeOrEmpty(summe / anzahl, dezimalen, out);
}

}  // namespace

// --- Water absorption ---------------------------------------------------------------

C_PC_B_Wasseraufn_VerwitterungModel::C_PC_B_Wasseraufn_VerwitterungModel(int pruefkriteriumId)
    : CTabellenBlattModel(BlattArt::WasseraufnVerwitterung, pruefkriteriumId, {4, 4, 4, 4, 4}) {
  const std::vector<size_t> eingaben = {kTrocken, kFeucht};
  AddZeile(0, {1033, 1034, 1035, 1036}, eingaben);
  AddZeile(1, {1040, 1038, 1041, 1042}, eingaben);
  AddZeile(2, {1410, 1411, 1412, 1413}, eingaben);
  AddZeile(3, {1416, 1417, 1418, 1419}, eingaben);
  // The "Mittelwert" column: its first two cells are kept as the record has them.
  AddZeile(kMittelZeile, {1430, 1431, 1432, 1433}, {});
}

void C_PC_B_Wasseraufn_VerwitterungModel::Recalculate() {
  double summeWasser = 0, summeAufnahme = 0;
  int anzahl = 0;
  for (size_t p = 0; p < kProben; ++p) {
    std::vector<std::string>& zeile = tabelle[p];
    const double trocken = RoundInputValue(zeile[kTrocken], 2);
    const double feucht = RoundInputValue(zeile[kFeucht], 2);
    zeile[kWasser].clear();
    zeile[kWasseraufnahme].clear();
    if (trocken <= 0 || feucht <= 0) continue;
    const double wasser = FormatNonNegativeOrEmpty(feucht - trocken, 2, zeile[kWasser]);
    if (zeile[kWasser].empty()) continue;
    const double aufnahme = FormatNonNegativeOrEmpty(100 * wasser / trocken, 1, zeile[kWasseraufnahme]);
    if (zeile[kWasseraufnahme].empty()) continue;
    summeWasser += wasser;
    summeAufnahme += aufnahme;
    ++anzahl;
  }
  std::vector<std::string>& mittel = tabelle[kMittelZeile];
  NonNegativeMean(summeWasser, anzahl, 2, mittel[kWasser]);
  NonNegativeMean(summeAufnahme, anzahl, 1, mittel[kWasseraufnahme]);
}

// --- Water solubility ----------------------------------------------------------------------

C_PC_B_Fueller_WasserloesModel::C_PC_B_Fueller_WasserloesModel(int pruefkriteriumId)
    : CTabellenBlattModel(BlattArt::FuellerWasserloes, pruefkriteriumId, {5, 5}) {
  const std::vector<size_t> eingaben = {kM, kM1, kM2};
  AddZeile(0, {1033, 1034, 1035, 1036, 1037}, eingaben);
  AddZeile(1, {1039, 1040, 1038, 1041, 1042}, eingaben);
  AddZelle(1044, mittelwert, false);
}

void C_PC_B_Fueller_WasserloesModel::Recalculate() {
  double summe = 0;
  int anzahl = 0;
  for (std::vector<std::string>& zeile : tabelle) {
    const double m = RoundInputValue(zeile[kM], 4);
    const double m1 = RoundInputValue(zeile[kM1], 4);
    const double m2 = RoundInputValue(zeile[kM2], 4);
    zeile[kRueckwaage].clear();
    zeile[kWasserloeslichkeit].clear();
    if (m <= 0 || m1 <= 0 || m2 <= 0) continue;
    const double rueckwaage = m2 - m;
    FormatNonNegativeOrEmpty(rueckwaage, 4, zeile[kRueckwaage]);
    const double loeslichkeit = FormatNonNegativeOrEmpty(100 * (m1 - rueckwaage) / m1, 2, zeile[kWasserloeslichkeit]);
    // Only a shown solubility counts.
    if (zeile[kWasserloeslichkeit].empty()) continue;
    summe += loeslichkeit;
    ++anzahl;
  }
  NonNegativeMean(summe, anzahl, 1, mittelwert);
}

// --- Water sensitivity ------------------------------------------------------------------------

C_PC_B_Wasserempf_FuellerModel::C_PC_B_Wasserempf_FuellerModel(int pruefkriteriumId)
    : CTabellenBlattModel(BlattArt::WasserempfFueller, pruefkriteriumId, {4}) {
  AddZeile(0, {1033, 1034, 1035, 1036}, {kM, kM1, kM2});
  AddZelle(1037, aufgerundet, false);
}

void C_PC_B_Wasserempf_FuellerModel::Recalculate() {
  std::vector<std::string>& zeile = tabelle[0];
  const double m = RoundInputValue(zeile[kM], 3);
  const double m1 = RoundInputValue(zeile[kM1], 3);
  const double m2 = RoundInputValue(zeile[kM2], 3);
  zeile[kWs].clear();
  aufgerundet.clear();
  if (m <= 0 || m2 - m1 <= 0) return;
  const double ws = FormatPositiveOrEmpty(100 * (m2 - m1) / m, 2, zeile[kWs]);
  // Rounded up from .501: 1.00 stays 1, 1.01 gives 2.
  if (!zeile[kWs].empty()) aufgerundet = FormatDouble(ws + 0.499, 0);
}

// --- Wear (micro-Deval) -------------------------------------------------------------------------

C_PC_B_VerschleissModel::C_PC_B_VerschleissModel(int pruefkriteriumId)
    : CTabellenBlattModel(BlattArt::Verschleiss, pruefkriteriumId, {3, 3}) {
  AddZeile(0, {1033, 1034, 1035}, {kM, kM1});
  AddZeile(1, {1040, 1038, 1041}, {kM, kM1});
  AddZelle(1411, mittelwert, false);
}

void C_PC_B_VerschleissModel::Recalculate() {
  double summe = 0;
  int anzahl = 0;
  for (std::vector<std::string>& zeile : tabelle) {
    const double m = RoundInputValue(zeile[kM], 0);
    const double m1 = RoundInputValue(zeile[kM1], 0);
    zeile[kKoeffizient].clear();
    if (m <= 0 || m1 <= 0) continue;
    // The loss in percent of the portion: (M - M1) / 5 for the standard 500 g.
    const double koeffizient = FormatPositiveOrEmpty(100 * (m - m1) / m, 1, zeile[kKoeffizient]);
    if (zeile[kKoeffizient].empty()) continue;
    summe += koeffizient;
    ++anzahl;
  }
  MeanOrEmpty(summe, anzahl, 0, mittelwert);
}
