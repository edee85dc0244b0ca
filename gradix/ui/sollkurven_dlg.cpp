/*
 * Shows the curves with check boxes and turns the marks into a cell value. A click goes through
 * OnItemChanged to the model, which may change other marks too, and ShowChecks then copies all of
 * them back. The rows stand in the order of model.zeilen, and both directions rely on that.
 */
#include "gradix/ui/sollkurven_dlg.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/ui/column_widths.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/screen_fit.h"
#include "gradix/gradix_app.h"
#include "gradix/sollkurven.h"
#include "gradix/ui/zellen_editoren.h"
#include "platform/qt/text_convert.h"

CSollkurvenDlg::CSollkurvenDlg(const std::vector<std::string>& angeboten, const std::string& wert, QWidget* parent)
    : CModelDialog<CSollkurvenDlgModel>(parent) {
  setObjectName("152");
  setSizeGripEnabled(true);
  model.LoadFrom(wert, angeboten);

  liste_ = new QTreeWidget(this);
  liste_->setObjectName("1095");
  SetupReportList(liste_, {{"", 1, "Regelsieblinien A32 - B32 (DIN 1045-2, Bereich 3)"}, {"", 1, "allg."}});
  liste_->setHeaderHidden(true);
  for (const SollkurvenZeile& zeile : model.zeilen) {
    auto* item = new QTreeWidgetItem(liste_);
    item->setText(0, platform::ToQString(zeile.name));
    item->setText(1, platform::ToQString(CSollkurvenDlgModel::GruppenText(zeile)));
    item->setTextAlignment(1, Qt::AlignCenter);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  }
  // A row gets its check box only with its first check state, so this comes before the columns are
  // fitted.
  ShowChecks();
  FitColumnsToContents(liste_);
  // Connected last, since filling the rows raises itemChanged as well.
  connect(liste_, &QTreeWidget::itemChanged, HandlerContext(), [this](QTreeWidgetItem* item) { OnItemChanged(item); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeLabel(this, "hinweis", "Sollkurven auswählen für das Kornsummendiagramm"));
  layout->addWidget(liste_, 1);
  layout->addLayout(MakeOkCancelRow(this));
  ResizeOnScreen(this,
                 QSize(WidthForColumns(liste_) + 4 * fontMetrics().averageCharWidth(), FontSize(this, 1, 14).height()));
}

void CSollkurvenDlg::ShowChecks() {
  zeigt_ = true;
  for (int row = 0; row < liste_->topLevelItemCount(); ++row)
    liste_->topLevelItem(row)->setCheckState(
        0, model.zeilen[static_cast<size_t>(row)].checked ? Qt::Checked : Qt::Unchecked);
  zeigt_ = false;
}

// The signal comes for program changes too; without the guard, ShowChecks would write its
// half-copied marks back into the model.
void CSollkurvenDlg::OnItemChanged(QTreeWidgetItem* item) {
  if (zeigt_) return;
  model.SetChecked(liste_->indexOfTopLevelItem(item), item->checkState(0) == Qt::Checked);
  ShowChecks();
}

std::string CSollkurvenDlg::Wert() const {
  std::string wert;
  model.StoreTo(wert);
  return wert;
}

// The result tells the caller whether to store aufruf.wert; false leaves the cell as it was.
bool EditSollkurven(ZellenAufruf& aufruf, QWidget* parent) {
  std::vector<std::string> records;
  if (!LoadSollkurven(aufruf.app.SystemDatei(kSollkurvenDatei), records)) return false;
  CSollkurvenDlg dialog(FilterSollkurven(records, aufruf.material.FormatKorngroessen()), aufruf.wert, parent);
  return RunZellenDialog(dialog, aufruf);
}
