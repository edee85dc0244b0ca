#pragma once
// "Muschelschalengehalt DIN-EN 933-7 [M.-%]" (CGeo_MuschelschalenDlg,
// template 164): "&Berechnen" opens the shell-content sheet through the
// opener the call brings (it is hidden without one), the value in M.-% and
// the requirement list. Leaving the value rounds and judges it.
#include "veri/dialogs/ui/dialog_labnr.h"
#include "veri/grading/geo_muschelschalen.h"

class CSollListView;
class QLineEdit;
class QPushButton;

class CGeo_MuschelschalenDlg : public CDialogMitModell<CPruefDialog, CGeo_MuschelschalenModel> {
  Q_OBJECT

 public:
  CGeo_MuschelschalenDlg(const PruefDialogAufruf& aufruf, QWidget* parent = nullptr);
  ~CGeo_MuschelschalenDlg() override;

 protected:
  void OnInitDialog() override;
  void DataToControls() override;
  void DataFromControls() override;

 private:
  QPushButton* berechnen_;  // 4003
  QLineEdit* istwert_;      // 8001
  CSollListView* liste_;    // 5024
};
