#pragma once
// "Fließkoeffizient" (CGeo_FliesskoeffDlg, template 163): the flow time of
// the reference sample Ecse, the reference sand's 32 s, five measured times
// and their corrected values, the flow coefficient Ecs, the particle density
// and the requirement list. Leaving an input recalculates.
#include <array>

#include "veri/dialogs/ui/dialog_labnr.h"
#include "veri/grading/geo_fliesskoeff.h"

class CSollListView;
class QLineEdit;

class CGeo_FliesskoeffDlg : public CDialogMitModell<CPruefDialog, CGeo_FliesskoeffModel> {
  Q_OBJECT

 public:
  CGeo_FliesskoeffDlg(const PruefDialogAufruf& aufruf, QWidget* parent = nullptr);
  ~CGeo_FliesskoeffDlg() override;

 protected:
  void DataToControls() override;
  void DataFromControls() override;

 private:
  QLineEdit* ecse_;                                                    // 1046
  QLineEdit* referenzsand_;                                            // 1592
  std::array<QLineEdit*, CGeo_FliesskoeffModel::kZeiten> zeiten_;      // 1039, 1040, 1038, 1041, 1042
  std::array<QLineEdit*, CGeo_FliesskoeffModel::kZeiten> korrigiert_;  // 1033 to 1037
  QLineEdit* ecs_;                                                     // 1045
  QLineEdit* rohdichte_;                                               // 1044
  CSollListView* liste_;                                               // 5024
};
