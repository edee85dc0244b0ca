#include "veri/grading/geo_muschelschalen.h"

#include "common/numbers.h"
#include "veri/dialogs/dialog_labnr_titel.h"

CGeo_MuschelschalenModel::CGeo_MuschelschalenModel() : CGeoDialogModel(kPruefkriteriumId, "MUSCHELSCHALENGEHALT_KAT") {}

void CGeo_MuschelschalenModel::TakeAufruf(const PruefDialogAufruf& aufruf) {
  CGeoDialogModel::TakeAufruf(aufruf);
  berechnung = Berechnung(kBerechnungKey);
  blatt = aufruf.muschelgehaltBlatt;
}

void CGeo_MuschelschalenModel::Load() {
  istwert = GeoFeld(ergebnis, 0);
  CGeoDialogModel::Load();
  UpdateIstwert();
}

void CGeo_MuschelschalenModel::UpdateIstwert() {
  istwert = FormatNumber(istwert, 0, 1.0);
  sollListe.EvaluateIstwert(istwert);
}

bool CGeo_MuschelschalenModel::OnBerechnen() {
  if (!blatt) return false;
  std::string wert = istwert;
  if (!blatt(berechnung, wert, FormatDialogLabNrTitel(pruefkriteriumId, caption))) return false;
  istwert = wert;
  UpdateIstwert();
  return true;
}

void CGeo_MuschelschalenModel::BuildErgebnis() {
  UpdateIstwert();
  FillFromSollListe(istwert + "@{{SOLL}}@{{IST}}@{{ERFUELLT}}");
  SetBerechnung(kBerechnungKey, berechnung);
}
