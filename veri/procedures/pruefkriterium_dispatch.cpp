#include "veri/procedures/pruefkriterium_dispatch.h"

#include "common/record_string.h"
#include "veri/procedures/pruef_dialog_klassen.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/labornr_dlg_model.h"

PruefDialogAufruf MakePruefDialogAufruf(const CLaborNr& record, const std::string& zeile, bool nurLesen,
                                        const WerkUmfeld& werk) {
  PruefDialogAufruf a = MakeLaborDialogAufruf(record, GetField(zeile, '|', 3), nurLesen, werk);
  a.zeile = zeile;
  a.pruefkriteriumId = TextToInt(GetField(zeile, '|', 2));
  const PruefDialogKlassenZeile& row = FindPruefDialogKlasse(a.pruefkriteriumId);
  a.klassenName = row.name;
  a.vorlage = row.vorlage;
  a.partnerId = row.PartnerId(a.pruefkriteriumId);
  for (const BerechnungsKey& b : row.berechnungen) {
    if (!b.IsFor(a.pruefkriteriumId)) continue;
    const std::string key = b.KeyFor(a.key);
    a.berechnungen.push_back({key, record.GetValue(key), b.immerSpeichern});
  }
  if (row.extras) row.extras(a, record);
  return a;
}

PruefDialogAufruf MakeGeoDialogAufruf(const CLaborNr& record, const GeoButton& button, bool nurLesen,
                                      const WerkUmfeld& werk) {
  PruefDialogAufruf aufruf = MakeLaborDialogAufruf(record, button.wertKey ? button.wertKey : "", nurLesen, werk);
  for (const char* key : button.berechnungen) aufruf.berechnungen.push_back({key, record.GetValue(key), true});
  return aufruf;
}
