#pragma once
// The two bases of the result-entry dialogs:
//   CBemDialog  the remark lines (8003) with the remembered remarks (1591),
//               the long name of the criterion (1800), the title from the
//               descriptor line and the read-only mode (OK disabled)
//   CPCDlg1     test month (1037), test grading (1038) and the requirement
//               list (5024) that judges the result against every
//               specification of the lab number
// Each dialog owns its model (veri/procedures/bem_dialog_model.h); the
// lab-number dialog fills the model before exec() and reads it after OK. The
// dialog class arranges the controls of the bases in its layout.
#include <QDialog>
#include <memory>

#include "veri/procedures/bem_dialog_model.h"

class CMonatComboBox;
class CRecentComboBox;
class CSollListView;
class MyEdit;
class QHBoxLayout;
class QLabel;
class QPushButton;

class CBemDialog : public QDialog {
  Q_OBJECT

 public:
  CBemDialog(std::unique_ptr<CBemDialogModel> model, int vorlage, QWidget* parent);
  ~CBemDialog() override;

  CBemDialogModel& BemModel() { return *model_; }
  int Vorlage() const { return vorlage_; }

 protected:
  template <typename M>
  M& ModelAs() {
    return static_cast<M&>(*model_);
  }

  // Runs once, when the dialog is first shown (the caller has filled the model).
  virtual void OnInitDialog();
  // The remark lines between model and edit.
  void BemerkungToControls();
  void BemerkungFromControls();

  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  QLabel* langName_;                 // 1800
  QLabel* bemerkungLabel_;           // 1070
  CRecentComboBox* bemerkungCombo_;  // 1591
  MyEdit* bemerkungEdit_;            // 8003
  QPushButton* ok_;                  // 1
  // OK and "Abbrechen" (2), for the dialog's layout.
  QHBoxLayout* okAbbrechen_;

 private:
  std::unique_ptr<CBemDialogModel> model_;
  int vorlage_;
  bool initialised_ = false;
};

class CPCDlg1 : public CBemDialog {
  Q_OBJECT

 public:
  CPCDlg1(std::unique_ptr<CPCDlg1Model> model, int vorlage, QWidget* parent);
  ~CPCDlg1() override;

  CPCDlg1Model& PcModel() { return ModelAs<CPCDlg1Model>(); }

 protected:
  // Loads the model, then sets up the combos with the remembered entries.
  void OnInitDialog() override;
  // Month, grading and remarks between model and controls.
  void DataToControls();
  void DataFromControls();
  // OK: puts the grading and the remarks into the remembered entries (after
  // the dialog has built its record).
  void RememberTexts();

  CMonatComboBox* pruefdatum_;      // 1037
  CRecentComboBox* pruefkoernung_;  // 1038
  CSollListView* sollListe_;        // 5024
};
