#pragma once
// CGeo_b_PlattigkeitDlg's model: the flakiness-index sheet (DIN EN 933-3)
// that the flakiness dialog opens with "...". For 18 size classes di/Di the
// mass Ri of the class and the mass mi passing its bar sieve [g]; per class
// FLi = mi / Ri x 100, the sums M1 = sum Ri and M2 = sum mi, and the
// flakiness index FI = M2 / M1 x 100, the sheet's result.
//
// Record: 36 fields, each followed by "|": Ri of rows 1 to 13, mi of rows 1
// to 13, Ri of rows 14 to 18, mi of rows 14 to 18.
//
// M2 and FI are computed as soon as an mi is entered (with Ri above 0): a
// sample without flaky grains has the flakiness index 0.
#include <array>
#include <string>

#include "veri/grading/geo_blatt.h"

class CGeo_b_PlattigkeitModel : public CGeoBlattModel {
 public:
  static constexpr int kZeilen = 18;

  struct Klasse {
    const char* kornklasse;    // di/Di [mm]
    const char* schlitzweite;  // of the bar sieve [mm]
  };
  static const std::array<Klasse, kZeilen>& Klassen();
  // The control ids of a row: the labels of its class and slot width, then
  // its cells Ri, mi and FLi.
  struct ZeilenIds {
    int kornklasse, schlitzweite, ri, mi, fli;
  };
  static const std::array<ZeilenIds, kZeilen>& Ids();
  // The cells M1, M2 and FI.
  static constexpr int kM1Id = 1322;
  static constexpr int kM2Id = 1323;
  static constexpr int kFiId = 1325;

  CGeo_b_PlattigkeitModel();

  struct Zeile {
    std::string ri;   // input [g]
    std::string mi;   // input [g]
    std::string fli;  // computed
  };
  std::array<Zeile, kZeilen> zeilen;
  std::string m1, m2, fi;

  void Recalculate() override;
  std::string Ergebnis() const override { return fi; }

 protected:
  void ReadRecord(std::string_view berechnung) override;
  std::string BuildRecord() const override;
};
