#pragma once
// Alkali input sheet (CPcDlg_B_AlkaliEin): the summary results of the test
// for alkali-sensitive constituents typed grain class by grain class: the
// petrographic test of 4/8, 8/16 and 16/32, the sodium-hydroxide test of all
// classes, and the alkali-sensitivity class of each grain class for opaline
// sandstone (O) and for opaline sandstone with flint (OF). It computes
// nothing; typed numbers are rounded by their row ("-" stays as typed).
//
// Record (the input record, shared with the evaluation sheet): four "|"
// fields of "@" lists: the 12 petrographic values, the 30 values of the
// sodium-hydroxide test, the 10 class choices and the 5 "EI" check marks
// as whole numbers. Missing entries read as empty or 0.
#include <array>
#include <string>

#include "veri/dialogs/pcberdlg_model.h"

class CPcDlg_B_AlkaliEinModel : public CPCBerDlgModel {
 public:
  static constexpr int kPetrographieWerte = 12;
  static constexpr int kNaohWerte = 30;
  static constexpr int kKlassenWahlen = 10;
  static constexpr int kEinstufungen = 5;
  // Class choice: 0 "n/a", 1 EI, 2 EII, 3 EIII.
  static constexpr int kKlassenStufen = 4;

  explicit CPcDlg_B_AlkaliEinModel(int pruefkriteriumId);

  // 4/8, 8/16, 16/32 in each row: "Einwaage" [g] (1451 1471 1491), the shares
  // [M.-%] of constituents not sensitive to alkali (1452 1472 1492), flint
  // (1453 1473 1493), opaline sandstone and doubtful constituents (1454 1474
  // 1494).
  std::array<std::string, kPetrographieWerte> petrographieWerte;
  // 0-4 "Einwaage" [g] of 1/2 to 16/32 (1415 1435 1455 1475 1495); 5-9 mass
  // after the test [g] (1416 ...); 10-11 opaline sandstone and reactive
  // flint [M.-%] of 1/2, 2/4 (1417 1437); then for 4/8, 8/16, 16/32:
  // 12-14 W_O>4 [g] (1457 1477 1497), 15-17 softened grains [g] (1458 ...),
  // 18-20 their share [M.-%] (1459 ...), 21-23 flint density [kg/m³]
  // (1460 ...), 24-26 reactive flint [M.-%] (1461 ...), 27-29 5 x W_O>4 +
  // W_rF [M.-%] (1462 ...).
  std::array<std::string, kNaohWerte> naohWerte;
  // 0-4 opaline sandstone of 1/2 to 16/32, 5-9 with flint; 0 to 3.
  std::array<int, kKlassenWahlen> klassenWahl{};
  // "Einstufung EI" of 1/2 to 16/32 (1370 1371 1372 1373 1376): 0 or 1.
  std::array<int, kEinstufungen> einstufungEI{};

  // Rounds every value by its row (Normalise).
  void Recalculate() override;

  // The radio button of a class choice: opaline sandstone 1032-1051, with
  // flint 1052-1071, four per grain class ("n/a", EI, EII, EIII).
  static int KlassenWahlId(int wahl, int stufe);
  static int EinstufungId(int klasse);

 protected:
  void ReadRecord(std::string_view eingabeDaten) override;
  std::string BuildRecord() const override;
};
