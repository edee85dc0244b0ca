#pragma once
// CGeo_b_KornformDlg's model: the shape-index sheet (DIN EN 933-4) that the
// particle-shape dialog opens with "...". Per size fraction the masses of
// badly and of well shaped grains [g]; per fraction and in total their sum
// and the two shares [%]. Its result is the total share of badly shaped
// grains, the shape index SI.
//
// Record: for each of the 15 rows the badly shaped mass, "|", the well
// shaped mass, "|" (30 fields, each followed by "|"). The 15th row has no
// fraction and stays disabled; it is stored all the same.
//
// A total is shown as soon as its column has an entry, and the shares as
// soon as both totals give more than 0.01 g: a sample without badly shaped
// grains has the shape index 0.
#include <array>
#include <string>

#include "veri/grading/geo_blatt.h"

class CGeo_b_KornformModel : public CGeoBlattModel {
 public:
  static constexpr int kZeilen = 15;
  // The fractions [mm], row by row; the 15th row has none.
  static const std::array<const char*, kZeilen>& Fraktionen();
  // The control ids of a row's cells (kZeilen: the row "Summe:"), column by
  // column: badly shaped mass, its share, well shaped mass, its share, sum.
  static std::array<int, 5> ZellenIds(int zeile);

  CGeo_b_KornformModel();

  struct Zeile {
    std::string schlecht;        // input [g]
    std::string gut;             // input [g]
    std::string schlechtAnteil;  // [%]
    std::string gutAnteil;       // [%]
    std::string summe;           // [g]
  };
  std::array<Zeile, kZeilen> zeilen;
  Zeile gesamt;  // the row "Summe:"

  // Whether the row takes masses (it has a fraction).
  static bool IsEingabeZeile(int zeile);

  void Recalculate() override;
  // The total share of badly shaped grains.
  std::string Ergebnis() const override { return gesamt.schlechtAnteil; }

 protected:
  void ReadRecord(std::string_view berechnung) override;
  std::string BuildRecord() const override;
};
