#include "werke/ui/werkdaten_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/messages.h"
#include "common/record_string.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/screen_fit.h"
#include "platform/qt/text_convert.h"
#include "werke/werke_liste.h"

CWerkdatenDlg::CWerkdatenDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("129");
  setWindowTitle("Neues Veri");
  auto* label = new QLabel("Werkname:", this);
  label->setObjectName("werknameLabel");
  nameEdit_ = new QLineEdit(this);
  nameEdit_->setObjectName("1002");
  nameEdit_->setMinimumWidth(FontSize(nameEdit_, 40, 0).width());
  label->setBuddy(nameEdit_);

  auto* fields = new QHBoxLayout;
  fields->addWidget(label);
  fields->addWidget(nameEdit_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(MakeOkCancelRow(this));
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
