#include "gradix/ui/texte_grafik_dlg.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"
#include "common/ui/screen_fit.h"
#include "gradix/ui/zellen_editoren.h"
#include "platform/qt/text_convert.h"

CTexteGrafikDlg::CTexteGrafikDlg(const std::string& vorgabeOben, const std::string& wert, QWidget* parent)
    : CModelDialog<CTexteGrafikDlgModel>(parent) {
  setObjectName("157");
  setWindowTitle("Texte zur Summenliniengrafik");
  setSizeGripEnabled(true);
  model.LoadFrom(wert, vorgabeOben);

  oben_ = new QLineEdit(this);
  oben_->setObjectName("1100");
  SetTextIfChanged(oben_, model.textOben);
  unten_ = new QPlainTextEdit(this);
  unten_->setObjectName("1008");
  unten_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  unten_->setTabChangesFocus(true);
  unten_->setPlainText(platform::ToQString(model.textUnten));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeLabel(this, "obenLabel", "Text über der Grafik:"));
  layout->addWidget(oben_);
  layout->addWidget(MakeLabel(this, "untenLabel", "Text unter der Grafik:"));
  layout->addWidget(unten_, 1);
  layout->addLayout(MakeOkCancelRow(this));
  ResizeForFont(this, 70, 16);
}

std::string CTexteGrafikDlg::Wert() const {
  std::string wert;
  model.StoreTo(wert);
  return wert;
}

void CTexteGrafikDlg::accept() {
  model.textOben = platform::ToCp1252(oben_->text());
  model.textUnten = platform::ToCp1252(unten_->toPlainText());
  CModelDialog<CTexteGrafikDlgModel>::accept();
}

bool EditTexteGrafik(ZellenAufruf& aufruf, QWidget* parent) {
  CTexteGrafikDlg dialog(aufruf.material.FormatKorngroessen(), aufruf.wert, parent);
  return RunZellenDialog(dialog, aufruf);
}
