#include "gradix/ui/werkt_kornzusammensetz_dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/shown_text.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/screen_fit.h"
#include "platform/qt/text_convert.h"

CWerktKornzusammensetzDlg::CWerktKornzusammensetzDlg(const std::string& siebturm, const std::string& wert,
                                                     QWidget* parent)
    : CModelDialog<CWerktKornzusammensetzModel>(parent) {
  setObjectName("143");
  setWindowTitle(QString::fromUtf8("werktypische Kornzusammensetzung"));
  model.LoadFrom(siebturm, wert);
  const int zeichen = fontMetrics().averageCharWidth();

  siebe_ = new QTreeWidget(this);
  siebe_->setObjectName("4002");
  SetupReportList(siebe_, {{"Sieb", 12 * zeichen}, {"Durchgang", 12 * zeichen}});
  siebe_->headerItem()->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
  for (const WerktypSiebzeile& zeile : model.zeilen) {
    auto* item = new QTreeWidgetItem(siebe_);
    item->setText(0, platform::ToQString(ShownText(zeile.sieb)));
    item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    item->setText(1, platform::ToQString(ShownText(zeile.durchgang)));
  }
  siebe_->setMinimumWidth(26 * zeichen);

  sieb_ = new QLineEdit(this);
  sieb_->setObjectName("1014");
  sieb_->setReadOnly(true);
  durchgang_ = new QLineEdit(this);
  durchgang_->setObjectName("1015");
  QPushButton* uebernehmen = MakeButton(this, "1081", "<- übernehmen");

  auto* gruppe = new QGroupBox(this);
  auto* felder = new QGridLayout(gruppe);
  felder->addWidget(MakeLabel(this, "siebLabel", "Sieb:"), 0, 0);
  felder->addWidget(sieb_, 0, 1);
  felder->addWidget(MakeLabel(this, "durchgangLabel", "Durchgang [%]:"), 1, 0);
  felder->addWidget(durchgang_, 1, 1);
  felder->addWidget(uebernehmen, 2, 0, 1, 2);
  felder->setRowStretch(3, 1);

  auto* oben = new QHBoxLayout;
  oben->addWidget(siebe_, 1);
  oben->addWidget(gruppe);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(oben, 1);
  layout->addLayout(MakeOkCancelRow(this));

  connect(siebe_, &QTreeWidget::itemSelectionChanged, HandlerContext(), [this] { OnAuswahl(); });
  connect(uebernehmen, &QPushButton::clicked, HandlerContext(), [this] { OnUebernehmen(); });
  ResizeOnScreen(this, QSize(sizeHint().width(), sizeHint().height() + 8 * fontMetrics().height()));
}

int CWerktKornzusammensetzDlg::SelectedRow() const {
  return GetSelectedRow(siebe_);
}

void CWerktKornzusammensetzDlg::OnAuswahl() {
  const int row = SelectedRow();
  if (row < 0) {
    sieb_->clear();
    durchgang_->clear();
    return;
  }
  const WerktypSiebzeile& zeile = model.zeilen[static_cast<size_t>(row)];
  sieb_->setText(platform::ToQString(zeile.sieb));
  durchgang_->setText(platform::ToQString(zeile.durchgang));
}

void CWerktKornzusammensetzDlg::OnUebernehmen() {
  const int row = SelectedRow();
  if (row < 0) return;
  model.Uebernehmen(row, platform::ToCp1252(durchgang_->text()));
  const std::string& durchgang = model.zeilen[static_cast<size_t>(row)].durchgang;
  durchgang_->setText(platform::ToQString(durchgang));
  siebe_->topLevelItem(row)->setText(1, platform::ToQString(ShownText(durchgang)));
}
