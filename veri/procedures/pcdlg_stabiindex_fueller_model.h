#pragma once
// The model of the filler stabilising-index result dialog
// C_PCDlg_StabiIndexfueller (criterion 77, "in Anlehnung an DIN 52096"): the
// ring-and-ball softening point of the pure bitumen and of the filler-bitumen
// mixtures 50:50, 60:40 and 65:35, the increase of each mixture's softening
// point over the bitumen's (ring_kugel_blatt.h), and the stabilising index,
// the filler-to-bitumen ratio interpolated on a logarithmic scale for an
// increase of 20 °C:
//   with d1 (50:50) above 0 and at most 20:
//   A = 1 + 0.5 (lg 20 - lg d1) / (lg d2 - lg d1)   when d2 (60:40) > 20
//   B = 1 + 0.83 (lg 20 - lg d1) / (lg d3 - lg d1)  when d3 (65:35) > 20
//   index = the mean of those of A and B above 0, 2 decimals.
// An increase is empty unless both of its softening points are given. The
// list judges "0" when there is an index, else nothing; the index itself is
// not judged.
//
// Record (BuildResultRecord): group 0 "1" with an index; field 3 of group 1
// the four softening points, each followed by ";"; group 2 the index, ";",
// the increase at 65:35.
#include <array>
#include <string>

#include "veri/dialogs/bem_dialog_model.h"

class C_PCDlg_StabiIndexfuellerModel : public CPCDlg1Model {
 public:
  explicit C_PCDlg_StabiIndexfuellerModel(int pruefkriteriumId);

  // Softening points of the bitumen and of the mixtures 50:50, 60:40, 65:35
  // (1430-1433), 1 decimal.
  std::array<std::string, 4> erweichungspunkte;
  // Increases of the three mixtures (1451-1453), 1 decimal.
  std::array<std::string, 3> erhoehungen;
  // The increase at 65:35 (1039).
  std::string erhoehung65;
  // The stabilising index (1040), or empty.
  std::string stabiIndex;
  bool indexVorhanden = false;

  // The start: softening points from the record, then Recalculate.
  void Load() override;
  void Recalculate();
  // OK: Recalculate, then the record; the outcome is the list's verdict.
  void StoreTo(PruefErgebnis& ergebnis) override;
};
