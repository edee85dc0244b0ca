#include "veri/grading/geo_bemerkung.h"

// The remark belongs to no test criterion.
CGeo_BemerkungModel::CGeo_BemerkungModel() : CPruefDialogModel(0) {}

void CGeo_BemerkungModel::Load() {
  text = ergebnis;
}

void CGeo_BemerkungModel::StoreTo(PruefErgebnis& e) {
  ergebnis = text;
  CPruefDialogModel::StoreTo(e);
}

std::string CGeo_BemerkungModel::Fenstertitel() const {
  return "Bemerkungen :  " + caption;
}
