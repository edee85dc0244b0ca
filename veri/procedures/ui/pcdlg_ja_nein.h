#pragma once
// C_PCDlg_ja_nein (template 176): the verbal result of criteria 60, 61, 68,
// 69 and 97. The question (1105) with its good answer (1032, "... (somit
// bestanden)"), its bad answer (1033) and "noch unbestimmt" (1034); the
// requirement list (5024) shows the requirements without judging. The logic
// is C_PCDlg_ja_neinModel.
#include <array>

#include "veri/dialogs/ui/bem_dialog.h"
#include "veri/procedures/pcdlg_ja_nein_model.h"

class QPlainTextEdit;
class QRadioButton;

class C_PCDlg_ja_nein : public CDialogMitModell<CPCDlg1, C_PCDlg_ja_neinModel> {
  Q_OBJECT

 public:
  C_PCDlg_ja_nein(const PruefDialogAufruf& aufruf, QWidget* parent);
  ~C_PCDlg_ja_nein() override;

 protected:
  void OnInitDialog() override;
  void DataToControls() override;
  void DataFromControls() override;

 private:
  QPlainTextEdit* frage_;                 // 1105
  std::array<QRadioButton*, 3> auswahl_;  // 1032, 1033, 1034
};
