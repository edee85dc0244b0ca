/*
 * Ties text fields to the cells of a calculation sheet, each field being found by its cell's id as
 * object name. Values run from model to fields on showing, and from fields through the model and
 * back when an input is left.
 */
#include "veri/dialogs/ui/pcber_dlg.h"

#include <QLineEdit>

#include "common/ui/dialog_helpers.h"
#include "common/ui/focus_out.h"
#include "platform/qt/text_convert.h"

CPCBerDlg::CPCBerDlg(CPCBerDlgModel& blatt, int vorlage, QWidget* parent) : CContextDialog(parent), blatt_(blatt) {
  setObjectName(QString::number(vorlage));
}

CPCBerDlg::~CPCBerDlg() = default;

void CPCBerDlg::OnInitDialog() {
  if (!blatt_.titel.empty()) setWindowTitle(platform::ToQString(blatt_.titel));
  for (const BlattZelle& zelle : blatt_.Zellen()) {
    auto* edit = findChild<QLineEdit*>(QString::number(zelle.id));
    // A view may leave out cells; one without a field is neither bound nor locked.
    if (!edit) continue;
    if (zelle.eingabe) {
      OnFocusOut(edit, HandlerContext(), [this] { Recalculate(); });
    } else {
      edit->setReadOnly(true);
      edit->setFocusPolicy(Qt::NoFocus);
    }
  }
  DataToControls();
}

void CPCBerDlg::DataToControls() {
  for (const BlattZelle& zelle : blatt_.Zellen())
    SetDlgItemTextIfChanged(this, std::to_string(zelle.id).c_str(), *zelle.text);
}

void CPCBerDlg::DataFromControls() {
  // An input without a control is passed over, so its value in the model stays.
  for (const BlattZelle& zelle : blatt_.Zellen())
    if (zelle.eingabe && findChild<QWidget*>(QString::number(zelle.id)))
      blatt_.SetZelle(zelle.id, GetDlgItemText(this, std::to_string(zelle.id).c_str()));
}

void CPCBerDlg::Recalculate() {
  DataFromControls();
  blatt_.Recalculate();
  DataToControls();
}

void CPCBerDlg::accept() {
  DataFromControls();
  QDialog::accept();
}
