#pragma once
// The model of the two-class result dialog C_PCDlg_Std2Klassen (criterion 12,
// the CBR class): the standard dialog's row of single values with its mean
// (CBR class at 0 days, judged by the first list), a second row for the
// class after 28 days with its mean, and the class difference (second mean
// minus first), judged by a second list with the requirements of the second
// criterion (13).
//
// Record: the standard dialog's groups 0 to 5, group 0 "1" only when both
// means exist; group 6 the second row's values joined by blanks | second
// mean | class difference; group 7 "{{SOLL2}}|{{IST2}}|{{ERFUELLT2}}", which
// the second list fills. The outcome joins both lists' outcomes.
#include <array>
#include <string>

#include "veri/procedures/pcdlg_standard_model.h"

class C_PCDlg_Std2KlassenModel : public C_PCDlg_standardModel {
 public:
  explicit C_PCDlg_Std2KlassenModel(int pruefkriteriumId, int zweitesPruefkriteriumId = 13);

  int zweitesPruefkriteriumId;
  // Second row (1058-1062), its count (1 to 5) and mean (1044).
  std::array<std::string, kMaxEinzelwerte> einzelwerte2;
  int anzahlEinzelwerte2 = 1;
  std::string istwert2;
  // Second mean minus the first (1063); empty unless both means exist.
  std::string klassenDifferenz;
  // Judges the class difference (5026).
  CSollListCtrl_eineAnford sollListe2;

  // The first row, then the second row, the difference and its judgement.
  void Recalculate() override;
  // The record, the evaluated text of both lists and the joined outcome.
  void StoreTo(PruefErgebnis& ergebnis) override;

  // The start: the standard dialog's, then the second list and row.
  void Load() override;

 protected:
  // The base's part, then the second criterion.
  void TakeAufruf(const PruefDialogAufruf& aufruf) override;
  // Group 0 by both means, groups 6 and 7.
  void AppendExtraGroups() override;
};
