#include "veri/grading/geo_bemerkung.h"

void CGeo_BemerkungModel::LoadFrom(const PruefDialogAufruf& aufruf) {
  text = aufruf.ergebnis;
  nurLesen = aufruf.nurLesen;
  caption = aufruf.caption;
}

void CGeo_BemerkungModel::StoreTo(PruefErgebnis& ergebnis) const {
  ergebnis = {};
  ergebnis.ergebnis = text;
}

std::string CGeo_BemerkungModel::Titel() const {
  return "Bemerkungen :  " + caption;
}
