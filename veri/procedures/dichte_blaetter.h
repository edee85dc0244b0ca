#pragma once
// The density sheets of the standard result dialog, tables of specimens
// (tabellen_blatt.h). The opener takes each specimen's density as a single
// value.
//
// C_PC_B_Schuettdichte, bulk density (9, 89), three rows of
//   container mass, container volume, container + sample (1 decimal) and
//   the density (m - d) / V (3 decimals); the mean (2 decimals) stands in
//   the "Mittelwert" cell of row 3, the only one of that column computed.
// C_PC_B_RohdichteFueller, particle density of filler or sand (88, 100),
//   three pycnometer fillings: no., m1, m2, m3, V (4 decimals); dry mass
//   m2 - m1, liquid m3 - m2, its volume (m3 - m2) / 0.997 (the density of
//   water in g/cm³), the sample's volume V - that and the density; the mean
//   (2 decimals) is not stored.
// C_PC_B_Rohdichte_Standard, particle density (4), two fillings: M1, M2, M3,
//   V (2 decimals), the water density (3 decimals) and the density
//   (M2 - M1) / (V - (M3 - M2) / water density) (3 decimals); the mean
//   (2 decimals) is not stored.
#include <array>
#include <string>

#include "veri/procedures/tabellen_blatt.h"

class C_PC_B_SchuettdichteModel : public CTabellenBlattModel {
 public:
  static constexpr size_t kZeilen = 3;
  // Cells of a row.
  static constexpr size_t kGefaess = 0;
  static constexpr size_t kVolumen = 1;
  static constexpr size_t kGefaessProbe = 2;
  static constexpr size_t kDichte = 3;
  static constexpr size_t kMittel = 4;

  explicit C_PC_B_SchuettdichteModel(int pruefkriteriumId);

  void Recalculate() override;
};

class C_PC_B_RohdichteFuellerModel : public CTabellenBlattModel {
 public:
  static constexpr size_t kZeilen = 3;
  static constexpr double kDichteWasser = 0.997;
  // Cells of a row (a pycnometer filling).
  static constexpr size_t kNummer = 0;
  static constexpr size_t kM1 = 1;
  static constexpr size_t kM2 = 2;
  static constexpr size_t kTrocken = 3;
  static constexpr size_t kM3 = 4;
  static constexpr size_t kVolumen = 5;
  static constexpr size_t kLoesungsmittel = 6;
  static constexpr size_t kLoesungsmittelVolumen = 7;
  static constexpr size_t kProbeVolumen = 8;
  static constexpr size_t kDichte = 9;

  explicit C_PC_B_RohdichteFuellerModel(int pruefkriteriumId);

  // 1493, not stored.
  std::string mittelwert;

  void Recalculate() override;
};

class C_PC_B_Rohdichte_StandardModel : public CTabellenBlattModel {
 public:
  static constexpr size_t kZeilen = 2;
  static constexpr size_t kM1 = 0;
  static constexpr size_t kM2 = 1;
  static constexpr size_t kM3 = 2;
  static constexpr size_t kVolumen = 3;
  static constexpr size_t kDichteWasser = 4;
  static constexpr size_t kDichte = 5;

  explicit C_PC_B_Rohdichte_StandardModel(int pruefkriteriumId);

  // 1412, not stored.
  std::string mittelwert;

  void Recalculate() override;
};
