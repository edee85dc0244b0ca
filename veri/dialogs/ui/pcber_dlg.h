#pragma once
// CPCBerDlg: the base of the calculation sheets' views. A sheet's model
// (CPCBerDlgModel, veri/dialogs/pcberdlg_model.h) belongs to the result
// dialog that opens it and outlives the view. The view names its controls by
// the model's cell ids and lays them out; the base binds them: when first
// shown it takes the model's title and shows every cell (computed cells
// read-only), an input that loses the focus recalculates, and OK puts the
// inputs into the model. A view that reaches its model's own members (rows,
// choices) derives from CPCBerDlgMitModell<Model>, which gives it typed.
// StarteBlatt<Sheet> runs a sheet class as the starter of the result
// dialog's "Berechnen" (berechnungsblatt_dialoge.h) and of the geometric
// dialogs' "...".
#include <QDialog>

#include "common/ui/model_dialog.h"
#include "veri/dialogs/pcberdlg_model.h"

class CPCBerDlg : public CContextDialog {
  Q_OBJECT

 public:
  CPCBerDlg(CPCBerDlgModel& blatt, int vorlage, QWidget* parent);
  ~CPCBerDlg() override;

  // The inputs into the model, then the dialog closes with OK.
  void accept() override;

 protected:
  CPCBerDlgModel& Blatt() { return blatt_; }

  // The title, the cells, and the inputs' recalculation when they are left.
  void OnInitDialog() override;
  // Every cell into its control; the inputs into the model. A sheet with
  // controls that are no cells (choices, check marks) adds them.
  virtual void DataToControls();
  virtual void DataFromControls();
  // An input was left: the inputs in, the model recalculated, the cells out.
  void Recalculate();

 private:
  CPCBerDlgModel& blatt_;
};

// A sheet's view on its model's class M: Model() is the model, typed. The
// model still belongs to the opener; one of another class is refused
// (std::bad_cast).
template <typename M>
class CPCBerDlgMitModell : public CPCBerDlg {
 public:
  CPCBerDlgMitModell(CPCBerDlgModel& blatt, int vorlage, QWidget* parent)
      : CPCBerDlg(blatt, vorlage, parent), model_(dynamic_cast<M&>(blatt)) {}

 protected:
  M& Model() { return model_; }
  const M& Model() const { return model_; }

 private:
  M& model_;
};

// Shows a sheet's view on the model modally; true after OK.
using BlattView = bool (*)(CPCBerDlgModel& blatt, QWidget* parent);

// Shows the sheet class, made from (model, parent), modally; true after OK.
template <typename Sheet>
bool StarteBlatt(CPCBerDlgModel& blatt, QWidget* parent) {
  Sheet dialog(blatt, parent);
  return dialog.exec() == QDialog::Accepted;
}
