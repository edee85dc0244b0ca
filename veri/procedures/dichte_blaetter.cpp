#include "veri/procedures/dichte_blaetter.h"

#include "common/numbers.h"
#include "common/record_string.h"

// --- Bulk density ------------------------------------------------------------------

C_PC_B_SchuettdichteModel::C_PC_B_SchuettdichteModel(int pruefkriteriumId)
    : CTabellenBlattModel(BlattArt::Schuettdichte, pruefkriteriumId, {5, 5, 5}) {
  const std::vector<size_t> eingaben = {kGefaess, kVolumen, kGefaessProbe};
  AddZeile(0, {1033, 1034, 1035, 1036, 1037}, eingaben);
  AddZeile(1, {1039, 1040, 1038, 1041, 1042}, eingaben);
  AddZeile(2, {1410, 1411, 1412, 1413, 1414}, eingaben);
}

void C_PC_B_SchuettdichteModel::Recalculate() {
  double summe = 0;
  int anzahl = 0;
  for (std::vector<std::string>& zeile : tabelle) {
    const double gefaess = RoundInputValue(zeile[kGefaess], 1);
    const double volumen = RoundInputValue(zeile[kVolumen], 1);
    const double mitProbe = RoundInputValue(zeile[kGefaessProbe], 1);
    zeile[kDichte].clear();
    if (volumen <= 0) continue;
    const double dichte = FormatPositiveOrEmpty((mitProbe - gefaess) / volumen, 3, zeile[kDichte]);
    if (zeile[kDichte].empty()) continue;
    summe += dichte;
    ++anzahl;
  }
  MeanOrEmpty(summe, anzahl, 2, tabelle[kZeilen - 1][kMittel]);
}

// --- Particle density of filler and sand ---------------------------------------------

C_PC_B_RohdichteFuellerModel::C_PC_B_RohdichteFuellerModel(int pruefkriteriumId)
    : CTabellenBlattModel(BlattArt::RohdichteFueller, pruefkriteriumId, {10, 10, 10}) {
  const std::vector<size_t> eingaben = {kNummer, kM1, kM2, kM3, kVolumen};
  AddZeile(0, {1033, 1034, 1035, 1036, 1037, 1039, 1040, 1038, 1041, 1042}, eingaben);
  AddZeile(1, {1410, 1411, 1412, 1413, 1414, 1415, 1416, 1417, 1418, 1419}, eingaben);
  AddZeile(2, {1430, 1431, 1432, 1433, 1434, 1435, 1436, 1437, 1438, 1439}, eingaben);
  AddZelle(1493, mittelwert, false);
}

void C_PC_B_RohdichteFuellerModel::Recalculate() {
  double summe = 0;
  int anzahl = 0;
  for (std::vector<std::string>& zeile : tabelle) {
    // The number goes into a "@" record.
    zeile[kNummer] = CleanRecordText(zeile[kNummer], '@');
    const double m1 = RoundInputValue(zeile[kM1], 4);
    const double m2 = RoundInputValue(zeile[kM2], 4);
    const double m3 = RoundInputValue(zeile[kM3], 4);
    const double volumen = RoundInputValue(zeile[kVolumen], 4);
    for (size_t zelle : {kTrocken, kLoesungsmittel, kLoesungsmittelVolumen, kProbeVolumen, kDichte})
      zeile[zelle].clear();
    if (m1 <= 0 || m2 <= 0) continue;
    const double trocken = FormatPositiveOrEmpty(m2 - m1, 4, zeile[kTrocken]);
    if (m3 <= 0) continue;
    const double loesungsmittel = FormatPositiveOrEmpty(m3 - m2, 4, zeile[kLoesungsmittel]);
    const double loesungsmittelVolumen =
        FormatPositiveOrEmpty(loesungsmittel / kDichteWasser, 4, zeile[kLoesungsmittelVolumen]);
    const double probeVolumen = volumen - loesungsmittelVolumen;
    if (volumen <= 0 || probeVolumen <= 0) continue;
    FormatPositiveOrEmpty(probeVolumen, 4, zeile[kProbeVolumen]);
    const double dichte = FormatPositiveOrEmpty(trocken / StringToDouble(zeile[kProbeVolumen]), 4, zeile[kDichte]);
    // Only a shown density counts.
    if (zeile[kDichte].empty()) continue;
    summe += dichte;
    ++anzahl;
  }
  MeanOrEmpty(summe, anzahl, 2, mittelwert);
}

// --- Particle density with the water density ---------------------------------------------

C_PC_B_Rohdichte_StandardModel::C_PC_B_Rohdichte_StandardModel(int pruefkriteriumId)
    : CTabellenBlattModel(BlattArt::RohdichteStandard, pruefkriteriumId, {6, 6}) {
  const std::vector<size_t> eingaben = {kM1, kM2, kM3, kVolumen, kDichteWasser};
  AddZeile(0, {1033, 1034, 1035, 1036, 1037, 1039}, eingaben);
  AddZeile(1, {1040, 1038, 1041, 1042, 1410, 1411}, eingaben);
  AddZelle(1412, mittelwert, false);
}

void C_PC_B_Rohdichte_StandardModel::Recalculate() {
  double summe = 0;
  int anzahl = 0;
  for (std::vector<std::string>& zeile : tabelle) {
    const double m1 = RoundInputValue(zeile[kM1], 2);
    const double m2 = RoundInputValue(zeile[kM2], 2);
    const double m3 = RoundInputValue(zeile[kM3], 2);
    const double volumen = RoundInputValue(zeile[kVolumen], 2);
    const double wasser = RoundInputValue(zeile[kDichteWasser], 3);
    zeile[kDichte].clear();
    if (zeile[kDichteWasser].empty() || wasser <= 0 || m2 - m1 <= 0) continue;
    // A zero denominator gives no density (not "inf").
    const double dichte = FormatPositiveOrEmpty((m2 - m1) / (volumen - (m3 - m2) / wasser), 3, zeile[kDichte]);
    if (zeile[kDichte].empty()) continue;
    summe += dichte;
    ++anzahl;
  }
  MeanOrEmpty(summe, anzahl, 2, mittelwert);
}
