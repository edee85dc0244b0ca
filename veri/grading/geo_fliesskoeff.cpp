#include "veri/grading/geo_fliesskoeff.h"

#include "common/numbers.h"

CGeo_FliesskoeffModel::CGeo_FliesskoeffModel() : CGeoDialogModel(kPruefkriteriumId, "FLIESSKOEFFIZIENT_KAT") {}

void CGeo_FliesskoeffModel::Load() {
  for (int i = 0; i < kZeiten; ++i) {
    korrigiert[static_cast<size_t>(i)] = GeoFeld(ergebnis, i);
    // A record without measured times keeps them in the corrected places.
    const std::string gemessen = GeoFeld(ergebnis, i + 11);
    zeiten[static_cast<size_t>(i)] = gemessen.empty() ? korrigiert[static_cast<size_t>(i)] : gemessen;
  }
  rohdichte = GeoFeld(ergebnis, 6);
  ecse = GeoFeld(ergebnis, 7);
  CGeoDialogModel::Load();
  Recalc();
}

void CGeo_FliesskoeffModel::Recalc() {
  const double referenz = RoundInputValue(ecse, 0);
  const double korrektur = kReferenzsand - referenz;
  referenzsand = FormatDouble(kReferenzsand, 0);
  double summe = 0;
  int anzahl = 0;
  for (int i = 0; i < kZeiten; ++i) {
    const double zeit = RoundInputValue(zeiten[static_cast<size_t>(i)], 1);
    std::string& korr = korrigiert[static_cast<size_t>(i)];
    korr.clear();
    if (zeit > 0 && referenz > 0) {
      korr = FormatDouble(zeit + korrektur, 1);
      summe += zeit + korrektur;
      ++anzahl;
    }
  }
  ecs.clear();
  if (summe > 0 && anzahl > 0) ecs = FormatDouble(summe / anzahl, 0);
  RoundInputValue(rohdichte, 2);
  sollListe.EvaluateIstwert(ecs);
}

void CGeo_FliesskoeffModel::BuildErgebnis() {
  Recalc();
  std::string record;
  for (const std::string& zeit : korrigiert) record += zeit + "@";
  record += ecs + "@" + rohdichte + "@" + ecse + "@{{SOLL}}@{{IST}}@{{ERFUELLT}}";
  for (const std::string& zeit : zeiten) record += "@" + zeit;
  FillFromSollListe(record);
}
