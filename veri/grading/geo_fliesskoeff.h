#pragma once
// The flow-coefficient dialog CGeo_FliesskoeffDlg (test 237, DIN EN 933-6):
// the flow time Ecse of the reference sample and up to five measured flow
// times [s]; every measured time is corrected by the difference between the
// fixed flow time of the reference sand (32 s) and Ecse, and the mean of the
// corrected times, the flow coefficient Ecs [s, whole seconds], is judged
// through the requirement list ("FLIESSKOEFFIZIENT_KAT"). The particle
// density of the sample [Mg/m³] is recorded with it.
//
// Result record ("FLIESSKOEFFIZIENT"), 16 "@" sub-values: the corrected
// times 1 to 5, Ecs, the particle density, Ecse, "{{SOLL}}", "{{IST}}",
// "{{ERFUELLT}}", the measured times 1 to 5. No calculation record.
#include <array>
#include <string>

#include "veri/grading/geo_dialog_modell.h"

class CGeo_FliesskoeffModel : public CGeoDialogModel {
 public:
  static constexpr int kPruefkriteriumId = 237;
  static constexpr int kZeiten = 5;
  // The flow time of the reference sand [s].
  static constexpr double kReferenzsand = 32.0;

  CGeo_FliesskoeffModel();

  std::string referenzsand;                     // 1592, "32" after a calculation
  std::string ecse;                             // 1046, whole seconds
  std::string ecs;                              // 1045, computed
  std::string rohdichte;                        // 1044, two decimals
  std::array<std::string, kZeiten> zeiten;      // 1039, 1040, 1038, 1041, 1042
  std::array<std::string, kZeiten> korrigiert;  // 1033 to 1037, computed

  void Load() override;
  // Rounds the inputs, corrects the times, forms Ecs and judges it.
  void Recalc();

 protected:
  void BuildErgebnis() override;
};
