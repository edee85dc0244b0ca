#pragma once
// C_PCDlg_alkali (template 177): the result of the criteria 63
// (alkali-silica reactivity) and 64 (petrographic description). For 63 the
// actual value is typed ("Standard"), or the constituents behind it are
// typed in the input sheet ("Werte eintragen") or evaluated from weighings
// in the evaluation sheet ("Werte berechnen"); the mode says which. For 64
// only the notes. The logic is C_PCDlg_alkaliModel.
#include "veri/dialogs/ui/bem_dialog.h"
#include "veri/procedures/pcdlg_alkali_model.h"

class MyEdit;
class QLineEdit;

class C_PCDlg_alkali : public CDialogMitModell<CPCDlg1, C_PCDlg_alkaliModel> {
  Q_OBJECT

 public:
  C_PCDlg_alkali(const PruefDialogAufruf& aufruf, QWidget* parent);
  ~C_PCDlg_alkali() override;

 protected:
  void OnInitDialog() override;
  void DataToControls() override;
  void DataFromControls() override;
  // The grading; the template has no remembered remarks.
  void RememberTexts() override;

 private:
  // Actual value or notes left: judge again.
  void Recalculate();
  // What the mode leaves available.
  void UpdateMode();
  // A sheet button: the sheet of `lauf` on the model.
  void OpenBlatt(BlattAufruf (C_PCDlg_alkaliModel::*lauf)(const BlattStarter&));

  QLineEdit* istwert_;   // 1107
  MyEdit* anmerkungen_;  // 8001
  QWidget* standard_;    // 4005
  QWidget* eintragen_;   // 4003
  QWidget* berechnen_;   // 4004
};
