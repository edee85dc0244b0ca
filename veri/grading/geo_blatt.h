#pragma once
// The calculation sheets of the geometric dialogs (shape index, flakiness
// index, crushed surfaces): a modal form that takes the masses of a test and
// computes the dialog's value from them. Their readings live between visits
// in the calculation record, which the dialog keeps and the lab number
// stores under the result key followed by "_B".
//
// Every sheet keeps this contract:
//   LoadFrom(record)  the masses from the record, then Recalculate
//   Recalculate()     every derived cell from the masses (the view runs it
//                     when a mass loses the focus)
//   StoreTo()         OK: recalculates first, so a mass confirmed with Enter
//                     counts, then gives the record
//   Ergebnis()        what the dialog takes after OK (empty when the masses
//                     give none)
// Cancel calls nothing: the dialog keeps its value and its record. Sheets
// show no messages; a text that is no number counts as 0.
#include <functional>
#include <string>
#include <string_view>

class CGeoBlattModel {
 public:
  virtual ~CGeoBlattModel() = default;

  void LoadFrom(std::string_view berechnung);
  virtual void Recalculate() = 0;
  std::string StoreTo();
  virtual std::string Ergebnis() const = 0;

 protected:
  // The masses from the record; missing fields read as empty.
  virtual void ReadRecord(std::string_view berechnung) = 0;
  // The record from the masses as they stand.
  virtual std::string BuildRecord() const = 0;
};

// Shows the sheet modally on its model (LoadFrom has run); true when the
// user confirmed it with OK, the controls' texts then being in the model.
// The views give the starter; tests give one that types masses.
using GeoBlattStarter = std::function<bool(CGeoBlattModel&)>;

// The sheet on `berechnung`: after OK the record comes back and `ergebnis`
// takes the sheet's result. True on OK; Cancel changes neither.
bool RunGeoBlatt(CGeoBlattModel& blatt, std::string& berechnung, std::string& ergebnis, const GeoBlattStarter& starten);

// A mass as the sheets keep it: "%.1f" after the nudge away from zero
// (FormatNumber); empty stays empty.
std::string GeoBlattMasse(std::string_view text);
