/*
 * Builds the common part of a dialog call from a lab number and writes the dialog's result back.
 * Calculation records are searched by key in the call, both to read a value and to decide which
 * returned records may be stored.
 */
#include "veri/dialogs/pruef_dialog_aufruf.h"

#include <utility>

#include "veri/workspace/labor_nr.h"
#include "veri/workspace/labor_nr_aendern.h"
#include "veri/workspace/labornr_dlg_model.h"

const BerechnungsSatz* PruefDialogAufruf::Berechnung(const std::string& satzKey) const {
  for (const BerechnungsSatz& satz : berechnungen)
    if (satz.key == satzKey) return &satz;
  return nullptr;
}

BerechnungsSatz* PruefDialogAufruf::Berechnung(const std::string& satzKey) {
  // as_const picks the const overload, so the search exists once; without it this function would
  // call itself without end.
  return const_cast<BerechnungsSatz*>(std::as_const(*this).Berechnung(satzKey));
}

std::string PruefDialogAufruf::BerechnungsWert(const std::string& satzKey) const {
  const BerechnungsSatz* satz = Berechnung(satzKey);
  return satz ? satz->wert : std::string();
}

PruefDialogAufruf MakeLaborDialogAufruf(const CLaborNr& record, const std::string& key, bool nurLesen,
                                        const WerkUmfeld& werk) {
  PruefDialogAufruf a;
  a.key = key;
  a.ergebnis = record.GetValue(key);
  a.nurLesen = nurLesen;
  a.caption = FormatLaborNrCaption(record);
  a.material = record.GetMaterial();
  a.vorschriften = &record.GetVorschriften();
  a.werk = werk;
  return a;
}

bool StorePruefErgebnis(CLaborNr& record, const PruefDialogAufruf& aufruf, const PruefErgebnis& ergebnis,
                        std::string* fehler) {
  // Writes go to `changed`, the record SaveLaborNrChange hands in, and not directly to `record`.
  auto store = [&](CLaborNr& changed) {
    // Only the records the call handed in, by the call's rule.
    for (const BerechnungsSatz& satz : ergebnis.berechnungen) {
      const BerechnungsSatz* gerufen = aufruf.Berechnung(satz.key);
      // immerSpeichern is read from the call's record, not the returned one. With it false, an
      // empty value leaves the stored one standing; with it true, the empty value is written.
      if (gerufen && (gerufen->immerSpeichern || !satz.wert.empty())) changed.SetValue(satz.key, satz.wert);
    }
    changed.SetResult(aufruf.key, ergebnis.ergebnis, ergebnis.ausgewertet, ergebnis.erfuelltStatus);
  };
  return SaveLaborNrChange(record, store, fehler);
}
