#include "veri/procedures/ui/pcber_dlg.h"

#include <QPushButton>

#include "platform/qt/text_convert.h"

CPCBerDlg::CPCBerDlg(const BlattAufruf& aufruf, std::unique_ptr<CBerechnungsblattModel> model, int vorlage,
                     QWidget* parent)
    : CModelDialog(parent, std::move(model)), aufruf_(aufruf) {
  setObjectName(QString::number(vorlage));
}

CPCBerDlg::~CPCBerDlg() = default;

void CPCBerDlg::OnInitDialog() {
  model->LoadFrom(aufruf_);
  if (!aufruf_.titel.empty()) setWindowTitle(platform::ToQString(aufruf_.titel));
  if (auto* ok = findChild<QPushButton*>("1")) ok->setEnabled(!aufruf_.nurLesen);
  DataToControls();
}

void CPCBerDlg::accept() {
  if (aufruf_.nurLesen) return;
  DataFromControls();
  model->StoreTo(ergebnis_);
  QDialog::accept();
}
