#pragma once
// The constituents dialog CGeo_StofflZusammensetzungDlg (test 242,
// DIN EN 933-11): up to twelve constituent rows of a recycled or industrial
// aggregate. The user enters the mass of each constituent [g] and, in the
// last row, the volume of floating particles [cm³]; the dialog computes the
// mass shares [M.-%] and the floating volume per kilogram [cm³/kg], judges
// every row against the limit of the requirement set the material demands,
// shows a light per row and the category a row reaches where the
// requirement defines categories.
//
// The requirement set comes from the first specification of the lab number
// whose material has a "STOFFL_ZUSAMMENSETZUNG" requirement (the composition
// choice of the material definitions), tested in this order: "HMVA" set 2,
// "RdErl_MWV_MU_2005_LSA" set 1, "RC_BAUSTOFFE" set 0, "ARS_2016_06" set 3;
// none of these (or no requirement) gives set 0. Sets 0 to 2 have built-in
// names and limits; set 3 takes its limits, required texts and categories
// from the requirement's groups "{...}" (category choice records).
//
// Result record ("STOFFL_ZUSAMMENSETZUNG"): "[1]" when a stored row has a
// mass, else "[0]"; then for each stored row (12, 3 under set 2): name, ";",
// share, ";", required text, ";", mass, ";", reached category, ";", the
// judgement "0" (no limit), "1" (met) or "2" (not met), and "@". The same
// record is stored once per specification that has the requirement.
//
// Once any mass is entered, a constituent without a mass counts as absent
// (share 0.0): an upper limit is met by it. With a total mass of 0 no share
// and no volume share is computed.
#include <array>
#include <string>

#include "veri/grading/geo_dialog_modell.h"

// A limit ("<= 30", "> 5", "= 0", a bare "5" read as "<= 5") against a
// share: false when either is empty; the comparison allows 0.00001. A limit
// with any other operator is met.
bool CheckGrenzwert(std::string_view kriterium, std::string_view wert);

struct STOFFL_ZEILE {
  std::string masse;  // [g]; row 12: the floating volume [cm³]
  std::string name;
  std::string anteil;        // [M.-%]; row 12: [cm³/kg]
  std::string kriterium;     // the limit judged against; empty: none
  std::string sollText;      // "Sollwert"
  std::string istKategorie;  // "Istwert Kategorie"
  std::string kategorien;    // "[category@criterion]..." (set 3)
  int urteil = 0;            // 0 no limit, 1 met, 2 not met
};

class CGeo_StofflZusammensetzungModel : public CGeoDialogModel {
 public:
  static constexpr int kPruefkriteriumId = 242;
  static constexpr int kZeilen = 12;
  // The row of the floating particles (from 0).
  static constexpr int kSchwimmZeile = 11;

  CGeo_StofflZusammensetzungModel();

  std::array<STOFFL_ZEILE, kZeilen> zeilen;
  int anforderungsTyp = 0;            // the requirement set, 0 to 3
  std::string anforderung;            // the requirement text
  std::string anforderungVorschrift;  // the id it was taken from
  std::string vorschriftText;         // 1036
  std::string anforderungsText;       // 1037
  std::string massenSumme;            // 1030
  std::string anteilSumme;            // 1031

  void Load() override;
  // Rounds the masses, computes the shares and judges every row.
  void Recalc();

  // The rows of the fixed names of the set (their names cannot be edited).
  int FesteZeilen() const;
  // The rows the record keeps: 3 under set 2, else 12.
  int GespeicherteZeilen() const;
  bool IsNameEditierbar(int zeile) const;
  // Masses of rows that are not stored, and the floating volume outside
  // set 3, cannot be entered.
  bool IsMasseEditierbar(int zeile) const;

 protected:
  void BuildErgebnis() override;

 private:
  void DetermineAnforderungsTyp();
  void SetupZeilen(bool neu);
  void UpdateIstKategorie(STOFFL_ZEILE& zeile) const;
};
