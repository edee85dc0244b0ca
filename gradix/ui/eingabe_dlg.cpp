/*
 * Small dialogs that edit one cell's text through a model and give it back through Wert().
 * CRecentEingabeDlg does the shared work of the two dialogs with remembered texts, which differ
 * only in the arguments they pass to its constructor; CEingabe3Dlg does the same job with a plain
 * input line. The Edit functions build a dialog on the cell's value and leave running it and
 * taking over the result to RunZellenDialog.
 */
#include "gradix/ui/eingabe_dlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"
#include "common/ui/recent_combo_box.h"
#include "common/ui/screen_fit.h"
#include "gradix/gradix_app.h"
#include "gradix/ui/zellen_editoren.h"
#include "platform/qt/text_convert.h"

CRecentEingabeDlg::CRecentEingabeDlg(const char* id, const char* titel, const char* hinweis, int zeichen,
                                     CComboboxTexte& store, const std::string& listenName, const std::string& wert,
                                     QWidget* parent)
    : CModelDialog<CEingabeDlgModel>(parent) {
  setObjectName(id);
  setWindowTitle(QString::fromUtf8(titel));
  model.LoadFrom(wert);

  combo_ = new CRecentComboBox(this);
  combo_->setObjectName("4000");
  // zeichen sets the width of the box in characters; it does not limit the length of the input.
  combo_->setMinimumWidth(FontSize(this, zeichen, 1).width());
  // Filled first, so the cell's value stays in the edit field.
  combo_->Init(&store, listenName);
  combo_->SetText(model.text);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(combo_);
  if (hinweis) layout->addWidget(MakeLabel(this, "hinweis", hinweis));
  layout->addStretch(1);
  layout->addLayout(MakeOkCancelRow(this));
  ResizeOnScreen(this, sizeHint());
}

std::string CRecentEingabeDlg::Wert() const {
  // Built from the model and not from the combo box: typed text reaches the model only in
  // accept(), so before OK this gives the loaded value.
  std::string wert;
  model.StoreTo(wert);
  return wert;
}

void CRecentEingabeDlg::accept() {
  // Runs only on OK, so a cancelled text does not enter the list.
  combo_->RememberText();
  model.text = combo_->Text();
  CModelDialog<CEingabeDlgModel>::accept();
}

CAnwBereichDlg::CAnwBereichDlg(CComboboxTexte& store, const std::string& wert, QWidget* parent)
    : CRecentEingabeDlg("156", "Anwendungsbereiche", nullptr, 70, store, kAnwendungsbereicheListe, wert, parent) {}

CEingabe1Dlg::CEingabe1Dlg(CComboboxTexte& store, const std::string& listenName, const std::string& wert,
                           QWidget* parent)
    : CRecentEingabeDlg("134", "Eingabe", "z.B. \"0-35\", \"85-100\" oder \"100\"", 30, store, listenName, wert,
                        parent) {}

CEingabe3Dlg::CEingabe3Dlg(const std::string& wert, QWidget* parent) : CModelDialog<CEingabeDlgModel>(parent, true) {
  setObjectName("138");
  setWindowTitle("Eingabe");
  model.LoadFrom(wert);
  edit_ = new QLineEdit(this);
  edit_->setObjectName("8001");
  edit_->setMinimumWidth(FontSize(this, 50, 1).width());
  SetTextIfChanged(edit_, model.text);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(edit_);
  layout->addStretch(1);
  layout->addLayout(MakeOkCancelRow(this));
  ResizeOnScreen(this, sizeHint());
}

std::string CEingabe3Dlg::Wert() const {
  std::string wert;
  model.StoreTo(wert);
  return wert;
}

void CEingabe3Dlg::accept() {
  // The model works in Windows-1252, so the field's Unicode text is converted first.
  model.text = platform::ToCp1252(edit_->text());
  // Wert() passes the text just read through StoreTo, so the field ends up showing the form that
  // is handed back.
  SetTextIfChanged(edit_, Wert());
  CModelDialog<CEingabeDlgModel>::accept();
}

bool EditAnwBereich(ZellenAufruf& aufruf, QWidget* parent) {
  CAnwBereichDlg dialog(aufruf.app.comboboxTexte, aufruf.wert, parent);
  return RunZellenDialog(dialog, aufruf);
}

bool EditEingabe1(ZellenAufruf& aufruf, QWidget* parent) {
  CEingabe1Dlg dialog(aufruf.app.comboboxTexte, EingabeListenName(aufruf.zeile.code), aufruf.wert, parent);
  return RunZellenDialog(dialog, aufruf);
}

bool EditEingabe3(ZellenAufruf& aufruf, QWidget* parent) {
  CEingabe3Dlg dialog(aufruf.wert, parent);
  return RunZellenDialog(dialog, aufruf);
}
