#pragma once
// CPCBerDlg: the base of the calculation sheets. A sheet is made from the
// result dialog's call (BlattAufruf) and its model
// (veri/procedures/berechnungsblatt_modell.h), which lives in the base
// (CModelDialog) and so outlives the widgets. When first shown the sheet
// loads the model and takes the opener's title (when the call has one); OK
// (not in read-only mode) takes the controls into the model
// (DataFromControls) and lets the model build the result: Ergebnis() is what
// the result dialog takes back. RunBerechnungsblatt runs a sheet class.
#include <QDialog>
#include <memory>
#include <optional>

#include "common/ui/model_dialog.h"
#include "veri/procedures/berechnungsblatt_modell.h"

class CPCBerDlg : public CModelDialog<std::unique_ptr<CBerechnungsblattModel>> {
  Q_OBJECT

 public:
  CPCBerDlg(const BlattAufruf& aufruf, std::unique_ptr<CBerechnungsblattModel> model, int vorlage, QWidget* parent);
  ~CPCBerDlg() override;

  // After OK: the record and the result cells.
  const BlattErgebnis& Ergebnis() const { return ergebnis_; }

  void accept() override;

 protected:
  template <typename M>
  M& ModelAs() {
    return static_cast<M&>(*model);
  }
  const BlattAufruf& Aufruf() const { return aufruf_; }

  // Loads the model, sets the title and OK, then DataToControls.
  void OnInitDialog() override;
  virtual void DataToControls() {}
  virtual void DataFromControls() {}

 private:
  BlattAufruf aufruf_;
  BlattErgebnis ergebnis_;
};

// Runs the sheet class (made from (call, parent)) modally: its result after
// OK, none after cancel.
template <typename Sheet>
std::optional<BlattErgebnis> RunBerechnungsblatt(const BlattAufruf& aufruf, QWidget* parent) {
  return RunModelDialog<Sheet>(aufruf, parent);
}
