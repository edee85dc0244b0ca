#pragma once
// Geometric results of a laboratory number of the report folder, entered
// through the property dialogs' models and stored as the lab-number dialog
// stores them; `anforderungen` (key, value) are set on the material before,
// as the material definitions would hold them.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/makepdf/zeugnis_ordner.h"
#include "veri/procedures/pruefkriterium_dispatch.h"
#include "veri/workspace/labornr_dlg_model.h"

template <typename Model>
bool StoreGeoErgebnis(const ZeugnisOrdner& ordner, const std::string& nummer, int controlId,
                      const std::function<void(Model&)>& eingeben,
                      const std::vector<std::pair<std::string, std::string>>& anforderungen = {}) {
  CLaborNr record;
  if (!ordner.FindRecord(nummer, record)) return false;
  for (const auto& [key, wert] : anforderungen)
    record.GetMaterial()->SetAnforderung(ZeugnisOrdner::kVorschrift, key, wert);
  const PruefDialogAufruf aufruf = MakeGeoDialogAufruf(record, *FindGeoButton(controlId), false, {});
  Model model;
  model.LoadFrom(aufruf);
  eingeben(model);
  PruefErgebnis ergebnis;
  model.StoreTo(ergebnis);
  return StorePruefErgebnis(record, aufruf, ergebnis);
}
