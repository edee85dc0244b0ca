/*
 * Shows a CAdressListe as a table and keeps the view's current row and the list's in step. The
 * model holds no rows of its own: it reads each text from the list when the view asks, so a change
 * to the rows has to go through the model's begin and end calls or be followed by a reset. User
 * selections arrive as currentChanged and end in OnCurrentChanged, which writes the row to the
 * list and then signals it. Sorting happens in the list itself, after which the control resets the
 * model and selects the current row again.
 */
#include "addressbook/ui/adress_list_ctrl.h"

#include <QHeaderView>
#include <QItemSelectionModel>

#include "addressbook/addressbook_doc.h"
#include "addressbook/adress_liste.h"
#include "common/ui/column_widths.h"
#include "common/ui/dialog_helpers.h"
#include "platform/qt/settings.h"
#include "platform/qt/text_convert.h"

namespace {

QString WidthsKey() {
  return QString(kSpaltenbreitenSection) + "/" + kSpaltenbreitenEntry;
}

// The longest entries a register typically holds, for the first-time widths.
std::vector<QString> TypicalEntries() {
  return {"10000",
          QString::fromUtf8("Asphaltmischwerk Isartal GmbH & Co. KG, Niederlassung"),
          QString::fromUtf8("Pfarrkirchener Straße 140"),
          "84307",
          QString::fromUtf8("Eggenfelden-Pfarrkirchen"),
          "202401311200N"};
}

}  // namespace

CAdressListModel::CAdressListModel(CAdressListe& liste, QObject* parent) : QAbstractTableModel(parent), liste_(liste) {}

int CAdressListModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells of a flat table have no children.
  return parent.isValid() ? 0 : liste_.Count();
}

int CAdressListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kAdressSpalten;
}

QVariant CAdressListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= liste_.Count() || index.column() >= kAdressSpalten)
    return {};
  return platform::ToQString(liste_.Text(index.row(), index.column()));
}

QVariant CAdressListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kAdressSpalten)
    return QString::fromLatin1(kAdressSpaltenKoepfe[static_cast<size_t>(section)].titel);
  return QAbstractTableModel::headerData(section, orientation, role);
}

void CAdressListModel::Reset() {
  beginResetModel();
  endResetModel();
}

int CAdressListModel::AppendRow(CAdresse& adresse) {
  const int row = liste_.Count();
  // Qt needs the range announced before the list grows; the new row's index is the count before
  // the append, so 5 rows give row 5.
  beginInsertRows({}, row, row);
  liste_.AppendRow(adresse);
  endInsertRows();
  return row;
}

bool CAdressListModel::DeleteCurrent(CAddressbookDoc& doc) {
  const int row = liste_.CurrentRow();
  // Leaving here keeps beginRemoveRows from being called with row -1 and without its matching end
  // call.
  if (row < 0) return false;
  beginRemoveRows({}, row, row);
  liste_.DeleteCurrent(doc);
  endRemoveRows();
  return true;
}

void CAdressListModel::RowChanged(int row) {
  emit dataChanged(index(row, 0), index(row, kAdressSpalten - 1));
}

CAdressListCtrl::CAdressListCtrl(CAdressListe& liste, QWidget* parent)
    : CPersListCtrl(parent), liste_(liste), model_(new CAdressListModel(liste, this)) {
  setObjectName("4002");
  setSelectionMode(QAbstractItemView::SingleSelection);
  // The columns stay in their order, as the stored widths are by position.
  header()->setSectionsMovable(false);
  SetSourceModel(model_);
  for (int column = 0; column < kAdressSpalten; ++column)
    header()->resizeSection(column, kAdressSpaltenKoepfe[static_cast<size_t>(column)].breite);
  connect(this, &CPersListCtrl::columnClicked, this, &CAdressListCtrl::OnColumnClick);
  // This has to follow SetSourceModel, because a view gets a new selection model along with its
  // model and a connection to the earlier one would stay silent.
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &CAdressListCtrl::OnCurrentChanged);
}

void CAdressListCtrl::RestoreColumnWidths() {
  const std::string widths = platform::ToCp1252(platform::OpenSettings()->value(WidthsKey()).toString());
  if (widths.empty())
    FitColumnsToContents(this, TypicalEntries());
  else
    ApplyColumnWidths(this, kMinSpaltenbreite, widths);
}

void CAdressListCtrl::SaveColumnWidths() const {
  platform::OpenSettings()->setValue(WidthsKey(), platform::ToQString(GetColumnWidths(this)));
}

void CAdressListCtrl::Reload() {
  const int current = liste_.CurrentRow();
  {
    // Without the block, a current-row change during the reset could reach OnCurrentChanged and
    // overwrite the list's row before SelectRow restores it.
    const QSignalBlocker quiet(selectionModel());
    model_->Reset();
  }
  SelectRow(current);
}

void CAdressListCtrl::AppendRow(CAdresse& adresse) {
  model_->AppendRow(adresse);
}

bool CAdressListCtrl::DeleteCurrent(CAddressbookDoc& doc) {
  bool deleted = false;
  {
    // The view would make a neighbour current while the row goes; the list
    // has no current row afterwards.
    const QSignalBlocker quiet(selectionModel());
    deleted = model_->DeleteCurrent(doc);
    selectionModel()->clear();
  }
  // The selection model was muted above, so the list and the listeners learn only through this
  // call that no row is current.
  OnCurrentChanged();
  return deleted;
}

void CAdressListCtrl::UpdateRow(int row) {
  if (row >= 0 && row < liste_.Count()) model_->RowChanged(row);
}

void CAdressListCtrl::SelectRow(int row) {
  if (row < 0 || row >= liste_.Count()) {
    selectionModel()->clear();
    OnCurrentChanged();
    return;
  }
  SelectSourceRow(row);
  // Called directly because currentChanged stays silent when the index is unchanged, as after
  // selecting the same row again; listeners may therefore hear of one row twice.
  OnCurrentChanged();
}

void CAdressListCtrl::OnColumnClick(int column) {
  liste_.OnColumnClick(column);
  Reload();
  header()->setSortIndicatorShown(true);
  // The direction is read after the sort, since the list decides it on the click.
  header()->setSortIndicator(column, liste_.IsDescending() ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void CAdressListCtrl::OnCurrentChanged() {
  liste_.SetCurrentRow(CurrentSourceRow());
  emit currentRowChanged(liste_.CurrentRow());
}
