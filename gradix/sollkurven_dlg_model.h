#pragma once
// The target curve dialog "Sollkurven auswählen für das Kornsummendiagramm"
// as data: the curves of "#sollkurven" written for the material's d/D, one
// row each, checked when the cell's value holds the curve. A value holds at
// most one general curve and one curve of the declared-value group ("MDV"
// or "SDV"), both of the same size code.
//
//   CSollkurvenDlgModel model;
//   model.LoadFrom(cell, FilterSollkurven(records, material.FormatKorngroessen()));
//   model.SetChecked(row, true);   // unchecks what the rule says
//   model.StoreTo(cell);           // OK
#include <string>
#include <string_view>
#include <vector>

struct SollkurvenZeile {
  std::string record;  // as joined from the file; stored as it is
  std::string name;    // field 1, shown in the list
  std::string code;    // field 0, the size code
  bool mdv = false;    // declared-value group; shown "MDV", else "allg."
  bool checked = false;
};

class CSollkurvenDlgModel {
 public:
  // One row per offered record, in file order; a row is checked when the
  // value contains its record text.
  void LoadFrom(std::string_view wert, const std::vector<std::string>& angeboten);
  // The chosen records in row order, separated by 0xBF: of each group the
  // first checked row (a row the user checks is the only one of its group),
  // the second only with the first one's size code.
  void StoreTo(std::string& wert) const;

  // Checking a row unchecks every other row but one of the other group with
  // the same size code; unchecking changes nothing else.
  void SetChecked(int row, bool checked);

  static std::string GruppenText(const SollkurvenZeile& zeile) { return zeile.mdv ? "MDV" : "allg."; }

  std::vector<SollkurvenZeile> zeilen;
};
