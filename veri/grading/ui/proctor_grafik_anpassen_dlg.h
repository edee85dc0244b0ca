#pragma once
// " Grafik anpassen" (template 3053): the axes of the Proctor diagram
// "automatisch" (1032) or "manuell" (1033) with the ranges x from / to
// (1361, 1362) and y from / to (1363, 1364), which are enabled in manual
// mode only. A range that is left is rounded to 2 decimals; OK refuses
// unusable manual ranges with "Die Werte für die x-Achse sind unzulässig!"
// or "... y-Achse ..." and stays open. The logic is
// CProctorGrafikAnpassenModel; after OK the caller takes Model().
#include "common/ui/model_dialog.h"
#include "veri/grading/proctor_modell.h"

class QLineEdit;
class QRadioButton;

class CProctorGrafikAnpassenDlg : public CModelDialog<CProctorGrafikAnpassenModel> {
  Q_OBJECT

 public:
  // `einstellungen`: the settings of the test (CProctor2Model::GrafikEinstellungen).
  explicit CProctorGrafikAnpassenDlg(const CProctorGrafikAnpassenModel& einstellungen, QWidget* parent = nullptr);

  const CProctorGrafikAnpassenModel& Model() const { return model; }

  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  void DataToControls();
  void DataFromControls();
  // The ranges and their labels enabled in manual mode only.
  void EnableBereiche();

  QRadioButton* automatisch_;  // 1032
  QRadioButton* manuell_;      // 1033
  QLineEdit* xVon_;            // 1361
  QLineEdit* xBis_;            // 1362
  QLineEdit* yVon_;            // 1363
  QLineEdit* yBis_;            // 1364
};
