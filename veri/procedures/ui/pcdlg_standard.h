#pragma once
// C_PCDlg_standard (template 145): the result-entry dialog of every test
// criterion without a dialog of its own. Up to five single values
// (1053-1057), their mean as the actual value (1043), judged by the
// requirement list (5024); leaving a value field recalculates, and so does OK
// before it builds the record. The logic is C_PCDlg_standardModel.
//
// CStandardDialog holds the controls and handlers on the standard model;
// the standard dialog and the two-class dialog (C_PCDlg_Std2Klassen) are it
// on their models.
#include <array>

#include "veri/dialogs/ui/bem_dialog.h"
#include "veri/procedures/pcdlg_standard_model.h"

class QGridLayout;
class QLineEdit;
class QVBoxLayout;

class CStandardDialog : public CPCDlg1 {
  Q_OBJECT

 public:
  CStandardDialog(const PruefDialogAufruf& aufruf, C_PCDlg_standardModel& model, QWidget* parent);
  ~CStandardDialog() override;

  C_PCDlg_standardModel& StandardModel() { return standardModel_; }

 protected:
  void OnInitDialog() override;
  void DataToControls() override;
  void DataFromControls() override;
  // The extra combo's text, then the base's.
  void RememberTexts() override;
  // A value field was left: format, average and judge.
  void Recalculate();

  // The dialog's column, and the grid of the single values (captions in
  // row 0, the values in row 1 from column 1 on, the mean in column 7), for
  // a dialog that adds to them.
  QVBoxLayout* spalte_;
  QGridLayout* werteRaster_;

 private:
  void OnToggleKleiner();
  void OnBerechnen();
  void OnBerechnenKornform();
  // The criterion's sheet, or the particle-shape sheet, through its view;
  // tells the user when the sheet is not part of the program yet.
  void OpenBlatt(bool kornform);

  std::array<QLineEdit*, C_PCDlg_standardModel::kMaxEinzelwerte> einzelwerte_;  // 1053-1057
  QLineEdit* istwert_;                                                          // 1043
  QWidget* mittel_;                                                             // 1364 "i.M."
  QWidget* berechnen_;                                                          // 1013
  QWidget* kleiner_;                                                            // 1109
  QLineEdit* rohdichte_;                                                        // 1066
  QLineEdit* kornform_;                                                         // 1067
  QWidget* zusatzLabel_;                                                        // 2423
  CRecentComboBox* zusatz_;                                                     // 1422
  C_PCDlg_standardModel& standardModel_;
};

class C_PCDlg_standard : public CDialogMitModell<CStandardDialog, C_PCDlg_standardModel> {
  Q_OBJECT

 public:
  // The call of a criterion of the standard dialog (template 145).
  C_PCDlg_standard(const PruefDialogAufruf& aufruf, QWidget* parent);
};
