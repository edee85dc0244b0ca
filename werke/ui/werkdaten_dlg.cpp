#include "werke/ui/werkdaten_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/messages.h"
#include "common/record_string.h"
#include "platform/qt/text_convert.h"
#include "werke/werke_liste.h"

CWerkdatenDlg::CWerkdatenDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("129");
  setWindowTitle("Neues Veri");
  auto* label = new QLabel("Werkname:", this);
  label->setObjectName("werknameLabel");
  nameEdit_ = new QLineEdit(this);
  nameEdit_->setObjectName("1002");
  nameEdit_->setMinimumWidth(240);
  label->setBuddy(nameEdit_);
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("1");
  ok->setDefault(true);
  auto* cancel = new QPushButton("Abbrechen", this);
  cancel->setObjectName("2");

  auto* fields = new QHBoxLayout;
  fields->addWidget(label);
  fields->addWidget(nameEdit_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(buttons);

  connect(ok, &QPushButton::clicked, this, &CWerkdatenDlg::accept);
  connect(cancel, &QPushButton::clicked, this, &CWerkdatenDlg::reject);
}

void CWerkdatenDlg::accept() {
  std::string typed = TrimmedCopy(platform::ToCp1252(nameEdit_->text()));
  if (typed.empty()) {
    ShowMessage(WerkNameFehltText());
    nameEdit_->setFocus();
    return;
  }
  name = typed;
  QDialog::accept();
}
