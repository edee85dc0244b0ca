/*
 * Carries a dialog from its call to its result: the call fills a model, the model fills the
 * controls, and OK sends the controls back into the model, which writes the result. The read-only
 * flag of the call cuts that way back. Derived dialogs join in through the virtual hooks and rely
 * on the order of the steps here.
 */
#include "veri/dialogs/ui/dialog_labnr.h"

#include <QPushButton>

#include "common/messages.h"
#include "platform/qt/text_convert.h"

// --- CDialogLabNr ------------------------------------------------------------------

CDialogLabNr::CDialogLabNr(const PruefDialogAufruf& aufruf, QWidget* parent)
    : CContextDialog(parent), aufruf_(aufruf) {}

void CDialogLabNr::InitDialogLabNr(const std::string& titel) {
  if (IsReadOnly()) {
    if (auto* ok = findChild<QPushButton*>("1")) {
      ok->setEnabled(false);
      ok->setDefault(false);
    }
  }
  if (!titel.empty()) setWindowTitle(platform::ToQString(titel));
}

// --- CPruefDialog ------------------------------------------------------------------

CPruefDialog::CPruefDialog(const PruefDialogAufruf& aufruf, CPruefDialogModel& model, QWidget* parent)
    : CDialogLabNr(aufruf, parent), pruefModel_(model) {}

CPruefDialog::~CPruefDialog() = default;

void CPruefDialog::OnInitDialog() {
  LoadModel();
  DataToControls();
}

void CPruefDialog::LoadModel() {
  pruefModel_.LoadFrom(Aufruf());
  InitDialogLabNr(pruefModel_.Fenstertitel());
}

void CPruefDialog::accept() {
  if (IsReadOnly()) return;  // shown only: nothing to confirm
  DataFromControls();
  if (const std::string fehler = Fehler(); !fehler.empty()) {
    ShowMessage(fehler, MsgIcon::Warning);
    // The dialog stays open with ergebnis_ untouched, though the model already holds the refused
    // entries.
    return;
  }
  pruefModel_.StoreTo(ergebnis_);
  RememberTexts();
  QDialog::accept();
}

void CPruefDialog::Rechne(const std::function<void()>& schritt) {
  DataFromControls();
  schritt();
  DataToControls();
}
