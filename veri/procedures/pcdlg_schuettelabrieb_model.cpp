#include "veri/procedures/pcdlg_schuettelabrieb_model.h"

#include "common/numbers.h"
#include "common/record_string.h"
#include "veri/dialogs/ergebnis_record.h"
#include "veri/procedures/schuettelabrieb_blatt.h"

namespace {

// Offsets inside a series: the rows' first single value and their mean.
constexpr int kWerteJeSerie = 10;
constexpr int kMittelJeSerie = 4;
constexpr int kUnbenutzt = 6;
struct Reihe {
  int wert;
  int mittel;
  const char* kurz;
  const char* einheit;
};
constexpr Reihe kReihen[] = {{0, 0, "W", "Vol.-%"}, {3, 1, "Q", "Vol.-%"}, {7, 3, "SA", "M.-%"}};

}  // namespace

C_PCDlg_schuettelabriebModel::C_PCDlg_schuettelabriebModel(int pruefkriteriumId) : CPCDlg1Model(pruefkriteriumId) {}

void C_PCDlg_schuettelabriebModel::TakeAufruf(const PruefDialogAufruf& aufruf) {
  CPCDlg1Model::TakeAufruf(aufruf);
  nurSerieE = aufruf.einzelReihe;
  berechnungE = aufruf.BerechnungsWert(BerechnungKey(true));
  berechnungF = aufruf.BerechnungsWert(BerechnungKey(false));
}

void C_PCDlg_schuettelabriebModel::Load() {
  CPCDlg1Model::Load();
  const std::string werte = GetErgebnisFeld(ergebnis, 1, 3);
  for (size_t i = 0; i < einzelwerte.size(); ++i)
    einzelwerte[i] = i % kWerteJeSerie == kUnbenutzt ? std::string() : GetField(werte, ';', static_cast<int>(i));
  Recalculate();
}

void C_PCDlg_schuettelabriebModel::RecalculateSerie(bool serieE) {
  const size_t b = serieE ? 0 : kWerteJeSerie;
  const size_t m = serieE ? 0 : kMittelJeSerie;
  for (size_t i = b; i < b + kWerteJeSerie; ++i)
    if (i - b != kUnbenutzt) einzelwerte[i] = FormatNumber(einzelwerte[i], 2, 1.0);
  for (const Reihe& reihe : kReihen) {
    double summe = 0;
    int anzahl = 0;
    for (size_t i = b + reihe.wert; i < b + reihe.wert + 3; ++i)
      if (!einzelwerte[i].empty()) summe += StringToDouble(einzelwerte[i]), ++anzahl;
    std::string& mittel = mittelwerte[m + reihe.mittel];
    mittel = anzahl > 0 ? FormatDouble((summe + 0.00001) / anzahl, 1) : std::string();
    if (mittel.empty()) alleMittelwerte = false;
  }
}

void C_PCDlg_schuettelabriebModel::Recalculate() {
  alleMittelwerte = true;
  RecalculateSerie(true);
  if (!nurSerieE) RecalculateSerie(false);
  sollListe.EvaluateIstwert(alleMittelwerte ? "0" : "");
}

BlattAufruf C_PCDlg_schuettelabriebModel::Berechnen(bool serieE, const BlattStarter& starten) {
  C_PCDlg_B_SchuettelabriebModel blatt(pruefkriteriumId);
  blatt.titel = Title();
  if (!RunBerechnungsblatt(blatt, serieE ? berechnungE : berechnungF, starten)) return BlattAufruf::Abgebrochen;
  const size_t b = serieE ? 0 : kWerteJeSerie;
  const int zeilen[] = {C_PCDlg_B_SchuettelabriebModel::kZeileW, C_PCDlg_B_SchuettelabriebModel::kZeileQ,
                        C_PCDlg_B_SchuettelabriebModel::kZeileSA};
  for (size_t r = 0; r < 3; ++r)
    for (int p = 0; p < C_PCDlg_B_SchuettelabriebModel::kProben; ++p)
      einzelwerte[b + static_cast<size_t>(kReihen[r].wert + p)] = blatt.Wert(zeilen[r], p);
  Recalculate();
  return BlattAufruf::Bestaetigt;
}

void C_PCDlg_schuettelabriebModel::StoreTo(PruefErgebnis& e) {
  // A value confirmed with Enter has not been left yet: take it in first.
  Recalculate();
  std::string werte;
  for (const std::string& wert : einzelwerte) werte += CleanRecordText(wert, ';') + ";";
  std::string mittel;
  for (size_t i = 0; i < (nurSerieE ? kMittelJeSerie : mittelwerte.size()); ++i) mittel += mittelwerte[i] + ";";
  BuildResultRecord(alleMittelwerte, werte, mittel, nullptr);
  CPCDlg1Model::StoreTo(e);
  e.berechnungen = {{BerechnungKey(true), berechnungE}, {BerechnungKey(false), berechnungF}};
}

std::string SchuettelabriebDruckText(const std::string& ergebnis) {
  const std::string mittel = GetErgebnisGruppe(ergebnis, 2);
  const bool zweiSerien = CountFields(mittel, ';') > kMittelJeSerie + 1;
  std::string text;
  for (int serie = 0; serie < (zweiSerien ? 2 : 1); ++serie) {
    std::string teil;
    for (const Reihe& reihe : kReihen) {
      const std::string wert = GetField(mittel, ';', serie * kMittelJeSerie + reihe.mittel);
      if (!wert.empty())
        teil += (teil.empty() ? "" : ", ") + std::string(reihe.kurz) + " " + wert + " " + reihe.einheit;
    }
    if (teil.empty()) continue;
    if (zweiSerien) teil = (serie == 0 ? "Serie E: " : "Serie F: ") + teil;
    text += (text.empty() ? "" : "; ") + teil;
  }
  return text;
}
