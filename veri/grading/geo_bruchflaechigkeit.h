#pragma once
// Crushed and broken surfaces (test 240, "Anteil gebrochener Körner",
// DIN EN 933-5): the result dialog CGeo_BruchflaechigkeitDlg and its sheet
// CGeo_b_BruchflaechigkeitDlg.
//
// The dialog takes three mass shares [M.-%, whole numbers]: grains with more
// than 90 %, with 50 to 90 % and with 10 to 50 % crushed surface, typed or
// taken from the sheet. It derives the share above 50 (the first two added)
// and the share below 10, the rounded grains (100 minus the three), and
// judges the five shares through the requirement list
// ("BRUCHFLAECHIGKEIT_KAT", a criterion of three parts for the shares above
// 90, above 50 and below 10). A category Cx/y of the standards asks for at
// least x % crushed or broken grains, the share above 50, and at most y %
// totally rounded grains, the share below 10 ("- GE_x LE_y").
//
// Result record ("BRUCHFLAECHIGKEIT"): the shares above 90, 50 to 90, 10 to
// 50, below 10 and above 50, "{{SOLL}}", "{{IST}}", "{{ERFUELLT}}", each
// followed by "@". Calculation record "BRUCHFLAECHIGKEIT_B" (the sheet's),
// "BRUCHFLAECHIGKEIT_B_BOOL" "1" while "Berechnen" is ticked.
//
// The share above 50 is computed once one of the first two shares is
// entered, the share below 10 with it; three shares that add up to more than
// 100 (or a negative one) give no share below 10 and no verdict and are
// refused on OK (Fehler). A record without any of the judged shares is no
// result: outcome "9", no verdict.
#include <array>
#include <string>

#include "veri/grading/geo_blatt.h"
#include "veri/grading/geo_dialog_modell.h"

class CGeo_BruchflaechigkeitModel : public CGeoDialogModel {
 public:
  static constexpr int kPruefkriteriumId = 240;

  CGeo_BruchflaechigkeitModel();

  std::string ueber90;     // 1033
  std::string von50;       // 1034, 50 to 90
  std::string von10;       // 1035, 10 to 50
  std::string unter10;     // 1036, computed
  std::string ueber50;     // 1049, computed
  bool berechnen = false;  // 1050
  std::string berechnung;  // the sheet's record

  void Load() override;
  // The shares rounded to whole numbers, the derived shares, the judging.
  void Recalc();
  // The text the list judges: the five shares joined by "|".
  std::string Istwert() const;
  // Why OK cannot take the shares; empty when it can.
  std::string Fehler() const;
  // "..." (1051): the sheet on the record; after OK the record and the three
  // shares come back and the dialog recalculates. True on OK.
  bool OnBerechnen(const BlattStarter& starten);

 protected:
  void TakeAufruf(const PruefDialogAufruf& aufruf) override;
  void BuildErgebnis() override;

 private:
  double EingabeSumme() const;
};

// The sheet: the masses of four surface groups [g] in nine size fractions,
// their sums, the grand total and the group shares [M.-%]. Its result is the
// shares of groups 1, 2 and 3 joined by "|" (above 90, 50 to 90, 10 to 50).
// Record: the 36 masses group by group, each followed by "|".
// The shares are rounded to whole numbers; the remainder that makes them add
// up to 100 goes to the largest group (the later one of equal groups), so a
// group without mass always reads 0.
class CGeo_b_BruchflaechigkeitModel : public CGeoBlattModel {
 public:
  static constexpr int kGruppen = 4;
  static constexpr int kFraktionen = 9;
  static const std::array<const char*, kFraktionen>& Fraktionen();
  // The control ids of the cells: the masses of each group by fraction, its
  // sum and its share, the grand total.
  static constexpr std::array<std::array<int, kFraktionen>, kGruppen> kMassenIds = {{
      {1041, 1048, 1055, 1062, 1069, 1076, 1083, 1089, 1102},
      {1042, 1050, 1057, 1064, 1071, 1078, 1085, 1090, 1103},
      {1043, 1052, 1059, 1066, 1073, 1080, 1087, 1097, 1104},
      {1091, 1094, 1112, 1115, 1118, 1121, 1124, 1127, 1130},
  }};
  static constexpr std::array<int, kGruppen> kSummenIds = {1109, 1110, 1111, 1133};
  static constexpr std::array<int, kGruppen> kAnteilIds = {1113, 1114, 1116, 1134};
  static constexpr int kGesamtId = 1135;

  CGeo_b_BruchflaechigkeitModel();

  std::array<std::array<std::string, kFraktionen>, kGruppen> massen;
  std::array<std::string, kGruppen> summen;
  std::array<std::string, kGruppen> anteile;
  std::string gesamt;

  void Recalculate() override;
  std::string Ergebnis() const override;

 protected:
  void ReadRecord(std::string_view berechnung) override;
  std::string BuildRecord() const override;
};
