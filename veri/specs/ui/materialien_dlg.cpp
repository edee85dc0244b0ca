#include "veri/specs/ui/materialien_dlg.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/messages.h"
#include "common/ui/column_widths.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/moment_bitte_dlg.h"
#include "common/ui/screen_fit.h"
#include "platform/qt/text_convert.h"
#include "veri/specs/material_auswahl.h"

CMaterialienDlg::CMaterialienDlg(const std::string& dataPath, const std::string& veriId, QWidget* parent)
    : QDialog(parent) {
  setObjectName("136");
  setWindowTitle(QString::fromUtf8("Material auswählen"));

  list_ = new QTreeWidget(this);
  list_->setObjectName("4002");
  list_->setAllColumnsShowFocus(true);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The designations are read whole: the typical ones of a plant.
  SetupReportList(list_, {{"d", 30, "0.063"},
                          {"D", 30, "31.5"},
                          {"Bezeichnung Intern", 200, "Edelsplitt gebrochen (Basalt)"},
                          {"Bezeichnung Druck", 200, "0/32 Frostschutzgemisch"}});
  list_->headerItem()->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
  connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });

  // A plant without materials says why the list is empty and what to do.
  auto* hinweis = new QLabel(QString::fromUtf8("Für dieses Werk sind noch keine Materialien angelegt.\n"
                                               "Materialien werden mit \"Materialdefinitionen\" auf der Seite "
                                               "\"Allg. Daten\" angelegt."),
                             this);
  hinweis->setObjectName("hinweisKeineMaterialien");
  hinweis->setWordWrap(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addWidget(hinweis);
  layout->addLayout(MakeOkCancelRow(this, "Auswählen"));

  {
    CMomentBitteDlg wait;
    wait.Create();
    wait.ShowNow();
    model_.Load(dataPath, veriId);
  }
  // One message for the folder: what it could not list, what it could not read.
  std::string nichtGezeigt = model_.stand.ordnerUngelesen
                                 ? MaterialOrdnerUngelesenText(model_.ordner, model_.stand, model_.listePfad, "Veri")
                                 : std::string();
  if (!model_.ungelesen.empty())
    nichtGezeigt += (nichtGezeigt.empty() ? "" : "\n\n") + MaterialienUngelesenText(model_.ordner, model_.ungelesen);
  if (!nichtGezeigt.empty()) ShowMessage(nichtGezeigt, MsgIcon::Warning);
  for (int row = 0; row < static_cast<int>(model_.materials.size()); ++row) {
    list_->addTopLevelItem(new QTreeWidgetItem);
    UpdateRow(row);
  }
  hinweis->setVisible(model_.materials.empty());
  FitColumnsToContents(list_);
  ResizeForFont(this, 110, 24);
}

void CMaterialienDlg::UpdateRow(int row) {
  QTreeWidgetItem* item = list_->topLevelItem(row);
  const auto texts = CMaterialienModel::RowTexts(model_.materials[row]);
  for (int column = 0; column < CMaterialienModel::kSpalten; ++column)
    item->setText(column, platform::ToQString(texts[column]));
  item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
}

void CMaterialienDlg::accept() {
  const QList<QTreeWidgetItem*> selected = list_->selectedItems();
  if (selected.isEmpty()) return;
  if (!model_.Choose(list_->indexOfTopLevelItem(selected.first()))) return;
  QDialog::accept();
}

void CMaterialienDlg::reject() {
  model_.Cancel();
  QDialog::reject();
}
