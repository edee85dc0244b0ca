#include "veri/grading/geo_bruchflaechigkeit.h"

#include "common/numbers.h"
#include "common/record_string.h"
#include "common/text_literal.h"

// --- The dialog ------------------------------------------------------------------

CGeo_BruchflaechigkeitModel::CGeo_BruchflaechigkeitModel()
    : CGeoDialogModel(kPruefkriteriumId, "BRUCHFLAECHIGKEIT_KAT") {}

void CGeo_BruchflaechigkeitModel::TakeAufruf(const PruefDialogAufruf& aufruf) {
  CGeoDialogModel::TakeAufruf(aufruf);
  TakeBlattSaetze(berechnung, berechnen);
}

void CGeo_BruchflaechigkeitModel::Load() {
  ueber90 = GeoFeld(ergebnis, 0);
  von50 = GeoFeld(ergebnis, 1);
  von10 = GeoFeld(ergebnis, 2);
  CGeoDialogModel::Load();
  Recalc();
}

double CGeo_BruchflaechigkeitModel::EingabeSumme() const {
  return StringToDouble(ueber90) + StringToDouble(von50) + StringToDouble(von10);
}

void CGeo_BruchflaechigkeitModel::Recalc() {
  for (std::string* anteil : {&ueber90, &von50, &von10}) *anteil = FormatNumber(*anteil, 0, 1.0);
  ueber50.clear();
  unter10.clear();
  if (!ueber90.empty() || !von50.empty()) {
    ueber50 = FormatDouble(StringToDouble(ueber90) + StringToDouble(von50), 0);
    if (Fehler().empty()) unter10 = FormatDouble(100 - EingabeSumme(), 0);
  }
  // Shares that OK refuses are judged by nothing.
  sollListe.EvaluateIstwert(Fehler().empty() ? Istwert() : std::string());
}

std::string CGeo_BruchflaechigkeitModel::Istwert() const {
  return ueber90 + "|" + von50 + "|" + von10 + "|" + unter10 + "|" + ueber50;
}

std::string CGeo_BruchflaechigkeitModel::Fehler() const {
  for (const std::string* anteil : {&ueber90, &von50, &von10})
    if (StringToDouble(*anteil) < 0) return "Die Anteile gebrochener Oberfläche dürfen nicht negativ sein."_cp;
  if (EingabeSumme() > 100 + kCompareTolerance)
    return "Die Anteile mit gebrochener Oberfläche > 90, 50 - 90 und 10 - 50 ergeben zusammen "
           "mehr als 100 M.-%.\n\nBitte prüfen Sie die Eingaben."_cp;
  return {};
}

bool CGeo_BruchflaechigkeitModel::OnBerechnen(const BlattStarter& starten) {
  CGeo_b_BruchflaechigkeitModel blatt;
  if (!RunBerechnungsblatt(blatt, berechnung, starten)) return false;
  const std::string anteile = blatt.Ergebnis();
  ueber90 = GetField(anteile, '|', 0);
  von50 = GetField(anteile, '|', 1);
  von10 = GetField(anteile, '|', 2);
  Recalc();
  return true;
}

void CGeo_BruchflaechigkeitModel::BuildErgebnis() {
  Recalc();
  FillFromSollListe(ueber90 + "@" + von50 + "@" + von10 + "@" + unter10 + "@" + ueber50 +
                    "@{{SOLL}}@{{IST}}@{{ERFUELLT}}@");
  SetBlattSaetze(berechnung, berechnen);
}

// --- The sheet -------------------------------------------------------------------

const std::array<const char*, CGeo_b_BruchflaechigkeitModel::kFraktionen>& CGeo_b_BruchflaechigkeitModel::Fraktionen() {
  static const std::array<const char*, kFraktionen> fraktionen = {
      "4/5,6", "5,6/8", "8/11,2", "11,2/16,0", "16,0/22,4", "22,4/31,5", "31,5/45", "45/56", "56/63"};
  return fraktionen;
}

CGeo_b_BruchflaechigkeitModel::CGeo_b_BruchflaechigkeitModel()
    : CGeoBlattModel(BlattArt::GeoBruchflaechigkeit, CGeo_BruchflaechigkeitModel::kPruefkriteriumId) {
  for (size_t g = 0; g < kGruppen; ++g)
    for (size_t k = 0; k < kFraktionen; ++k) AddZelle(kMassenIds[g][k], massen[g][k], true);
  for (size_t g = 0; g < kGruppen; ++g) {
    AddZelle(kSummenIds[g], summen[g], false);
    AddZelle(kAnteilIds[g], anteile[g], false);
  }
  AddZelle(kGesamtId, gesamt, false);
}

void CGeo_b_BruchflaechigkeitModel::ReadRecord(std::string_view berechnung) {
  for (int g = 0; g < kGruppen; ++g)
    for (int k = 0; k < kFraktionen; ++k)
      massen[static_cast<size_t>(g)][static_cast<size_t>(k)] = GetField(berechnung, '|', kFraktionen * g + k);
}

void CGeo_b_BruchflaechigkeitModel::Recalculate() {
  std::array<double, kGruppen> totale{};
  double summe = 0;
  for (size_t g = 0; g < kGruppen; ++g) {
    for (std::string& masse : massen[g]) {
      masse = GeoBlattMasse(masse);
      totale[g] += StringToDouble(masse);
    }
    summen[g] = FormatDouble(totale[g], 1);
    summe += totale[g];
    anteile[g].clear();
  }
  gesamt = FormatDouble(summe, 1);
  if (summe <= 0.001) return;

  size_t groesste = 0;
  for (size_t g = 0; g < kGruppen; ++g) {
    anteile[g] = FormatDouble(totale[g] * 100 / summe, 0);
    if (totale[g] >= totale[groesste]) groesste = g;
  }
  double andere = 0;
  for (size_t g = 0; g < kGruppen; ++g)
    if (g != groesste) andere += StringToDouble(anteile[g]);
  anteile[groesste] = FormatDouble(100 - andere, 0);
}

std::string CGeo_b_BruchflaechigkeitModel::Ergebnis() const {
  return anteile[0] + "|" + anteile[1] + "|" + anteile[2];
}

std::string CGeo_b_BruchflaechigkeitModel::BuildRecord() const {
  std::string record;
  for (const auto& gruppe : massen)
    for (const std::string& masse : gruppe) record += masse + "|";
  return record;
}
