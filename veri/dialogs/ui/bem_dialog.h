#pragma once
// The two bases of the result-entry dialogs:
//   CBemDialog  the remark lines (8003) with the remembered remarks (1591),
//               the long name of the criterion (1800), the title from the
//               descriptor line and the read-only mode (OK disabled)
//   CPCDlg1     test month (1037), test grading (1038) and the requirement
//               list (5024) that judges the result against every
//               specification of the lab number
// Both are CPruefDialogs (dialog_labnr.h): loading, OK and the result are
// theirs. A dialog class derives from CDialogMitModell<CPCDlg1, its model>
// (or <CBemDialog, ...>), which makes its model (bem_dialog_model.h) before
// the widgets, and arranges the controls of the bases in its layout.
#include "veri/dialogs/bem_dialog_model.h"
#include "veri/dialogs/ui/dialog_labnr.h"

class CMonatComboBox;
class CRecentComboBox;
class QLayout;
class CSollListView;
class MyEdit;
class QHBoxLayout;
class QLabel;
class QPushButton;

class CBemDialog : public CPruefDialog {
  Q_OBJECT

 public:
  CBemDialog(const PruefDialogAufruf& aufruf, CBemDialogModel& model, QWidget* parent);
  ~CBemDialog() override;

  CBemDialogModel& BemModel() { return bemModel_; }

 protected:
  // Loads the model and sets long name, OK and title; the dialog class shows
  // the model when its own start is done.
  void OnInitDialog() override;
  // The remark lines; the dialog classes add theirs after the base's.
  void DataToControls() override;
  void DataFromControls() override;
  // The remark lines between model and edit.
  void BemerkungToControls();
  void BemerkungFromControls();
  // For a template without the remembered remarks (1591): the combo goes,
  // the label reads "Bemerkungen:".
  void OhneBemerkungCombo();
  // The label (with the combo, where there is one) over the remark edit.
  QLayout* BemerkungTeil();

  bool eventFilter(QObject* watched, QEvent* event) override;

  QLabel* langName_;                 // 1800
  QLabel* bemerkungLabel_;           // 1070
  CRecentComboBox* bemerkungCombo_;  // 1591; null without
  MyEdit* bemerkungEdit_;            // 8003
  QPushButton* ok_;                  // 1
  // OK and "Abbrechen" (2), for the dialog's layout.
  QHBoxLayout* okAbbrechen_;

 private:
  CBemDialogModel& bemModel_;
};

class CPCDlg1 : public CBemDialog {
  Q_OBJECT

 public:
  CPCDlg1(const PruefDialogAufruf& aufruf, CPCDlg1Model& model, QWidget* parent);
  ~CPCDlg1() override;

  CPCDlg1Model& PcModel() { return pcModel_; }

 protected:
  // Loads the model, then sets up the combos with the remembered entries.
  void OnInitDialog() override;
  // Month, grading and remarks between model and controls.
  void DataToControls() override;
  void DataFromControls() override;
  // The grading and the remarks.
  void RememberTexts() override;
  // "Prüfdatum:" and "Prüfkörnung:" with their combos, side by side.
  QLayout* DatumKoernungZeile();
  // The dialog's column in the templates' order: long name, test month and
  // grading, the dialog's own fields, the requirement list, the remarks, OK
  // and "Abbrechen"; sized for the font.
  void LayoutSpalte(QLayout* eigeneFelder);

  CMonatComboBox* pruefdatum_;      // 1037
  CRecentComboBox* pruefkoernung_;  // 1038
  CSollListView* sollListe_;        // 5024

 private:
  CPCDlg1Model& pcModel_;
};
