#include "addressbook/ui/adress_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "addressbook/addressbook_doc.h"
#include "common/messages.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/screen_fit.h"
#include "platform/qt/text_convert.h"

namespace {

QLineEdit* MakeEdit(QDialog* dialog, const char* id, double columns) {
  auto* edit = new QLineEdit(dialog);
  edit->setObjectName(id);
  edit->setMinimumWidth(FontSize(edit, columns, 0).width());
  return edit;
}

QLabel* MakeBuddyLabel(QDialog* dialog, const char* id, const char* text, QWidget* buddy) {
  QLabel* label = MakeLabel(dialog, id, text);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

AdressEdits AdressEdits::Make(QDialog* dialog, bool nrEditable) {
  AdressEdits e;
  e.nr = MakeEdit(dialog, "1007", 10);
  e.nr->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), e.nr));
  if (!nrEditable) {
    e.nr->setReadOnly(true);
    e.nr->setFrame(false);
    e.nr->setFocusPolicy(Qt::NoFocus);
  }
  e.name = new QPlainTextEdit(dialog);
  e.name->setObjectName("1008");
  e.name->setTabChangesFocus(true);
  e.name->setLineWrapMode(QPlainTextEdit::NoWrap);
  e.name->setMinimumSize(FontSize(e.name, 45, 4.5));
  e.strasse = MakeEdit(dialog, "1009", 45);
  e.plz = MakeEdit(dialog, "1011", 8);
  e.ort = MakeEdit(dialog, "1010", 30);

  auto* plzOrt = new QHBoxLayout;
  plzOrt->addWidget(e.plz);
  plzOrt->addWidget(MakeBuddyLabel(dialog, "labelOrt", "Ort", e.ort));
  plzOrt->addWidget(e.ort, 1);

  auto* grid = new QGridLayout;
  grid->addWidget(MakeBuddyLabel(dialog, "labelNummer", "Nummer", e.nr), 0, 0);
  grid->addWidget(e.nr, 0, 1, Qt::AlignLeft);
  grid->addWidget(MakeBuddyLabel(dialog, "labelName", "Name", e.name), 1, 0, Qt::AlignTop);
  grid->addWidget(e.name, 1, 1);
  grid->addWidget(MakeBuddyLabel(dialog, "labelStrasse", "Straße oder Postfach", e.strasse), 2, 0);
  grid->addWidget(e.strasse, 2, 1);
  grid->addWidget(MakeBuddyLabel(dialog, "labelPlz", "PLZ", e.plz), 3, 0);
  grid->addLayout(plzOrt, 3, 1);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(1, 1);

  auto* layout = new QVBoxLayout(dialog);
  layout->addLayout(grid, 1);
  layout->addLayout(MakeOkCancelRow(dialog));
  // Room for a name of four lines; a longer one scrolls, or the dialog grows.
  ResizeForFont(dialog, 70, 13);
  return e;
}

void AdressEdits::Show(const AdressFelder& felder) const {
  nr->setText(platform::ToQString(felder.nr));
  name->setPlainText(platform::ToQString(felder.name));
  strasse->setText(platform::ToQString(felder.strasse));
  plz->setText(platform::ToQString(felder.plz));
  ort->setText(platform::ToQString(felder.ort));
}

AdressFelder AdressEdits::Take() const {
  return {platform::ToCp1252(nr->text()), platform::ToCp1252(name->toPlainText()), platform::ToCp1252(strasse->text()),
          platform::ToCp1252(plz->text()), platform::ToCp1252(ort->text())};
}

CNeuDlg::CNeuDlg(const CAddressbookDoc& doc, QWidget* parent)
    : CModelDialog(parent), doc_(doc), edits_(AdressEdits::Make(this, true)) {
  setObjectName("132");
  setWindowTitle("Neue Adresse");
}

void CNeuDlg::OnInitDialog() {
  edits_.Show(model.felder);
}

void CNeuDlg::accept() {
  model.felder = edits_.Take();
  if (!model.Accept(doc_)) {
    ShowMessage(NummerVergebenText(), MsgIcon::Error, MsgButtons::Ok, "Fehler");
    edits_.nr->setFocus();
    edits_.nr->selectAll();
    return;
  }
  QDialog::accept();
}

CAendDlg::CAendDlg(QWidget* parent) : CModelDialog(parent), edits_(AdressEdits::Make(this, false)) {
  setObjectName("133");
  setWindowTitle(QString::fromUtf8("Adresse ändern"));
}

void CAendDlg::OnInitDialog() {
  edits_.Show(model.felder);
  edits_.name->setFocus();
}

void CAendDlg::accept() {
  const std::string nr = model.felder.nr;
  model.felder = edits_.Take();
  model.felder.nr = nr;
  model.Accept();
  QDialog::accept();
}
