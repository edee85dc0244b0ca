#pragma once
// The view bases of every dialog that the lab-number dialog opens on a
// result of the lab number (the result dialogs of the criterion lists, the
// dialogs of the property buttons):
//
//   CDialogLabNr    the root: the call, and the read-only mode (the OK
//                   button "1" is disabled and Enter confirms nothing)
//   CPruefDialog    a dialog on a CPruefDialogModel (pruef_dialog_model.h).
//                   When first shown it loads the model from the call, sets
//                   the read-only mode and the model's title (OnInitDialog);
//                   OK (not in read-only mode) takes the controls into the
//                   model (DataFromControls), refuses with the model's
//                   message when the values cannot be taken (Fehler), lets
//                   the model build the result (StoreTo), remembers the combo
//                   texts (RememberTexts) and closes: Ergebnis() is what the
//                   lab number keeps. The result dialogs' bases CBemDialog and
//                   CPCDlg1 (bem_dialog.h) derive from it.
//   CDialogMitModell<Basis, Model>
//                   a dialog class on its base and its model: the model lives
//                   in a base made before the widgets and gone after them
//                   (the rule of common/ui/model_dialog.h), the base gets it
//                   made, and the dialog reaches it typed (Model()).
//
//   class CGeo_FliesskoeffDlg : public CDialogMitModell<CPruefDialog, CGeo_FliesskoeffModel> {
//     Q_OBJECT
//    public:
//     CGeo_FliesskoeffDlg(const PruefDialogAufruf& aufruf, QWidget* parent) : CDialogMitModell(aufruf, parent) {}
//    protected:
//     void DataToControls() override;
//     void DataFromControls() override;
//   };
#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "common/ui/model_dialog.h"
#include "veri/dialogs/pruef_dialog_aufruf.h"
#include "veri/dialogs/pruef_dialog_model.h"

class CDialogLabNr : public CContextDialog {
 public:
  CDialogLabNr(const PruefDialogAufruf& aufruf, QWidget* parent);
  // For CDialogMitModell: the root has no use for the model.
  template <typename Model>
  CDialogLabNr(const PruefDialogAufruf& aufruf, Model&, QWidget* parent) : CDialogLabNr(aufruf, parent) {}

  bool IsReadOnly() const { return aufruf_.nurLesen; }

  void accept() override {
    if (!IsReadOnly()) QDialog::accept();
  }

 protected:
  const PruefDialogAufruf& Aufruf() const { return aufruf_; }
  // Once the OK button ("1") exists: the read-only mode, and the title when
  // one is given (else the dialog keeps its own).
  void InitDialogLabNr(const std::string& titel);

 private:
  PruefDialogAufruf aufruf_;
};

class CPruefDialog : public CDialogLabNr {
  Q_OBJECT

 public:
  CPruefDialog(const PruefDialogAufruf& aufruf, CPruefDialogModel& model, QWidget* parent);
  ~CPruefDialog() override;

  // After OK: what the lab number keeps.
  const PruefErgebnis& Ergebnis() const { return ergebnis_; }

  // Read-only: nothing to confirm. Else the controls into the model, the
  // model's result, the remembered texts, and the dialog closes.
  void accept() override;

 protected:
  // Loads the model from the call, sets OK and the title, shows the model.
  void OnInitDialog() override;
  // The first two steps alone, for a base that shows the model later.
  void LoadModel();
  // Model and controls; a dialog class adds its controls after its base's.
  virtual void DataToControls() {}
  virtual void DataFromControls() {}
  // Why OK cannot take the values; empty when it can.
  virtual std::string Fehler() { return {}; }
  // OK: puts texts into the remembered entries (after the result is built).
  virtual void RememberTexts() {}
  // A step of the model on what the controls show: the controls into the
  // model, the step, the model into the controls.
  void Rechne(const std::function<void()>& schritt);

 private:
  CPruefDialogModel& pruefModel_;
  PruefErgebnis ergebnis_;
};

template <typename Basis, typename M>
class CDialogMitModell : public DialogModelHolder<M>, public Basis {
 public:
  M& Model() { return this->model; }
  const M& Model() const { return this->model; }

 protected:
  // The model is made from `args`.
  template <typename... Args>
  CDialogMitModell(const PruefDialogAufruf& aufruf, QWidget* parent, Args&&... args)
      : DialogModelHolder<M>(std::forward<Args>(args)...), Basis(aufruf, this->model, parent) {}
};
