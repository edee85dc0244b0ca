/*
 * Answers a class row's questions for one criterion: whether a calculation record applies, its
 * key, and what a stored result prints and is judged by.
 */
#include "veri/dialogs/pruef_dialog_klasse.h"

#include <algorithm>

#include "common/record_string.h"
#include "veri/dialogs/ergebnis_record.h"

bool BerechnungsKey::IsFor(int pruefkriteriumId) const {
  return nurFuer.empty() || std::find(nurFuer.begin(), nurFuer.end(), pruefkriteriumId) != nurFuer.end();
}

std::string BerechnungsKey::KeyFor(const std::string& ergebnisKey) const {
  // Testing for empty first keeps front() off an empty string, where it is undefined.
  return !key.empty() && key.front() == '_' ? ergebnisKey + key : key;
}

DruckWert PruefDialogKlassenZeile::DruckWertAus(int pruefkriteriumId, const std::string& ergebnis) const {
  if (druckWert) return druckWert(pruefkriteriumId, ergebnis);
  const std::string wert = TrimmedCopy(GetErgebnisGruppe(ergebnis, 2));
  return {wert, wert};
}
