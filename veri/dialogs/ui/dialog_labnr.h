#pragma once
// The common base of the test dialogs that the lab-number dialog opens from
// its property buttons (grain-size distribution, geometric properties). The
// dialog is made from the lab-number dialog's call and holds its model in
// its base (CModelDialog, so the model outlives the widgets). A read-only
// dialog only shows its values (its OK button is disabled and Enter does not
// confirm it), and a dialog of a test id above 0 carries the test's title
// with the lab number's caption.
#include <QDialog>
#include <string>

#include "common/ui/model_dialog.h"
#include "veri/dialogs/pruef_dialog_aufruf.h"

// The read-only mode and the title (with the lab-number dialog's caption) of
// a dialog whose OK button is "1".
void InitDialogLabNr(QDialog* dialog, int testId, bool readOnly, const std::string& laborNrCaption);

template <typename Model>
class CDialogLabNr : public CModelDialog<Model> {
 public:
  CDialogLabNr(int testId, const PruefDialogAufruf& aufruf, QWidget* parent)
      : CModelDialog<Model>(parent), testId_(testId), aufruf_(aufruf) {}

  bool IsReadOnly() const { return aufruf_.nurLesen; }
  int TestId() const { return testId_; }

  void accept() override {
    if (!IsReadOnly()) QDialog::accept();
  }

 protected:
  const PruefDialogAufruf& Aufruf() const { return aufruf_; }
  // The derived dialog's start calls it once its OK button ("1") exists.
  void InitDialogLabNr() { ::InitDialogLabNr(this, testId_, IsReadOnly(), aufruf_.caption); }

 private:
  int testId_;
  PruefDialogAufruf aufruf_;
};
