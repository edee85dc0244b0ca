/*
 * Puts a Qt table view on a CWerkeListe that holds the rows: the model reads texts straight from
 * the list and keeps no copy, so the list must outlive both classes. The list is changed first,
 * then Reset or RowChanged tells the views. A reset drops the selection, so selected plants are
 * carried over by file path, taken before the change and looked up again after it. Row numbers in
 * the public methods are the list's own; ViewRow and SourceRow translate to and from the view's.
 * Right clicks wait on a timer that tells a single click from a double one.
 */
#include "werke/ui/werke_list_ctrl.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>

#include "common/ui/column_widths.h"
#include "common/ui/x_dlg.h"
#include "platform/qt/text_convert.h"
#include "werke/werke_liste.h"

namespace {

const char* const kHeaders[kWerkeSpalten] = {"", "Veri", "Auftraggeber", "Ag.-Ort", "Ag.-Nr.", "Petrogr. Typ", "Datei"};

}  // namespace

CWerkeListModel::CWerkeListModel(CWerkeListe& liste, QObject* parent) : QAbstractTableModel(parent), liste_(liste) {}

int CWerkeListModel::rowCount(const QModelIndex& parent) const {
  // The table is flat: only the invalid root index has rows, so a valid parent must report none.
  return parent.isValid() ? 0 : liste_.Count();
}

int CWerkeListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kWerkeSpalten;
}

QVariant CWerkeListModel::data(const QModelIndex& index, int role) const {
  // Row() does no bounds check, and the list may already have shrunk while a view still asks for
  // an old row, so the row is compared with the present count.
  if (!index.isValid() || index.row() >= liste_.Count() || index.column() >= kWerkeSpalten) return {};
  const std::string& text = liste_.Row(index.row()).texts[index.column()];
  if (role == Qt::DisplayRole) return platform::ToQString(text);
  // A column too narrow for a long name or place shows it whole here.
  if (role == Qt::ToolTipRole && !text.empty()) return platform::ToQString(text);
  return {};
}

QVariant CWerkeListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kWerkeSpalten)
    return QString::fromLatin1(kHeaders[section]);
  return QAbstractTableModel::headerData(section, orientation, role);
}

void CWerkeListModel::Reset() {
  // The rows have already changed in the list by now, so nothing stands between the two calls.
  // They make the views discard their indexes, selection and current row, which is why Reload sets
  // these again.
  beginResetModel();
  endResetModel();
}

void CWerkeListModel::RowChanged(int row) {
  emit dataChanged(index(row, 0), index(row, kWerkeSpalten - 1));
}

CWerkeListCtrl::CWerkeListCtrl(CWerkeListe& liste, QWidget* parent)
    : CPersListCtrl(parent), liste_(liste), model_(new CWerkeListModel(liste, this)), menuPending_(new QTimer(this)) {
  setObjectName("4002");
  menuPending_->setSingleShot(true);
  connect(menuPending_, &QTimer::timeout, this, &CWerkeListCtrl::ShowWindowMenu);
  SetSourceModel(model_);
  // Sections exist only once a model with columns is set, so the widths must follow
  // SetSourceModel.
  for (int column = 0; column < kWerkeSpalten; ++column) header()->resizeSection(column, kDefaultWidths[column]);
  connect(this, &CPersListCtrl::columnClicked, this, &CWerkeListCtrl::OnColumnClick);
}

std::vector<std::string> CWerkeListCtrl::SelectedPlants() const {
  std::vector<std::string> plants;
  for (int row : SelectedRows())
    if (row < liste_.Count()) plants.push_back(liste_.Row(row).record->path);
  return plants;
}

void CWerkeListCtrl::Reload(const std::vector<std::string>& keepSelected) {
  model_->Reset();
  bool first = true;
  for (int row = 0; row < liste_.Count(); ++row) {
    if (std::find(keepSelected.begin(), keepSelected.end(), liste_.Row(row).record->path) == keepSelected.end())
      continue;
    const QModelIndex index = SortModel()->index(ViewRow(row), 0);
    if (first) {
      // Setting the current index can replace the whole selection, so it is done for the first
      // match only, before further rows are added with Select.
      setCurrentIndex(index);
      first = false;
    } else {
      selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
  }
  GiveRoomToCutColumns(this);
}

void CWerkeListCtrl::UpdateRow(int row) {
  if (row < 0 || row >= liste_.Count()) return;
  model_->RowChanged(row);
  // A plant whose client changed in `veri` may bring a longer place.
  GiveRoomToCutColumns(this);
}

std::vector<int> CWerkeListCtrl::SelectedRows() const {
  std::vector<int> rows;
  if (!selectionModel()) return rows;
  // Qt promises no order for the selected rows, and the view's row numbers can differ from the
  // list's: each is translated, those without a list row are dropped, and the rest are sorted.
  for (const QModelIndex& index : selectionModel()->selectedRows()) {
    const int row = SourceRow(index.row());
    if (row >= 0) rows.push_back(row);
  }
  std::sort(rows.begin(), rows.end());
  return rows;
}

int CWerkeListCtrl::SelectedRow() const {
  std::vector<int> rows = SelectedRows();
  return rows.empty() ? -1 : rows.front();
}

void CWerkeListCtrl::SelectRow(int row) {
  clearSelection();
  SelectSourceRow(row);
}

void CWerkeListCtrl::OnColumnClick(int column) {
  const std::vector<std::string> selected = SelectedPlants();
  liste_.OnColumnClick(column);
  Reload(selected);
  header()->setSortIndicatorShown(true);
  // The flag was toggled by the list above, so the arrow follows the new value: 100 after the
  // first click shows ascending, 0 after the second descending.
  header()->setSortIndicator(column, liste_.sortFlags[column] ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void CWerkeListCtrl::OnOpenXDlg() {
  const int row = SelectedRow();
  if (row < 0) return;
  CXDlg dialog(this);
  dialog.path = liste_.Row(row).record->path;
  dialog.exec();
}

void CWerkeListCtrl::keyPressEvent(QKeyEvent* event) {
  // Opened after the key's own handling, as a posted request.
  if (event->key() == Qt::Key_X && (event->modifiers() & Qt::ControlModifier))
    QTimer::singleShot(0, this, &CWerkeListCtrl::OnOpenXDlg);
  CPersListCtrl::keyPressEvent(event);
}

void CWerkeListCtrl::contextMenuEvent(QContextMenuEvent* event) {
  // Accepting keeps the event from travelling on to the parent window, which would otherwise get
  // it without the wait.
  event->accept();
  if (event->reason() == QContextMenuEvent::Mouse) {
    menuAt_ = event->globalPos();
    menuPending_->start(QApplication::doubleClickInterval());
    return;
  }
  // The menu key: at once, below the start of the current row (the event's
  // own place is the row's in the list's viewport, which lies below the
  // header); at the top of the rows without one.
  const QModelIndex current = currentIndex();
  // Scrolling comes first because visualRect gives the place at the present scroll position.
  if (current.isValid()) scrollTo(current);
  const QRect row = visualRect(current);
  // In a list scrolled sideways a row can start outside the viewport: a left edge of -40 becomes
  // 0, so the menu opens over the visible part.
  const QPoint at = row.isValid() ? QPoint(std::clamp(row.left(), 0, viewport()->width() - 1), row.bottom()) : QPoint();
  menuAt_ = viewport()->mapToGlobal(at);
  ShowWindowMenu();
}

void CWerkeListCtrl::ShowWindowMenu() {
  QWidget* owner = parentWidget();
  if (!owner) return;
  // sendEvent returns only after the event was handled, so the event can live on the stack.
  QContextMenuEvent menu(QContextMenuEvent::Mouse, owner->mapFromGlobal(menuAt_), menuAt_);
  QApplication::sendEvent(owner, &menu);
}

void CWerkeListCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
  CPersListCtrl::mouseDoubleClickEvent(event);
  // Beyond the rows a double click emits nothing, and a menu already waiting still opens.
  if (!indexAt(event->position().toPoint()).isValid()) return;
  if (event->button() == Qt::LeftButton) emit rowDoubleClicked();
  if (event->button() != Qt::RightButton) return;
  // Stopped before the signal: a receiver that runs its own event loop would otherwise let the
  // waiting menu open on top.
  menuPending_->stop();
  emit rowRightDoubleClicked();
}
