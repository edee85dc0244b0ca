#pragma once
// Ballast impact sheet (C_B_PCDlg_Schotterschlag), impact test on railway
// ballast: for three trials the test portion E, its mass K with a shape ratio
// above 3:1 and the mass R retained on the 8 mm sieve. SD = (E - R) / E * 100
// per trial (one decimal), the mean SD of the unrounded trial values (none),
// and the share of poorly shaped particles of the three portions together,
// sum K * 100 / sum E (none).
// Record: "[" E ";" K ";" R "]" per trial.
#include <array>
#include <string>

#include "veri/dialogs/pcberdlg_model.h"

class C_B_PCDlg_SchotterschlagModel : public CPCBerDlgModel {
 public:
  static constexpr int kVersuche = 3;

  explicit C_B_PCDlg_SchotterschlagModel(int pruefkriteriumId = 0);

  struct Versuch {
    std::string einwaage;  // E [g]
    std::string kornform;  // K [g], shape ratio above 3:1
    std::string rest;      // R [g], above 8 mm
    std::string sd;        // the trial's SD, what the opener takes
  };
  // Edits: trial 1 1147 1145 1146 1148, trial 2 1410-1413, trial 3 1430-1433.
  std::array<Versuch, kVersuche> versuche;
  std::string summeEinwaage;   // 1450
  std::string summeKornform;   // 1451
  std::string mittelSd;        // 1453
  std::string kornformAnteil;  // "Kornform:" [%] (1165)

  void Recalculate() override;

 protected:
  void ReadRecord(std::string_view berechnung) override;
  std::string BuildRecord() const override;

 private:
  std::string ungenutzt;  // 1452, a cell no computation fills
};
