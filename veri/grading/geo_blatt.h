#pragma once
// The calculation sheets of the geometric dialogs (shape index, flakiness
// index, crushed surfaces): sheets like every other (CPCBerDlgModel, whose
// contract they keep; cells by control id), with their readings between
// visits in the calculation record, which the dialog keeps and the lab
// number stores under the result key followed by "_B". The dialog runs one
// with RunBerechnungsblatt and then takes its one result, Ergebnis().
#include <string>
#include <string_view>

#include "veri/dialogs/pcberdlg_model.h"

class CGeoBlattModel : public CPCBerDlgModel {
 public:
  using CPCBerDlgModel::CPCBerDlgModel;

  // What the dialog takes after OK (empty when the masses give none).
  virtual std::string Ergebnis() const = 0;
};

// A mass as the sheets keep it: "%.1f" after the nudge away from zero
// (FormatNumber); empty stays empty.
std::string GeoBlattMasse(std::string_view text);
