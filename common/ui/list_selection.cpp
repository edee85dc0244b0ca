#include "common/ui/list_selection.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace {

void SelectIfCurrent(QAbstractItemView* view, const QModelIndex& current) {
  QItemSelectionModel* selection = view->selectionModel();
  if (!current.isValid() || !selection || selection->isSelected(current)) return;
  switch (view->selectionMode()) {
    case QAbstractItemView::NoSelection:
      return;
    case QAbstractItemView::SingleSelection:
      break;
    default:
      // Rows the user chose stay chosen.
      if (selection->hasSelection()) return;
  }
  QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
  if (view->selectionBehavior() == QAbstractItemView::SelectRows) flags |= QItemSelectionModel::Rows;
  selection->select(current, flags);
}

}  // namespace

void KeepCurrentRowSelected(QAbstractItemView* view) {
  QItemSelectionModel* selection = view->selectionModel();
  if (!selection) return;
  QObject::connect(selection, &QItemSelectionModel::currentChanged, view,
                   [view](const QModelIndex& current) { SelectIfCurrent(view, current); });
  SelectIfCurrent(view, selection->currentIndex());
}
