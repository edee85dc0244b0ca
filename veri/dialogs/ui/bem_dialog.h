#pragma once
// The two bases of the result-entry dialogs:
//   CBemDialog  the remark lines (8003) with the remembered remarks (1591),
//               the long name of the criterion (1800), the title from the
//               descriptor line and the read-only mode (OK disabled)
//   CPCDlg1     test month (1037), test grading (1038) and the requirement
//               list (5024) that judges the result against every
//               specification of the lab number
// A dialog is made from the lab-number dialog's call and its model
// (veri/dialogs/bem_dialog_model.h), which lives in the dialog's base
// (CModelDialog) and so outlives its widgets. When first shown the dialog
// loads the model from the call; OK (not in read-only mode) takes the
// controls into the model (DataFromControls), lets the model build the
// result (StoreTo), remembers the combo texts and closes: Ergebnis() is what
// the lab number keeps. RunPruefDialog runs a dialog class on a call. The
// dialog class arranges the controls of the bases in its layout.
#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

#include "common/ui/model_dialog.h"
#include "veri/dialogs/bem_dialog_model.h"

class CMonatComboBox;
class CRecentComboBox;
class QLayout;
class CSollListView;
class MyEdit;
class QHBoxLayout;
class QLabel;
class QPushButton;

class CBemDialog : public CModelDialog<std::unique_ptr<CBemDialogModel>> {
  Q_OBJECT

 public:
  CBemDialog(const PruefDialogAufruf& aufruf, std::unique_ptr<CBemDialogModel> model, QWidget* parent);
  ~CBemDialog() override;

  CBemDialogModel& BemModel() { return *model; }
  int Vorlage() const { return aufruf_.vorlage; }
  // After OK: what the lab number keeps.
  const PruefErgebnis& Ergebnis() const { return ergebnis_; }

  // Read-only: nothing to confirm. Else the controls into the model, the
  // model's result, the remembered texts, and the dialog closes.
  void accept() override;

 protected:
  template <typename M>
  M& ModelAs() {
    return static_cast<M&>(*model);
  }
  const PruefDialogAufruf& Aufruf() const { return aufruf_; }

  // Loads the model from the call and sets long name, OK and title.
  void OnInitDialog() override;
  // Model and controls; the dialog classes add theirs after the base's.
  virtual void DataToControls();
  virtual void DataFromControls();
  // OK: puts texts into the remembered entries (after the result is built).
  virtual void RememberTexts() {}
  // The remark lines between model and edit.
  void BemerkungToControls();
  void BemerkungFromControls();
  // For a template without the remembered remarks (1591): the combo goes,
  // the label reads "Bemerkungen:".
  void OhneBemerkungCombo();
  // The label (with the combo, where there is one) over the remark edit.
  QLayout* BemerkungTeil();
  // A step of the model on what the controls show: the controls into the
  // model, the step, the model into the controls.
  void Rechne(const std::function<void()>& schritt);

  bool eventFilter(QObject* watched, QEvent* event) override;

  QLabel* langName_;                 // 1800
  QLabel* bemerkungLabel_;           // 1070
  CRecentComboBox* bemerkungCombo_;  // 1591; null without
  MyEdit* bemerkungEdit_;            // 8003
  QPushButton* ok_;                  // 1
  // OK and "Abbrechen" (2), for the dialog's layout.
  QHBoxLayout* okAbbrechen_;

 private:
  PruefDialogAufruf aufruf_;
  PruefErgebnis ergebnis_;
};

class CPCDlg1 : public CBemDialog {
  Q_OBJECT

 public:
  CPCDlg1(const PruefDialogAufruf& aufruf, std::unique_ptr<CPCDlg1Model> model, QWidget* parent);
  ~CPCDlg1() override;

  CPCDlg1Model& PcModel() { return ModelAs<CPCDlg1Model>(); }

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
};

// Runs the dialog class on the call modally: its result after OK, none after
// cancel. The dialog class is made from (call, parent).
template <typename Dialog>
std::optional<PruefErgebnis> RunPruefDialog(const PruefDialogAufruf& aufruf, QWidget* parent) {
  return RunModelDialog<Dialog>(aufruf, parent);
}
