#include "veri/procedures/pcdlg_3rohwasser_model.h"

#include <memory>

#include "common/numbers.h"
#include "common/record_string.h"
#include "common/text_literal.h"
#include "veri/dialogs/ergebnis_record.h"
#include "veri/procedures/rohdichte_wasser_blatt.h"

C_PCDlg_3rohwasserModel::C_PCDlg_3rohwasserModel(int pruefkriteriumId) : CPCDlg1Model(pruefkriteriumId) {}

void C_PCDlg_3rohwasserModel::TakeAufruf(const PruefDialogAufruf& aufruf) {
  CPCDlg1Model::TakeAufruf(aufruf);
  berechnung = aufruf.BerechnungsWert(RecordKey() + "_BERECHNUNG");
}

void C_PCDlg_3rohwasserModel::StoreTo(PruefErgebnis& e) {
  BuildRecord();
  CPCDlg1Model::StoreTo(e);
  e.berechnungen = {{RecordKey() + "_BERECHNUNG", berechnung}};
}

void C_PCDlg_3rohwasserModel::Load() {
  CPCDlg1Model::Load();
  const std::string liste = GetErgebnisFeld(ergebnis, 1, 3);
  for (int z = 0; z < kZeilen; ++z)
    for (int p = 0; p < kProben; ++p)
      werte[static_cast<size_t>(z)][static_cast<size_t>(p)] = GetField(liste, ';', kProben * z + p);
  Recalculate();
}

void C_PCDlg_3rohwasserModel::Recalculate() {
  alleMittelwerte = true;
  for (int z = 0; z < kZeilen; ++z) {
    const size_t zeile = static_cast<size_t>(z);
    double summe = 0;
    int anzahl = 0;
    for (std::string& wert : werte[zeile]) {
      // A text that is no number is kept for the user to see, not counted.
      if (!IsNumberText(wert)) continue;
      wert = FormatNumber(wert, Dezimalen(z), 1.0);
      summe += StringToDouble(wert);
      ++anzahl;
    }
    mittelwerte[zeile] = anzahl > 0 ? FormatDouble(summe / anzahl, Dezimalen(z)) : std::string();
    if (anzahl == 0) alleMittelwerte = false;
  }
  // Four values, no one of them the result: a requirement is judged only
  // when it asks to determine them.
  sollListe.EvaluateErmittelt(alleMittelwerte);
}

void C_PCDlg_3rohwasserModel::BuildRecord() {
  // A value confirmed with Enter has not been left yet: take it in first.
  Recalculate();
  std::string werteListe, mittelListe;
  for (const auto& zeile : werte)
    for (const std::string& wert : zeile) werteListe += CleanRecordText(wert, ';') + ";";
  for (const std::string& mittel : mittelwerte) mittelListe += mittel + ";";
  BuildResultRecord(alleMittelwerte, werteListe, mittelListe, nullptr);
}

BlattAufruf C_PCDlg_3rohwasserModel::Berechnen(const BlattStarter& starten) {
  std::unique_ptr<C3RohWasserBlattModel> blatt;
  if (pruefkriteriumId == kKorbverfahren)
    blatt = std::make_unique<CPcDlg_B_3RohWassKorbModel>(pruefkriteriumId);
  else
    blatt = std::make_unique<CPcDlg_B_3RohWasserModel>(pruefkriteriumId);
  blatt->titel = Title();
  if (!RunBerechnungsblatt(*blatt, berechnung, starten)) return BlattAufruf::Abgebrochen;
  TakeBlatt(*blatt);
  Recalculate();
  return BlattAufruf::Bestaetigt;
}

void C_PCDlg_3rohwasserModel::TakeBlatt(const C3RohWasserBlattModel& blatt) {
  for (size_t p = 0; p < kProben; ++p) {
    const std::array<std::string, kZeilen> ergebnisse = blatt.Ergebnisse(p);
    for (size_t z = 0; z < kZeilen; ++z)
      if (!ergebnisse[z].empty()) werte[z][p] = ergebnisse[z];
  }
}

std::string DichteWasserDruckText(const std::string& mittelwerte) {
  static const char* const kNamen[] = {"rd ", "a ", "ssd ", "WA "};
  std::string dichten, wasser;
  for (int i = 0; i < 4; ++i) {
    const std::string mittel = TrimmedCopy(GetField(mittelwerte, ';', i));
    if (mittel.empty()) continue;
    if (i < 3)
      dichten += (dichten.empty() ? "" : ", ") + std::string(kNamen[i]) + mittel;
    else
      wasser = kNamen[i] + mittel + " M.-%";
  }
  if (!dichten.empty()) dichten += " Mg/m³"_cp;
  return dichten + (dichten.empty() || wasser.empty() ? "" : "; ") + wasser;
}
