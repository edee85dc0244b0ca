#pragma once
// "Bruchflächigkeit" (CGeo_BruchflaechigkeitDlg, template 165): the shares
// of grains with more than 90, 50 to 90 and 10 to 50 % crushed surface,
// typed or (while "Berechnen" is ticked) taken from the sheet "...", the
// derived shares below 10 and above 50, and the requirement list. Leaving a
// share recalculates; OK refuses shares that add up to more than 100.
#include <array>

#include "veri/dialogs/ui/dialog_labnr.h"
#include "veri/grading/geo_bruchflaechigkeit.h"

class CSollListView;
class QCheckBox;
class QLineEdit;
class QPushButton;

class CGeo_BruchflaechigkeitDlg : public CDialogMitModell<CPruefDialog, CGeo_BruchflaechigkeitModel> {
  Q_OBJECT

 public:
  CGeo_BruchflaechigkeitDlg(const PruefDialogAufruf& aufruf, QWidget* parent = nullptr);
  ~CGeo_BruchflaechigkeitDlg() override;

 protected:
  void DataToControls() override;
  void DataFromControls() override;
  std::string Fehler() override { return model.Fehler(); }

 private:
  QCheckBox* berechnen_;                // 1050
  QPushButton* blatt_;                  // 1051
  std::array<QLineEdit*, 3> eingaben_;  // 1033, 1034, 1035
  QLineEdit* unter10_;                  // 1036
  QLineEdit* ueber50_;                  // 1049
  CSollListView* liste_;                // 5024
};
