#pragma once
// Impact test evaluation sheet (CSchlagversuchDlg): three trials of the
// impact test on chippings. Per trial: the mass put into the impact test and
// the mass put onto the sieves (loss and percentages follow), the residues
// on the sieves 8, 5, 2, 0,63 and 0,2 mm and in the pan; from them the
// residues in percent of their sum, the passings, and the impact value SZ,
// the mean of the five passings. SZ needs all five sieve rows (the divisor 5
// is part of its definition). The final value is the mean of the three SZ.
// Record: "[" the six masses "][" the 18 residues "]", each value followed
// by ";"; computed cells are not stored.
#include <array>
#include <string>

#include "veri/dialogs/pcberdlg_model.h"

class CSchlagversuchDlgModel : public CPCBerDlgModel {
 public:
  static constexpr int kVersuche = 3;
  // Rows 8, 5, 2, 0,63, 0,2 mm, the pan ("Rest < 0,2") and "Summe".
  static constexpr int kSiebe = 5;
  static constexpr int kPfanne = 5;
  static constexpr int kSumme = 6;
  static constexpr int kZeilen = 7;

  explicit CSchlagversuchDlgModel(int pruefkriteriumId = 0);

  struct Versuch {
    // Head: [g] and [%] of the mass for the impact test, the mass for
    // sieving and the loss by impact.
    std::string schlagG, schlagProzent;
    std::string siebungG, siebungProzent;
    std::string verlustG, verlustProzent;
    // Residue in g (inputs, "Summe" computed), residue in %, passing in %
    // (no passing in the pan row; its "Summe" is the sum of the five).
    std::array<std::string, kZeilen> rueckstandG, rueckstandProzent, durchgang;
    // SZ, what the openers take.
    std::string wert;
  };
  std::array<Versuch, kVersuche> versuche;
  // The mean of the three SZ (1097).
  std::string endwert;

  void Recalculate() override;

 protected:
  void ReadRecord(std::string_view berechnung) override;
  std::string BuildRecord() const override;

 private:
  void RecalculateEinwaagen(Versuch& versuch);
  void CalcVersuch(Versuch& versuch);
};
