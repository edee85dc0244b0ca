#pragma once
// Frost calculation sheet (C_B_PCDlg_FrostBerech2), DIN EN 1367-1 on
// recycled material: for three samples the initial mass a, the mass b
// retained above 4,0 mm after the freeze-thaw test and the mass c between
// 0,71 and 4,0 mm give
//   the loss below 4,0 mm   (a - b) / a * 100
//   the mass below 0,71 mm  x = a - b - c
//   the loss below 0,71 mm  x / a * 100
// in M.-% with one decimal, and the mean of each loss over the samples that
// have it. The masses are rounded to one decimal when typed.
// Record: the 18 values (per sample a, b, c, x and the two losses), each
// followed by ";", no brackets; the means are not stored.
#include <array>
#include <string>

#include "veri/dialogs/pcberdlg_model.h"

class C_B_PCDlg_FrostBerech2Model : public CPCBerDlgModel {
 public:
  static constexpr int kProben = 3;

  explicit C_B_PCDlg_FrostBerech2Model(int pruefkriteriumId = 0);

  struct Probe {
    std::string einwaage;         // a [g]: 1145, 1411, 1431
    std::string ueber4;           // b [g], "> 4.0": 1146, 1412, 1432
    std::string zwischen;         // c [g], "0,71 - 4.0": 1148, 1413, 1433
    std::string unter071;         // x [g], "0.063 - 071": 1374, 1414, 1434
    std::string verlustUnter4;    // [M.-%]: 1375, 1415, 1435
    std::string verlustUnter071;  // [M.-%]: 1376, 1416, 1436
  };
  std::array<Probe, kProben> proben;
  // The control ids of a sample's cells, in the order of Probe.
  struct ProbeIds {
    int einwaage, ueber4, zwischen, unter071, verlustUnter4, verlustUnter071;
  };
  static const ProbeIds& Ids(size_t probe);
  // Means of the two losses (1192, 1202).
  std::string mittelUnter4;
  std::string mittelUnter071;
  // Both means rest on all three samples; set by every recalculation.
  bool vollstaendig = false;

  void Recalculate() override;

 protected:
  void ReadRecord(std::string_view berechnung) override;
  std::string BuildRecord() const override;
};
