#include "veri/grading/geo_dialog_modell.h"

#include <utility>

#include "common/record_string.h"

CGeoDialogModel::CGeoDialogModel(int pruefkriteriumId, std::string anforderungKey)
    : pruefkriteriumId(pruefkriteriumId), anforderungKey(std::move(anforderungKey)) {}

CGeoDialogModel::~CGeoDialogModel() = default;

void CGeoDialogModel::LoadFrom(const PruefDialogAufruf& aufruf) {
  TakeAufruf(aufruf);
  Load();
}

void CGeoDialogModel::TakeAufruf(const PruefDialogAufruf& aufruf) {
  nurLesen = aufruf.nurLesen;
  caption = aufruf.caption;
  key = aufruf.key;
  ergebnis = aufruf.ergebnis;
  material = aufruf.material;
  vorschriften = aufruf.vorschriften;
  berechnungen_ = aufruf.berechnungen;
}

void CGeoDialogModel::Load() {
  if (anforderungKey.empty()) return;
  if (vorschriften) sollListe.SetVorschriften(*vorschriften);
  sollListe.SetMaterial(material);
  sollListe.LoadAnforderungen(anforderungKey, pruefkriteriumId);
}

void CGeoDialogModel::StoreTo(PruefErgebnis& e) {
  BuildErgebnis();
  e.ergebnis = ergebnis;
  e.ausgewertet = ergebnisAusgewertet;
  e.erfuelltStatus = erfuelltStatus;
  e.berechnungen = berechnungen_;
}

std::string CGeoDialogModel::Berechnung(const std::string& satzKey) const {
  for (const BerechnungsSatz& satz : berechnungen_)
    if (satz.key == satzKey) return satz.wert;
  return {};
}

void CGeoDialogModel::SetBerechnung(const std::string& satzKey, const std::string& wert) {
  for (BerechnungsSatz& satz : berechnungen_)
    if (satz.key == satzKey) {
      satz.wert = wert;
      return;
    }
  berechnungen_.push_back({satzKey, wert, true});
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
