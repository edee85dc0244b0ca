#pragma once
// C_PCDlg_standard (template 145): the result-entry dialog of every test
// criterion without a dialog of its own. Up to five single values
// (1053-1057), their mean as the actual value (1043), judged by the
// requirement list (5024); leaving a value field recalculates, and so does OK
// before it builds the record. The logic is C_PCDlg_standardModel.
#include <array>
#include <memory>

#include "veri/procedures/pcdlg_standard_model.h"
#include "veri/procedures/ui/bem_dialog.h"

class QLineEdit;

class C_PCDlg_standard : public CPCDlg1 {
  Q_OBJECT

 public:
  // The lab-number dialog passes template 145.
  C_PCDlg_standard(int pruefkriteriumId, int vorlage, QWidget* parent);
  ~C_PCDlg_standard() override;

  C_PCDlg_standardModel& Model() { return ModelAs<C_PCDlg_standardModel>(); }

  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  void DataToControls();
  void DataFromControls();
  // A value field was left: format, average and judge.
  void Recalculate();
  void OnToggleKleiner();
  void OnBerechnen();
  void OnBerechnenKornform();

  std::array<QLineEdit*, C_PCDlg_standardModel::kMaxEinzelwerte> einzelwerte_;  // 1053-1057
  QLineEdit* istwert_;                                                          // 1043
  QWidget* mittel_;                                                             // 1364 "i.M."
  QWidget* berechnen_;                                                          // 1013
  QWidget* kleiner_;                                                            // 1109
  QLineEdit* rohdichte_;                                                        // 1066
  QLineEdit* kornform_;                                                         // 1067
  QWidget* zusatzLabel_;                                                        // 2423
  CRecentComboBox* zusatz_;                                                     // 1422
  // False once the dialog goes: a value field losing the focus then no
  // longer recalculates.
  std::shared_ptr<bool> lebt_ = std::make_shared<bool>(true);
};
