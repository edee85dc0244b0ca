#pragma once
// Typing into a calculation sheet's model as its form does: the inputs by
// control id, then OK.
#include <map>
#include <string>
#include <string_view>

#include "veri/dialogs/pcberdlg_model.h"

using Eingaben = std::map<int, std::string>;

// Opens the sheet on the record, types the inputs without leaving a field
// (no recalculation) and confirms it with OK; returns the record OK wrote.
inline std::string TippenUndOk(CPCBerDlgModel& blatt, const Eingaben& eingaben, std::string_view record = "") {
  blatt.LoadFrom(record);
  for (const auto& [id, text] : eingaben) blatt.SetZelle(id, text);
  std::string neu;
  blatt.StoreTo(neu);
  return neu;
}
