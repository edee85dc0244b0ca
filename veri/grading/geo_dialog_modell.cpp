#include "veri/grading/geo_dialog_modell.h"

#include <utility>

#include "common/record_string.h"

CGeoDialogModel::CGeoDialogModel(int pruefkriteriumId, std::string anforderungKey)
    : CPruefDialogModel(pruefkriteriumId), anforderungKey(std::move(anforderungKey)) {}

CGeoDialogModel::~CGeoDialogModel() = default;

void CGeoDialogModel::Load() {
  if (anforderungKey.empty()) return;
  if (vorschriften) sollListe.SetVorschriften(*vorschriften);
  sollListe.SetMaterial(material);
  sollListe.LoadAnforderungen(anforderungKey, pruefkriteriumId);
}

void CGeoDialogModel::StoreTo(PruefErgebnis& e) {
  BuildErgebnis();
  CPruefDialogModel::StoreTo(e);
}

void CGeoDialogModel::TakeBlattSaetze(std::string& berechnung, bool& berechnen) const {
  berechnung = Berechnung(key + "_B");
  berechnen = Berechnung(key + "_B_BOOL") == "1";
}

void CGeoDialogModel::SetBlattSaetze(const std::string& berechnung, bool berechnen) {
  SetBerechnung(key + "_B", berechnung);
  SetBerechnung(key + "_B_BOOL", berechnen ? "1" : "0");
}

void CGeoDialogModel::FillFromSollListe(const std::string& record) {
  ergebnis = record;
  ergebnisAusgewertet = sollListe.FillPlatzhalter(record);
  erfuelltStatus = sollListe.GetErfuelltStatus();
}

std::string GeoFeldText(std::string_view text) {
  std::string clean(text);
  LineBreaksToBlanks(clean);
  for (char& c : clean)
    if (c == '@' || c == '\xBF') c = ' ';
  return clean;
}

std::string GeoFeld(std::string_view record, int n) {
  return GetField(record, '@', n);
}
