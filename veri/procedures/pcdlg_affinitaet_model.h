#pragma once
// The model of the bitumen-affinity result dialog C_PCDlg_affinitaet
// (criterion 51, DIN EN 12697-11): the share of the aggregate surface still
// covered with binder after 6, 12, 24, 36 and 72 hours, as whole per cent,
// with the bitumen grade and the additive. The test is determined once at
// least one share and a bitumen grade are given; the requirement list then
// judges "1", and its verdict is the outcome.
//
// Record (BuildResultRecord): group 0 "1" when determined; group 1
// designation + "{{ERGAENZENDE_BEZ}}" | month | grading | value list |
// bitumen grade | additive; group 2 the value list again. The value list
// holds "<hours>/<share> " for each storage time ("6/88 12/ 24/ 36/ 72/ ").
#include <array>
#include <string>

#include "veri/dialogs/bem_dialog_model.h"

class C_PCDlg_affinitaetModel : public CPCDlg1Model {
 public:
  static constexpr std::array<const char*, 5> kStunden = {"6", "12", "24", "36", "72"};

  explicit C_PCDlg_affinitaetModel(int pruefkriteriumId);

  // Covered share after each storage time (1033, 1034, 1035, 1036, 1039).
  std::array<std::string, 5> umhuellteFlaeche;
  // Bitumen grade (1042) and additive (1043).
  std::string bitumensorte;
  std::string additiv;

  std::string BitumensorteKey() const { return "BITUMENSORTE_" + RecordKey(); }
  std::string AdditivKey() const { return "ADDITIV_" + RecordKey(); }

  // The start: values from the record, then Recalculate.
  void Load() override;
  // The shares as whole numbers; the list judges "1" when determined.
  void Recalculate();
  // OK: Recalculate, then the record; the outcome is the list's verdict.
  void StoreTo(PruefErgebnis& ergebnis) override;

  // At least one share and a bitumen grade (blanks alone are none).
  bool IsErmittelt() const;
  std::string WerteListe() const;
};

// A stored record as a report prints it: the given shares with their storage
// times and the bitumen grade ("6 h: 88, 24 h: 80; Bitumen 70/100"); empty
// without a share.
std::string AffinitaetDruckText(const std::string& ergebnis);
