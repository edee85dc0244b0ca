#pragma once
// Polished-stone value sheet (C_B_PCDlg_Polieren), DIN EN 1097-8: pendulum
// readings on the control stone (rows 1-4) and on the test stone (rows 5-8),
// each row one wheel run (R1, R2) and one edge (I, II), three readings per
// row, shown as whole numbers. From them the control-stone value C, the
// test-stone value S, PSV = S - C + 56, and four single values, one per pair
// of control row i and test row 4 + i, which the opener takes.
// Without control readings there is no C and so no PSV.
// Record: the 80 grid cells row by row, each followed by ";", no brackets.
#include <array>
#include <string>

#include "veri/dialogs/pcberdlg_model.h"

class C_B_PCDlg_PolierenModel : public CPCBerDlgModel {
 public:
  static constexpr int kZeilen = 8;
  static constexpr int kSpalten = 10;
  // Columns, counted from 0: 0-3 texts ("Nr.", "K-Z.", " .", "."), 4-6 the
  // three readings, 7 "R" / "MW1", 8 "C" / "MW2", 9 "56/C" / "S".
  static constexpr int kErsteAblesung = 4;
  static constexpr int kR = 7;
  static constexpr int kC = 8;
  static constexpr int k56DurchC = 9;

  explicit C_B_PCDlg_PolierenModel(int pruefkriteriumId = 0);

  // Rows 0-3 the control stone, 4-7 the test stone.
  std::array<std::array<std::string, kSpalten>, kZeilen> raster;
  // 1534, 1535, 1581, 1582: what the opener takes.
  std::array<std::string, 4> einzelwerte;
  std::string mittelEinzelwerte;  // 1588
  std::string psv;                // 1528

  void Recalculate() override;

  // Control C (row 4, "C") and test S (row 8, "S").
  const std::string& C() const { return raster[3][kC]; }
  const std::string& S() const { return raster[7][k56DurchC]; }

 protected:
  void ReadRecord(std::string_view berechnung) override;
  std::string BuildRecord() const override;
};
