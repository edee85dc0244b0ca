#pragma once
// Geometric results of a laboratory number of the report folder, entered
// through the property dialogs' models and stored as the lab-number dialog
// stores them.
#include <functional>
#include <string>

#include "tests/makepdf/zeugnis_ordner.h"
#include "veri/procedures/pruefkriterium_dispatch.h"
#include "veri/workspace/labornr_dlg_model.h"

template <typename Model>
bool StoreGeoErgebnis(const ZeugnisOrdner& ordner, const std::string& nummer, int controlId,
                      const std::function<void(Model&)>& eingeben) {
  CLaborNr record;
  if (!ordner.FindRecord(nummer, record)) return false;
  const PruefDialogAufruf aufruf = MakeGeoDialogAufruf(record, *FindGeoButton(controlId), false, {});
  Model model;
  model.LoadFrom(aufruf);
  eingeben(model);
  PruefErgebnis ergebnis;
  model.StoreTo(ergebnis);
  return StorePruefErgebnis(record, aufruf, ergebnis);
}
