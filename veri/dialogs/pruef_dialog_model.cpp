/*
 * Holds the state a dialog works on between opening and OK: LoadFrom copies the call's values into
 * members and starts the dialog from them, and StoreTo copies the result members out. Calculation
 * records travel in a private list, reached by key.
 */
#include "veri/dialogs/pruef_dialog_model.h"

#include "veri/dialogs/dialog_labnr_titel.h"

CPruefDialogModel::CPruefDialogModel(int pruefkriteriumId) : pruefkriteriumId(pruefkriteriumId) {}

CPruefDialogModel::~CPruefDialogModel() = default;

void CPruefDialogModel::LoadFrom(const PruefDialogAufruf& aufruf) {
  // Load is virtual and may read the members, so the call must be taken first.
  TakeAufruf(aufruf);
  Load();
}

void CPruefDialogModel::TakeAufruf(const PruefDialogAufruf& aufruf) {
  nurLesen = aufruf.nurLesen;
  werk = aufruf.werk;
  caption = aufruf.caption;
  key = aufruf.key;
  ergebnis = aufruf.ergebnis;
  material = aufruf.material;
  vorschriften = aufruf.vorschriften;
  berechnungen_ = aufruf.berechnungen;
}

void CPruefDialogModel::StoreTo(PruefErgebnis& e) {
  e.ergebnis = ergebnis;
  e.ausgewertet = ergebnisAusgewertet;
  e.erfuelltStatus = erfuelltStatus;
  e.berechnungen = berechnungen_;
}

std::string CPruefDialogModel::Fenstertitel() const {
  return FormatDialogLabNrTitel(pruefkriteriumId, caption);
}

std::string CPruefDialogModel::Berechnung(const std::string& satzKey) const {
  for (const BerechnungsSatz& satz : berechnungen_)
    if (satz.key == satzKey) return satz.wert;
  return {};
}

void CPruefDialogModel::SetBerechnung(const std::string& satzKey, const std::string& wert) {
  for (BerechnungsSatz& satz : berechnungen_)
    if (satz.key == satzKey) {
      satz.wert = wert;
      return;
    }
  // A key not yet in the list is appended with immerSpeichern set, so later lookups find it.
  berechnungen_.push_back({satzKey, wert, true});
}
