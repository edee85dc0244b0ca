#pragma once
// Water absorption, water solubility, water sensitivity and wear: tables of
// test portions (tabellen_blatt.h) of the standard result dialog.
//
// C_PC_B_Wasseraufn_Verwitterung, water absorption for the weathering
//   test (35): four specimens of dry mass M and wet mass M1 (2 decimals), the
//   water mass M1 - M (2 decimals) and 100 (M1 - M) / M [%] (1 decimal);
//   row 5 of the record is the "Mittelwert" column with the means of both.
// C_PC_B_Fueller_Wasserloes, water solubility (78, 96): two portions of
//   filter and glass M, filler M1 and filter and glass after evaporating M2
//   (4 decimals), the residue M2 - M (4 decimals) and 100 (M1 - residue) / M1
//   [M.-%] (2 decimals); the mean (1 decimal) is not stored.
// C_PC_B_Wasserempf_Fueller, water sensitivity (79): M, M1, M2 (3 decimals),
//   Ws = 100 (M2 - M1) / M (2 decimals) and Ws rounded up (from .501) to a
//   whole number, not stored.
// C_PC_B_Verschleiss, micro-Deval coefficient (33): two portions of the mass
//   before M and after M1 the test (whole grams), 100 (M - M1) / M
//   (1 decimal); the mean (no decimals) is not stored.
// Water mass, absorption, residue and solubility computed from given masses
// are results also when they are 0.
#include <string>

#include "veri/procedures/tabellen_blatt.h"

class C_PC_B_Wasseraufn_VerwitterungModel : public CTabellenBlattModel {
 public:
  static constexpr size_t kProben = 4;
  static constexpr size_t kMittelZeile = 4;
  // Cells of a row.
  static constexpr size_t kTrocken = 0;
  static constexpr size_t kFeucht = 1;
  static constexpr size_t kWasser = 2;
  static constexpr size_t kWasseraufnahme = 3;

  explicit C_PC_B_Wasseraufn_VerwitterungModel(int pruefkriteriumId);

  void Recalculate() override;
};

class C_PC_B_Fueller_WasserloesModel : public CTabellenBlattModel {
 public:
  static constexpr size_t kPortionen = 2;
  static constexpr size_t kM = 0;
  static constexpr size_t kM1 = 1;
  static constexpr size_t kM2 = 2;
  static constexpr size_t kRueckwaage = 3;
  static constexpr size_t kWasserloeslichkeit = 4;

  explicit C_PC_B_Fueller_WasserloesModel(int pruefkriteriumId);

  // 1044, not stored.
  std::string mittelwert;

  void Recalculate() override;
};

class C_PC_B_Wasserempf_FuellerModel : public CTabellenBlattModel {
 public:
  static constexpr size_t kM = 0;
  static constexpr size_t kM1 = 1;
  static constexpr size_t kM2 = 2;
  static constexpr size_t kWs = 3;

  explicit C_PC_B_Wasserempf_FuellerModel(int pruefkriteriumId);

  // 1037, not stored.
  std::string aufgerundet;

  void Recalculate() override;
};

class C_PC_B_VerschleissModel : public CTabellenBlattModel {
 public:
  static constexpr size_t kPortionen = 2;
  static constexpr size_t kM = 0;
  static constexpr size_t kM1 = 1;
  static constexpr size_t kKoeffizient = 2;

  explicit C_PC_B_VerschleissModel(int pruefkriteriumId);

  // 1411, not stored.
  std::string mittelwert;

  void Recalculate() override;
};
