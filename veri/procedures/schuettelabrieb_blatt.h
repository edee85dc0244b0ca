#pragma once
// Shaking abrasion, calculation sheet of one series (C_PCDlg_B_Schuettelabrieb,
// TP Gestein-StB 6.6.3): three bitumen-bound specimens weighed after 90
// minutes and after 3 days of water storage and after shaking. Per specimen,
// with the masses in g:
//   V_A = M_LA1 - M_WA1                      volume after 90 minutes (row 3)
//   V_V = M_LA2 - M_WA2 (90 minutes)         volume with water (row 6)
//   W   = (M_WA2 - M_tr + V_A) / V_A * 100   when V_V >= V_A, else
//         (M_LA2 - M_tr) / V_A * 100         water absorption, Vol.-% (row 7)
//   V_Q = M_LA2 - M_WA2 (3 days)             volume after 3 days (row 10)
//   Q   = (V_Q - V_A) / V_A * 100            swelling, Vol.-% (row 11)
//   S_A = (M_LA2 - M_s) / M_LA2 * 100        shaking abrasion, M.-% (row 13)
// A value is computed only from given masses (and never divided by 0); the
// entered masses are rounded to 2 decimals (not the mass after shaking), the
// results shown with 2 decimals, the row means with 1, computed after every
// value of their row. Rows 3, 10 and 12 have no mean.
// Record: 52 fields each followed by ";": the 42 specimen values row after
// row, six empty fields, then the particle densities 0,125/2,0, 0/0,125 and
// 0/2 mm and the bitumen mass.
#include <array>
#include <string>

#include "veri/dialogs/pcberdlg_model.h"

class C_PCDlg_B_SchuettelabriebModel : public CPCBerDlgModel {
 public:
  static constexpr int kZeilen = 14;
  static constexpr int kProben = 3;
  // Rows whose specimen values the result dialog takes.
  static constexpr int kZeileW = 7;
  static constexpr int kZeileQ = 11;
  static constexpr int kZeileSA = 13;

  explicit C_PCDlg_B_SchuettelabriebModel(int pruefkriteriumId = 0);

  // Row r, specimen p: probenWerte[3r + p].
  std::array<std::string, kZeilen * kProben> probenWerte;
  std::array<std::string, kZeilen> mittelwerte;
  // Particle densities 0,125/2,0 (1558), 0/0,125 (1560), 0/2 mm (1562) in
  // Mg/m³, bitumen mass in g (1564).
  std::array<std::string, 4> zusatzWerte;

  std::string& Wert(int zeile, int probe) { return probenWerte[static_cast<size_t>(zeile * kProben + probe)]; }
  const std::string& Wert(int zeile, int probe) const {
    return probenWerte[static_cast<size_t>(zeile * kProben + probe)];
  }
  // The control ids of row r: specimens 1 to 3, then the mean.
  static const std::array<int, kProben + 1>& ZeilenIds(int zeile);
  // Whether the row is typed (else computed).
  static bool IsEingabeZeile(int zeile);

  void Recalculate() override;

 protected:
  void ReadRecord(std::string_view berechnung) override;
  std::string BuildRecord() const override;
};
