#include "veri/workspace/ui/labnr_auswahl_dlg.h"

#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"
#include "common/ui/screen_fit.h"
#include "veri/workspace/labnr_liste.h"
#include "veri/workspace/ui/labnr_list_ctrl.h"

CLabNrAuswahlDlg::CLabNrAuswahlDlg(const std::vector<std::unique_ptr<CLaborNr>>& records,
                                   labnr_liste::Sortierung& sortierung, QWidget* parent)
    : QDialog(parent), records_(records) {
  setObjectName("139");
  setWindowTitle(QString::fromUtf8("Labornummern auswählen"));
  list_ = new CLabNrListCtrl(sortierung, this);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addLayout(MakeOkCancelRow(this));
  ResizeForFont(this, 150, 36);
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
