#pragma once
// C_PCDlg_Std2Klassen (template 5042): the CBR class of criterion 12. The
// standard dialog's row (CBR<t>0) with a second row for the class after 28
// days (1058-1062, mean 1044), the class difference (1063) and a second
// requirement list under "Delta CBR-Klasse" (5026) that judges it. Leaving
// a value of either row recalculates both. The logic is
// C_PCDlg_Std2KlassenModel.
#include <array>

#include "veri/procedures/pcdlg_std2klassen_model.h"
#include "veri/procedures/ui/pcdlg_standard.h"

class CSollListView;

class C_PCDlg_Std2Klassen : public CDialogMitModell<CStandardDialog, C_PCDlg_Std2KlassenModel> {
  Q_OBJECT

 public:
  C_PCDlg_Std2Klassen(const PruefDialogAufruf& aufruf, QWidget* parent);
  ~C_PCDlg_Std2Klassen() override;

 protected:
  void OnInitDialog() override;
  void DataToControls() override;
  void DataFromControls() override;

 private:
  std::array<QLineEdit*, C_PCDlg_standardModel::kMaxEinzelwerte> einzelwerte2_;  // 1058-1062
  QWidget* mittel2_;                                                             // 1365 "i.M."
  QLineEdit* istwert2_;                                                          // 1044
  QLineEdit* klassenDifferenz_;                                                  // 1063
  CSollListView* sollListe2_;                                                    // 5026
};
