#pragma once
// Water content, loss on ignition and void content: sheets of the standard
// result dialog whose record holds only the typed values, in groups "[...]"
// with ";" between the fields. Typed values are shown with their decimals
// (FormatNumber) after every change.
//
// C_B_PCDlg_FuellerWassergehalt, water content of filler (74): wet and dry
//   mass with dish and the dish (1 decimal), the wet and the dry mass, and
//   100 (wet - dry) / dry [M.-%] (1 decimal).
//   Record "[" wet ";" dry ";" dish "]".
// C_B_PCDlg_Glueverlust, loss on ignition (67): container, mass before and
//   after ignition [mg] (2 decimals); the loss in percent of the sample
//   (1 decimal), shown when it is above 0.
//   Record "[" container ";" before ";" after ";" loss "]"; the loss is not
//   read back.
// C_B_PCDlg_Hohlraumgehalt, void content after Rigden (75, 94): three trials
//   of height [mm] and mass [g] of the compacted sample (2 decimals), one
//   particle density for all (2 decimals), the void content
//   100 (1 - mass / (height * 0.5064 cm² * density)) [V.-%] (1 decimal, also
//   when negative) and, once all three have one, their mean.
//   Record "[" heights "][" masses "][" density "]".
#include <array>
#include <string>

#include "veri/dialogs/pcberdlg_model.h"

class C_B_PCDlg_FuellerWassergehaltModel : public CPCBerDlgModel {
 public:
  explicit C_B_PCDlg_FuellerWassergehaltModel(int pruefkriteriumId = 0);

  std::string feuchtMitSchale;   // 1112
  std::string trockenMitSchale;  // 1007
  std::string schale;            // 1019
  std::string feucht;            // 1036
  std::string trocken;           // 1037
  std::string wassergehalt;      // 1008, what the opener takes

  void Recalculate() override;

 protected:
  void ReadRecord(std::string_view berechnung) override;
  std::string BuildRecord() const override;
};

class C_B_PCDlg_GlueverlustModel : public CPCBerDlgModel {
 public:
  explicit C_B_PCDlg_GlueverlustModel(int pruefkriteriumId = 0);

  std::string behaelter;    // 1147
  std::string vorGluehen;   // 1410
  std::string nachGluehen;  // 1430
  std::string glueverlust;  // 1450, what the opener takes

  void Recalculate() override;

 protected:
  void ReadRecord(std::string_view berechnung) override;
  std::string BuildRecord() const override;
};

class C_B_PCDlg_HohlraumgehaltModel : public CPCBerDlgModel {
 public:
  static constexpr int kVersuche = 3;
  // Cross-section of the cylinder in cm².
  static constexpr double kQuerschnitt = 5.064;

  explicit C_B_PCDlg_HohlraumgehaltModel(int pruefkriteriumId = 0);

  struct Versuch {
    std::string hoehe;           // 1147 1145 1146
    std::string masse;           // 1410 1411 1412
    std::string rohdichte;       // 1430 typed; 1431 1432 copies of trial 1
    std::string hohlraumgehalt;  // 1450 1451 1452, what the opener takes
  };
  std::array<Versuch, kVersuche> versuche;
  std::string mittelwert;  // 1043, the opener's condition

  void Recalculate() override;

 protected:
  void ReadRecord(std::string_view berechnung) override;
  std::string BuildRecord() const override;
};
