#pragma once
// The particle-density and water-absorption sheets of four specimens (I to
// IV), DIN EN 1097-6: CPcDlg_B_3RohWasser by the pycnometer method and
// CPcDlg_B_3RohWassKorb by the wire-basket method. Both share the cells and
// the record; the water density is taken as 1 Mg/m³.
//
// Per specimen the density block has ten cells:
//   0 pycnometer no. (free text)   5 pycnometer + water + sample [g]
//   1 calibration weight [g]             (basket: mass under water)
//   2 pycnometer + sample [g]      6 saturated surface-dry mass [g]
//   3 dry mass [g] = 2 - 1         7 rd  8 a  9 ssd [Mg/m³]
//   4 pycnometer + water [g]
//        (basket: dry mass, typed)
// The basket form shows no cells 0 to 3 but keeps them in the record. The
// water-absorption block shows per specimen the dry and the surface-dry mass
// and WA = 100 (surface-dry - dry) / dry [M.-%]; a genuine 0.0 is a result.
// A value is computed only from weighings that are typed: rd needs all of
// them, a no surface-dry mass, ssd no dry mass; an empty cell is no 0.
//
// Record: rows 0-3 the water-absorption cells of I-IV (3 each), rows 4-7 the
// density cells of I-IV (10 each), every cell followed by "@", every row by
// "|".
#include <array>
#include <string>

#include "veri/procedures/tabellen_blatt.h"

class C3RohWasserBlattModel : public CTabellenBlattModel {
 public:
  static constexpr int kProben = 4;
  // Cells of the density block.
  static constexpr size_t kNummer = 0;
  static constexpr size_t kEichgewicht = 1;
  static constexpr size_t kPyknometerProbe = 2;
  static constexpr size_t kTrocken = 3;
  static constexpr size_t kPyknometerWasser = 4;       // basket: the dry mass
  static constexpr size_t kPyknometerWasserProbe = 5;  // basket: under water
  static constexpr size_t kOberflaechentrocken = 6;
  static constexpr size_t kRd = 7;
  static constexpr size_t kA = 8;
  static constexpr size_t kSsd = 9;
  // Cells of the water-absorption block.
  static constexpr size_t kWaTrocken = 0;
  static constexpr size_t kWaFeucht = 1;
  static constexpr size_t kWasseraufnahme = 2;

  const bool korbverfahren;

  // Cell of the density block / of the water-absorption block of a specimen
  // (0 to 3).
  std::string& Dichte(size_t probe, size_t zelle) { return tabelle[kProben + probe][zelle]; }
  const std::string& Dichte(size_t probe, size_t zelle) const { return tabelle[kProben + probe][zelle]; }
  std::string& Wasser(size_t probe, size_t zelle) { return tabelle[probe][zelle]; }
  const std::string& Wasser(size_t probe, size_t zelle) const { return tabelle[probe][zelle]; }

  // rd, a, ssd and the water absorption of a specimen, as shown.
  std::array<std::string, 4> Ergebnisse(size_t probe) const;

  void Recalculate() override;

 protected:
  C3RohWasserBlattModel(BlattArt art, int pruefkriteriumId, bool korbverfahren);

 private:
  // rd, a and ssd of the specimen from its (rounded) inputs.
  void RecalculateDichten(size_t probe);
  void RecalculateWasseraufnahme(size_t probe);
};

class CPcDlg_B_3RohWasserModel : public C3RohWasserBlattModel {
 public:
  explicit CPcDlg_B_3RohWasserModel(int pruefkriteriumId);
};

class CPcDlg_B_3RohWassKorbModel : public C3RohWasserBlattModel {
 public:
  explicit CPcDlg_B_3RohWassKorbModel(int pruefkriteriumId);
};
