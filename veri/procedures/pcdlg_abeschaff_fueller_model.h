#pragma once
// The model of the filler appearance result dialog C_PCDlg_ABeachafFueller
// (criterion 91): four descriptive judgements chosen from remembered lists
// (grain-size distribution, agglomerations, impurities, grain surface) and
// the mass shares of the four particle-shape groups as whole percentages.
// The result is complete when all eight inputs are filled; the requirement
// list then judges "0", else nothing.
//
// Record (BuildResultRecord): group 0 "1" when complete; field 3 of group 1
// the four percentages and the four judgements, each followed by ";";
// group 2 empty.
#include <array>
#include <string>

#include "veri/dialogs/bem_dialog_model.h"

class C_PCDlg_ABeachafFuellerModel : public CPCDlg1Model {
 public:
  explicit C_PCDlg_ABeachafFuellerModel(int pruefkriteriumId);

  // Particle-shape groups I to IV in M.-% (1150-1153).
  std::array<std::string, 4> kornform;
  // Grain-size distribution (1018), agglomerations (1003), impurities
  // (1004), grain surface (1005).
  std::array<std::string, 4> beschaffenheit;
  // All eight inputs are filled.
  bool vollstaendig = false;

  // The remembered list of judgement i: the record key and "_COMBO1" to
  // "_COMBO4", and its default entries.
  std::string BeschaffenheitKey(int i) const;
  static const char* BeschaffenheitVorgaben(int i);

  // The start: values from the record, then Evaluate.
  void Load() override;
  // The percentages as whole numbers; complete or not; the list judges.
  void Evaluate();
  // OK: Evaluate, then the record.
  void StoreTo(PruefErgebnis& ergebnis) override;
};

// A stored record as a report prints it: the four judgements with their
// names and the shares of the particle-shape groups ("Korngrößenverteilung:
// gleichförmig; ...; Kornform I/II/III/IV: 10/20/30/40 M.-%").
std::string ABeachafFuellerDruckText(const std::string& ergebnis);
