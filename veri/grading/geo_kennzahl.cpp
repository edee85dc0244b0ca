#include "veri/grading/geo_kennzahl.h"

#include "common/numbers.h"
#include "veri/grading/geo_kornform_blatt.h"
#include "veri/grading/geo_plattigkeit_blatt.h"

CGeoKennzahlModel::CGeoKennzahlModel(int pruefkriteriumId, const char* anforderungKey)
    : CGeoDialogModel(pruefkriteriumId, anforderungKey) {}

void CGeoKennzahlModel::TakeAufruf(const PruefDialogAufruf& aufruf) {
  CGeoDialogModel::TakeAufruf(aufruf);
  TakeBlattSaetze(berechnung, berechnen);
}

void CGeoKennzahlModel::Load() {
  istwert = GeoFeld(ergebnis, 0);
  pruefdatum = GeoFeld(ergebnis, 4);
  CGeoDialogModel::Load();
  UpdateIstwert();
}

void CGeoKennzahlModel::UpdateIstwert() {
  istwert = FormatNumber(istwert, 0, 1.0);
  sollListe.EvaluateIstwert(istwert);
}

bool CGeoKennzahlModel::OnBerechnen(const BlattStarter& starten) {
  std::unique_ptr<CGeoBlattModel> blatt = MakeBlatt();
  if (!RunBerechnungsblatt(*blatt, berechnung, starten)) return false;
  istwert = blatt->Ergebnis();
  UpdateIstwert();
  return true;
}

void CGeoKennzahlModel::BuildErgebnis() {
  UpdateIstwert();
  FillFromSollListe(istwert + "@{{SOLL}}@{{IST}}@{{ERFUELLT}}@" + GeoFeldText(pruefdatum));
  SetBlattSaetze(berechnung, berechnen);
}

CGeo_KornformModel::CGeo_KornformModel() : CGeoKennzahlModel(kPruefkriteriumId, "KORNFORM_KAT") {}

std::unique_ptr<CGeoBlattModel> CGeo_KornformModel::MakeBlatt() const {
  return std::make_unique<CGeo_b_KornformModel>();
}

CGeo_PlattigkeitModel::CGeo_PlattigkeitModel() : CGeoKennzahlModel(kPruefkriteriumId, "PLATTIGKEIT_KAT") {}

std::unique_ptr<CGeoBlattModel> CGeo_PlattigkeitModel::MakeBlatt() const {
  return std::make_unique<CGeo_b_PlattigkeitModel>();
}
