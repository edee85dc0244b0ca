#include "veri/procedures/pcdlg_widerstandfrost_model.h"

#include "common/numbers.h"
#include "common/record_string.h"
#include "veri/dialogs/ergebnis_record.h"
#include "veri/procedures/einwaage_rueckwaage_blatt.h"
#include "veri/procedures/frost_blatt.h"
#include "veri/specs/material.h"

// --- CWiderstandFrostModel ---------------------------------------------------

CWiderstandFrostModel::CWiderstandFrostModel(int pruefkriteriumId, int zeilen, int listen)
    : CBemDialogModel(pruefkriteriumId), zeilen(zeilen), listen(listen) {}

void CWiderstandFrostModel::TakeAufruf(const PruefDialogAufruf& aufruf) {
  CBemDialogModel::TakeAufruf(aufruf);
  feinanteilSiebung = aufruf.feinanteile;
  for (const auto& [key, wert] : Berechnungen()) *wert = aufruf.BerechnungsWert(key);
}

void CWiderstandFrostModel::StoreTo(PruefErgebnis& e) {
  BuildRecord();
  CBemDialogModel::StoreTo(e);
  e.berechnungen.clear();
  for (const auto& [key, wert] : Berechnungen()) e.berechnungen.push_back({key, *wert});
}

void CWiderstandFrostModel::Load() {
  pruefdatum = GetErgebnisFeld(ergebnis, 1, 1);
  pruefkoernung = GetErgebnisFeld(ergebnis, 1, 2);
  LoadZweiteKoernung();
  const std::string werte = GetErgebnisFeld(ergebnis, 1, 5);
  for (size_t i = 0; i < einzelwerte.size(); ++i) {
    const std::string wert = GetField(werte, ' ', static_cast<int>(i));
    // "-" stands for a value that was not given.
    einzelwerte[i] = IsZeileAktiv(static_cast<int>(i) / kWerteJeZeile) && wert != "-" ? wert : std::string();
  }
  bemerkung = GetErgebnisGruppe(ergebnis, 3);
  pruefFluessigkeit = GetErgebnisGruppe(ergebnis, 5);
  LoadListen();
  Recalculate();
}

std::vector<NummerierteSollListe> CWiderstandFrostModel::Listen() const {
  std::vector<NummerierteSollListe> liste;
  for (const Teilergebnis& t : Teilergebnisse(pruefkriteriumId))
    liste.push_back({&sollListen[static_cast<size_t>(t.nummer)], std::to_string(t.nummer)});
  return liste;
}

void CWiderstandFrostModel::LoadListen() {
  for (const Teilergebnis& t : Teilergebnisse(pruefkriteriumId)) {
    CSollListCtrl_eineAnford& l = sollListen[static_cast<size_t>(t.nummer)];
    if (vorschriften) l.SetVorschriften(*vorschriften);
    l.SetMaterial(material);
    l.LoadPruefkriteriumAnforderungen(t.teilId);
  }
}

void CWiderstandFrostModel::RecalculateZeilen() {
  for (int z = 0; z < kMaxZeilen; ++z) {
    const size_t erster = static_cast<size_t>(z * kWerteJeZeile);
    double summe = 0;
    int anzahl = 0;
    for (size_t i = erster; i < erster + kWerteJeZeile; ++i) {
      std::string& wert = einzelwerte[i];
      if (!IsZeileAktiv(z)) wert.clear();
      wert = FormatNumber(wert, 1, 1.0);
      if (wert.empty()) continue;
      summe += StringToDouble(wert);
      ++anzahl;
    }
    // The mean of the values given.
    mittelwerte[static_cast<size_t>(z)] = anzahl > 0 ? FormatDouble(summe / anzahl, 1) : std::string();
  }
}

std::string CWiderstandFrostModel::ErgebnisGruppe() const {
  std::string gruppe;
  for (int z = 0; z < zeilen; ++z) {
    if (z > 0) gruppe += '|';
    gruppe += mittelwerte[static_cast<size_t>(z)];
  }
  return gruppe;
}

void CWiderstandFrostModel::BuildRecord() {
  // A value confirmed with Enter has not been left yet: take it in first.
  Recalculate();
  std::string werte;
  for (size_t i = 0; i < static_cast<size_t>(zeilen * kWerteJeZeile); ++i) {
    if (i > 0) werte += ' ';
    werte += einzelwerte[i].empty() ? "-" : einzelwerte[i];
  }
  const std::string bezeichnung = material ? CleanRecordText(material->GetDruckBezeichnung()) : std::string();
  ergebnis = HatErgebnis() ? "[1]" : "[0]";
  ergebnis += "[" + bezeichnung + "{{ERGAENZENDE_BEZ}}|" + CleanRecordText(pruefdatum) + "|" +
              CleanRecordText(pruefkoernung) + "|" + ZweiteKoernung() + "|" + werte + "]";
  ergebnis += "[" + ErgebnisGruppe() + "]";
  ergebnis += "[" + bemerkung + "]";
  std::string platzhalter;
  for (int n = 0; n < listen; ++n) {
    const std::string nummer = std::to_string(n);
    if (n > 0) platzhalter += '|';
    platzhalter += "{{SOLL" + nummer + "}}|{{IST" + nummer + "}}|{{ERFUELLT" + nummer + "}}";
  }
  ergebnis += "[" + platzhalter + "]";
  ergebnis += "[" + CleanRecordText(pruefFluessigkeit) + "]";

  ergebnisAusgewertet = FillNumberedPlatzhalter(ergebnis, Listen(), vorschriften);
  erfuelltStatus = GetErfuelltStatus(Listen());
}

BlattAufruf CWiderstandFrostModel::RunFrostBlatt(std::string& berechnung, const BlattStarter& starten) {
  C_B_PCDlg_FrostBerech2Model blatt(pruefkriteriumId);
  if (!RunBerechnungsblatt(blatt, berechnung, starten)) return BlattAufruf::Abgebrochen;
  for (size_t s = 0; s < kWerteJeZeile; ++s) {
    const C_B_PCDlg_FrostBerech2Model::Probe& probe = blatt.proben[s];
    if (!probe.verlustUnter4.empty()) einzelwerte[s] = probe.verlustUnter4;
    if (!probe.verlustUnter071.empty()) einzelwerte[kWerteJeZeile + s] = probe.verlustUnter071;
  }
  Recalculate();
  return BlattAufruf::Bestaetigt;
}

BlattAufruf CWiderstandFrostModel::RunEinwaageBlatt(std::string& berechnung, const std::string& beschreibung, int zeile,
                                                    const BlattStarter& starten) {
  C_B_PCDlg_EinwaageRueckwaageModel blatt(pruefkriteriumId);
  blatt.zeilenAnzahl = kWerteJeZeile;
  blatt.beschreibung = beschreibung;
  blatt.titel = Title();
  if (!RunBerechnungsblatt(blatt, berechnung, starten)) return BlattAufruf::Abgebrochen;
  if (!blatt.MeldetErgebnis()) return BlattAufruf::Bestaetigt;
  for (size_t r = 0; r < kWerteJeZeile; ++r)
    einzelwerte[static_cast<size_t>(zeile * kWerteJeZeile) + r] = blatt.zeilen[r].einzelwert;
  Recalculate();
  return BlattAufruf::Bestaetigt;
}

// --- C_PCDlg_widerstandfrostModel --------------------------------------------

C_PCDlg_widerstandfrostModel::C_PCDlg_widerstandfrostModel(int pruefkriteriumId)
    : CWiderstandFrostModel(pruefkriteriumId, kMaxZeilen, kMaxListen) {}

std::string C_PCDlg_widerstandfrostModel::ZweiteKoernung() const {
  return CleanRecordText(pruefdatum2) + "|" + CleanRecordText(pruefkoernung2);
}

void C_PCDlg_widerstandfrostModel::LoadZweiteKoernung() {
  pruefdatum2 = GetErgebnisFeld(ergebnis, 1, 3);
  pruefkoernung2 = GetErgebnisFeld(ergebnis, 1, 4);
}

std::string C_PCDlg_widerstandfrostModel::ErgebnisGruppe() const {
  return CWiderstandFrostModel::ErgebnisGruppe() + "|" + summeFeinanteil;
}

std::vector<std::pair<std::string, std::string*>> C_PCDlg_widerstandfrostModel::Berechnungen() {
  return {{RecordKey() + "_BERECHNUNG1", &berechnung1}, {RecordKey() + "_BERECHNUNG2", &berechnung2}};
}

void C_PCDlg_widerstandfrostModel::Recalculate() {
  RecalculateZeilen();
  // The share of the sieve analysis plus that of the frost test: only when
  // both are known.
  summeFeinanteil.clear();
  const std::string siebung = TrimmedCopy(GetField(feinanteilSiebung, '|', 1));
  if (!mittelwerte[2].empty() && !siebung.empty())
    summeFeinanteil = FormatDouble(StringToDouble(siebung) + StringToDouble(mittelwerte[2]), 1);
  for (int n = 0; n < kMaxZeilen; ++n)
    if (IsZeileAktiv(n)) sollListen[static_cast<size_t>(n)].EvaluateIstwert(mittelwerte[static_cast<size_t>(n)]);
  sollListen[3].EvaluateIstwert(summeFeinanteil);
}

BlattAufruf C_PCDlg_widerstandfrostModel::BerechnungFrost(const BlattStarter& starten) {
  if (HmvaModus()) return RunEinwaageBlatt(berechnung2, "Korngr. <= d/2", 0, starten);
  return RunFrostBlatt(berechnung2, starten);
}

BlattAufruf C_PCDlg_widerstandfrostModel::BerechnungGemisch(const BlattStarter& starten) {
  return RunEinwaageBlatt(berechnung1, "RC-Frost am Gemisch Korngr. <= 0.063 mm", 2, starten);
}

// --- C_PCDlg_widerstandfrostStsModel -----------------------------------------

C_PCDlg_widerstandfrostStsModel::C_PCDlg_widerstandfrostStsModel(int pruefkriteriumId)
    : CWiderstandFrostModel(pruefkriteriumId, 2, 2) {}

std::vector<std::pair<std::string, std::string*>> C_PCDlg_widerstandfrostStsModel::Berechnungen() {
  return {{RecordKey() + "_BERECHNUNG", &berechnung}};
}

void C_PCDlg_widerstandfrostStsModel::Recalculate() {
  RecalculateZeilen();
  sollListen[0].EvaluateIstwert(mittelwerte[0]);
  sollListen[1].EvaluateIstwert(mittelwerte[1]);
}
