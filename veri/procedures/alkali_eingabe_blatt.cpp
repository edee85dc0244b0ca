#include "veri/procedures/alkali_eingabe_blatt.h"

#include <vector>

#include "common/numbers.h"
#include "common/record_string.h"

namespace {

enum Feld { kPetrographieFeld = 0, kNaohFeld = 1, kKlassenFeld = 2, kEinstufungFeld = 3 };

int PetrographieId(int i) {
  return 1451 + i / 3 + 20 * (i % 3);
}

int NaohId(int i) {
  if (i < 10) return 1415 + i / 5 + 20 * (i % 5);
  if (i < 12) return 1417 + 20 * (i - 10);
  return 1457 + (i - 12) / 3 + 20 * ((i - 12) % 3);
}

// Decimals code of a value's row: masses automatic, densities whole, shares 1.
int PetrographieDezimalen(int i) {
  return i < 3 ? kAutomaticDecimals : 1;
}

int NaohDezimalen(int i) {
  if (i < 10 || (i >= 12 && i < 18)) return kAutomaticDecimals;
  if (i >= 21 && i < 24) return 0;
  return 1;
}

void Normalise(std::string& wert, int dezimalen) {
  TrimText(wert);
  if (wert != "-") RoundInputValue(wert, dezimalen);
}

template <size_t N>
void Lies(std::string_view record, int feld, std::array<std::string, N>& werte) {
  std::vector<std::string> liste;
  GetFieldList(record, liste, static_cast<int>(N), feld);
  for (size_t i = 0; i < N; ++i) werte[i] = liste[i];
}

template <size_t N>
void Lies(std::string_view record, int feld, std::array<int, N>& werte) {
  std::vector<int> liste;
  GetFieldIntList(record, liste, static_cast<int>(N), feld);
  for (size_t i = 0; i < N; ++i) werte[i] = liste[i];
}

}  // namespace

CPcDlg_B_AlkaliEinModel::CPcDlg_B_AlkaliEinModel(int pruefkriteriumId)
    : CPCBerDlgModel(BlattArt::AlkaliEin, pruefkriteriumId) {
  for (int i = 0; i < kPetrographieWerte; ++i)
    AddZelle(PetrographieId(i), petrographieWerte[static_cast<size_t>(i)], true);
  for (int i = 0; i < kNaohWerte; ++i) AddZelle(NaohId(i), naohWerte[static_cast<size_t>(i)], true);
}

int CPcDlg_B_AlkaliEinModel::KlassenWahlId(int wahl, int stufe) {
  // The buttons of 2/4 run 1037 ("n/a"), 1036, 1038, 1039.
  if (wahl == 1 && stufe < 2) return stufe == 0 ? 1037 : 1036;
  return 1032 + 4 * wahl + stufe;
}

int CPcDlg_B_AlkaliEinModel::EinstufungId(int klasse) {
  return klasse < 4 ? 1370 + klasse : 1376;
}

void CPcDlg_B_AlkaliEinModel::Recalculate() {
  for (int i = 0; i < kPetrographieWerte; ++i)
    Normalise(petrographieWerte[static_cast<size_t>(i)], PetrographieDezimalen(i));
  for (int i = 0; i < kNaohWerte; ++i) Normalise(naohWerte[static_cast<size_t>(i)], NaohDezimalen(i));
}

void CPcDlg_B_AlkaliEinModel::ReadRecord(std::string_view eingabeDaten) {
  Lies(eingabeDaten, kPetrographieFeld, petrographieWerte);
  Lies(eingabeDaten, kNaohFeld, naohWerte);
  Lies(eingabeDaten, kKlassenFeld, klassenWahl);
  Lies(eingabeDaten, kEinstufungFeld, einstufungEI);
}

std::string CPcDlg_B_AlkaliEinModel::BuildRecord() const {
  std::string record;
  SetFieldList(record, {petrographieWerte.begin(), petrographieWerte.end()}, kPetrographieWerte, kPetrographieFeld);
  SetFieldList(record, {naohWerte.begin(), naohWerte.end()}, kNaohWerte, kNaohFeld);
  SetFieldIntList(record, {klassenWahl.begin(), klassenWahl.end()}, kKlassenWahlen, kKlassenFeld);
  SetFieldIntList(record, {einstufungEI.begin(), einstufungEI.end()}, kEinstufungen, kEinstufungFeld);
  return record;
}
