#include "veri/workspace/ui/labnr_auswahl_dlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "veri/workspace/labnr_liste.h"
#include "veri/workspace/ui/labnr_list_ctrl.h"

CLabNrAuswahlDlg::CLabNrAuswahlDlg(const std::vector<std::unique_ptr<CLaborNr>>& records, QWidget* parent)
    : QDialog(parent), records_(records) {
  setObjectName("139");
  setWindowTitle(QString::fromUtf8("Labornummern auswählen"));
  list_ = new CLabNrListCtrl(this);

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("1");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &CLabNrAuswahlDlg::accept);
  auto* cancel = new QPushButton("Abbrechen", this);
  cancel->setObjectName("2");
  cancel->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &CLabNrAuswahlDlg::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addLayout(buttons);
  resize(900, 500);
}

void CLabNrAuswahlDlg::showEvent(QShowEvent* event) {
  if (!initialised_) {
    initialised_ = true;
    list_->InitList(records_, true);
    list_->SetSelection(auswahl);
  }
  QDialog::showEvent(event);
}

void CLabNrAuswahlDlg::accept() {
  auswahl = labnr_liste::MergeAuswahl(auswahl, list_->CheckedNumbers());
  QDialog::accept();
}
