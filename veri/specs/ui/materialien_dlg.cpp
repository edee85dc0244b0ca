#include "veri/specs/ui/materialien_dlg.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"
#include "common/ui/moment_bitte_dlg.h"
#include "platform/qt/text_convert.h"

CMaterialienDlg::CMaterialienDlg(const std::string& dataPath, const std::string& veriId, QWidget* parent)
    : QDialog(parent) {
  setObjectName("136");
  setWindowTitle(QString::fromUtf8("Material auswählen"));

  list_ = new QTreeWidget(this);
  list_->setObjectName("4002");
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setHeaderLabels({"d", "D", "Bezeichnung Intern", "Bezeichnung Druck"});
  list_->headerItem()->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
  list_->header()->setStretchLastSection(false);
  const int widths[] = {30, 30, 200, 200};
  for (int column = 0; column < CMaterialienModel::kSpalten; ++column)
    list_->header()->resizeSection(column, widths[column]);
  connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addLayout(MakeOkCancelRow(this, "Auswählen"));
  resize(800, 400);

  {
    CMomentBitteDlg wait;
    wait.Create();
    wait.ShowNow();
    model_.Load(dataPath, veriId);
  }
  for (int row = 0; row < static_cast<int>(model_.materials.size()); ++row) {
    list_->addTopLevelItem(new QTreeWidgetItem);
    UpdateRow(row);
  }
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
