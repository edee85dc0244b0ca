#include "veri/workspace/ui/labnr_list_ctrl.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

#include "common/ui/qpainter_canvas.h"
#include "common/ui/x_dlg.h"
#include "platform/file_system.h"
#include "platform/qt/text_convert.h"
#include "veri/workspace/labor_nr.h"

// --- Model -----------------------------------------------------------------------

int CLabNrListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CLabNrListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : labnr_liste::kSpalten;
}

QVariant CLabNrListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role == Qt::DisplayRole) return platform::ToQString(Text(index.row(), index.column()));
  if (role == CPersListCtrl::kSortKeyRole) return SortKey(index.row(), index.column());
  // The status tiles are read whole: the column's first-time width.
  if (role == Qt::SizeHintRole && index.column() == 4) {
    return QSize(static_cast<int>(std::ceil(labnr_liste::StatusStripsWidth(Strips(index.row())))), 0);
  }
  return {};
}

QVariant CLabNrListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= labnr_liste::kSpalten)
    return {};
  return QString::fromUtf8(labnr_liste::Spalten()[section].header);
}

const CLabNrListModel::Texte& CLabNrListModel::RowTexte(int row) const {
  const Row& r = rows_[row];
  if (!r.texte) {
    r.texte = std::make_unique<Texte>();
    for (int column = 0; column < labnr_liste::kSpalten; ++column)
      r.texte->texts[column] = labnr_liste::ZeilenText(*r.record, column);
    r.texte->komplett = r.record->GetValue("BOOL_EINGABE_KOMPLETT") == "1";
  }
  return *r.texte;
}

const QVariant& CLabNrListModel::SortKey(int row, int column) const {
  std::unique_ptr<Keys>& keys = rows_[row].keys;
  if (!keys) keys = std::make_unique<Keys>();
  std::optional<QVariant>& key = (*keys)[column];
  if (!key) {
    const auto text = labnr_liste::SortSchluessel(*rows_[row].record, column);
    // Windows-1252 bytes, as the records hold them: sorting compares them
    // many times and converts nothing.
    key = text ? QVariant(QByteArray::fromStdString(*text)) : QVariant();
  }
  return *key;
}

void CLabNrListModel::SetRecords(const std::vector<CLaborNr*>& records) {
  beginResetModel();
  rows_.clear();
  rows_.resize(records.size());
  for (size_t i = 0; i < records.size(); ++i) rows_[i].record = records[i];
  endResetModel();
}

int CLabNrListModel::InsertRow(int row, CLaborNr* record) {
  row = std::clamp(row, 0, rowCount());
  beginInsertRows({}, row, row);
  rows_.insert(rows_.begin() + row, Row{record});
  endInsertRows();
  return row;
}

void CLabNrListModel::UpdateRow(int row, CLaborNr* record) {
  if (row < 0 || row >= rowCount()) return;
  rows_[row] = Row{record ? record : rows_[row].record};
  emit dataChanged(index(row, 0), index(row, labnr_liste::kSpalten - 1));
}

void CLabNrListModel::UpdateAllRows() {
  if (rows_.empty()) return;
  for (Row& row : rows_) row = Row{row.record};
  emit dataChanged(index(0, 0), index(rowCount() - 1, labnr_liste::kSpalten - 1));
}

void CLabNrListModel::RemoveRow(int row) {
  if (row < 0 || row >= rowCount()) return;
  beginRemoveRows({}, row, row);
  rows_.erase(rows_.begin() + row);
  endRemoveRows();
}

CLaborNr* CLabNrListModel::Record(int row) const {
  return row >= 0 && row < rowCount() ? rows_[row].record : nullptr;
}

int CLabNrListModel::RowOf(const CLaborNr* record) const {
  auto it = std::find_if(rows_.begin(), rows_.end(), [record](const Row& row) { return row.record == record; });
  return it == rows_.end() ? -1 : static_cast<int>(it - rows_.begin());
}

const std::string& CLabNrListModel::Text(int row, int column) const {
  return RowTexte(row).texts[column];
}

bool CLabNrListModel::Komplett(int row) const {
  return RowTexte(row).komplett;
}

const std::vector<std::string>& CLabNrListModel::Strips(int row) const {
  const Row& r = rows_[row];
  if (!r.strips) r.strips = labnr_liste::StatusStrips(*r.record);
  return *r.strips;
}

// --- Drawing ---------------------------------------------------------------------

namespace {

class LabNrDelegate : public QStyledItemDelegate {
 public:
  explicit LabNrDelegate(CLabNrListCtrl* list) : QStyledItemDelegate(list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const int row = list_->SortModel()->mapToSource(index).row();
    const CLabNrListModel* model = list_->Model();
    if (row < 0 || row >= model->rowCount()) return;
    const CLaborNr* record = model->Record(row);

    labnr_liste::Zelle zelle;
    zelle.column = index.column();
    zelle.displayedFirst = list_->header()->visualIndex(zelle.column) == 0;
    zelle.selected = option.state & QStyle::State_Selected;
    zelle.highlight = QPainterCanvas::FromQColor(option.palette.color(QPalette::Highlight));
    zelle.highlightText = QPainterCanvas::FromQColor(option.palette.color(QPalette::HighlightedText));
    zelle.text = model->Text(row, zelle.column);
    zelle.komplett = model->Komplett(row);
    if (zelle.column == 4) zelle.strips = model->Strips(row);
    if (zelle.column == 0 && list_->CheckBoxes())
      zelle.checkImage = labnr_liste::CheckImage(record->selectionMark, record->initialSelectionMark);

    painter->save();
    painter->setFont(option.font);
    QPainterCanvas canvas(*painter);
    const QRect r = option.rect;
    labnr_liste::PaintZelle(canvas, {double(r.left()), double(r.top()), double(r.right() + 1), double(r.bottom() + 1)},
                            zelle);
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // One fixed height that holds a line of text and the 11-pixel tiles.
    return {list_->header()->sectionSize(index.column()), std::max(18, option.fontMetrics.height() + 4)};
  }

 private:
  CLabNrListCtrl* list_;
};

}  // namespace

// --- List ------------------------------------------------------------------------

CLabNrListCtrl::CLabNrListCtrl(labnr_liste::Sortierung& sortierung, QWidget* parent)
    : CPersListCtrl(parent), model_(new CLabNrListModel(this)), sortierung_(sortierung) {
  setObjectName("4002");
  setItemDelegate(new LabNrDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  SetSourceModel(model_);
  connect(this, &CPersListCtrl::columnClicked, this, &CLabNrListCtrl::OnColumnClick);
}

void CLabNrListCtrl::InitList(const std::vector<std::unique_ptr<CLaborNr>>& records, bool checkBoxes) {
  checkBoxes_ = checkBoxes;
  setSelectionMode(checkBoxes ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  const auto& spalten = labnr_liste::Spalten();
  for (int column = 0; column < labnr_liste::kSpalten; ++column) header()->resizeSection(column, spalten[column].width);
  RestoreLayout(labnr_liste::kLayoutSection, labnr_liste::kLayoutEntry, "");

  std::vector<CLaborNr*> rows;
  rows.reserve(records.size());
  for (auto it = records.rbegin(); it != records.rend(); ++it) rows.push_back(it->get());
  model_->SetRecords(rows);
  Resort();
}

int CLabNrListCtrl::InsertRow(int row, CLaborNr* record) {
  return model_->InsertRow(row < 0 ? 0 : row, record);
}

void CLabNrListCtrl::UpdateRow(int row, CLaborNr* record) {
  model_->UpdateRow(row, record);
}

void CLabNrListCtrl::DeleteRow(int row) {
  model_->RemoveRow(row);
}

int CLabNrListCtrl::SelectedRow() const {
  QModelIndexList selected = selectionModel()->selectedRows();
  if (selected.isEmpty()) return -1;
  auto first = std::min_element(selected.begin(), selected.end(),
                                [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  return SortModel()->mapToSource(*first).row();
}

CLaborNr* CLabNrListCtrl::SelectedRecord() const {
  return model_->Record(SelectedRow());
}

void CLabNrListCtrl::SelectRow(int row) {
  const int viewRow = ViewRow(row);
  if (viewRow < 0) return;
  const QModelIndex index = SortModel()->index(viewRow, 0);
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  scrollTo(index);
}

void CLabNrListCtrl::SetSelection(const std::string& auswahl) {
  const labnr_liste::AuswahlSuche suche(auswahl);
  for (int row = 0; row < model_->rowCount(); ++row) {
    CLaborNr* record = model_->Record(row);
    const int mark = suche.Enthaelt(record->GetValue("LABORNUMMER")) ? 1 : 0;
    record->selectionMark = record->initialSelectionMark = mark;
  }
  model_->UpdateAllRows();
}

std::vector<std::string> CLabNrListCtrl::CheckedNumbers() const {
  std::vector<std::string> numbers;
  for (int viewRow = 0; viewRow < SortModel()->rowCount(); ++viewRow) {
    const CLaborNr* record = model_->Record(SourceRow(viewRow));
    if (record && record->selectionMark == 1) numbers.push_back(record->GetValue("LABORNUMMER"));
  }
  return numbers;
}

std::string CLabNrListCtrl::GetSelection() const {
  std::vector<const CLaborNr*> records;
  for (int viewRow = 0; viewRow < SortModel()->rowCount(); ++viewRow)
    records.push_back(model_->Record(SourceRow(viewRow)));
  return labnr_liste::FormatAuswahl(records);
}

void CLabNrListCtrl::ToggleCheck(int row) {
  CLaborNr* record = model_->Record(row);
  if (!record) return;
  record->selectionMark = record->selectionMark == 0 ? 1 : 0;
  model_->UpdateRow(row);
}

void CLabNrListCtrl::Resort() {
  const int column = labnr_liste::SortColumn(sortInfo);
  if (column >= 0) SortByColumn(column, labnr_liste::SortAscending(sortInfo));
}

void CLabNrListCtrl::OnColumnClick(int column) {
  const int info = sortierung_.Klick(column);
  if (info < 0) return;
  sortInfo = info;
  Resort();
  // At once, so the sort survives a crash too.
  SaveLayout();
}

void CLabNrListCtrl::OnEditRequest() {
  const CLaborNr* record = SelectedRecord();
  if (!record) return;
  CXDlg dialog(this);
  dialog.path = platform::AbsolutePath(record->GetPath()).lexically_normal().string();
  dialog.exec();
}

void CLabNrListCtrl::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_X && (event->modifiers() & Qt::ControlModifier))
    // Posted: the viewer opens after the key press has been handled.
    QMetaObject::invokeMethod(this, &CLabNrListCtrl::OnEditRequest, Qt::QueuedConnection);
  if (checkBoxes_ && event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
    const QModelIndex current = currentIndex();
    if (current.isValid()) ToggleCheck(SortModel()->mapToSource(current).row());
    return;
  }
  CPersListCtrl::keyPressEvent(event);
}

void CLabNrListCtrl::mousePressEvent(QMouseEvent* event) {
  if (checkBoxes_ && event->button() == Qt::LeftButton) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && index.column() == 0) {
      const QRect cell = visualRect(index);
      const RectF box = labnr_liste::CheckBoxRect(
          {double(cell.left()), double(cell.top()), double(cell.right() + 1), double(cell.bottom() + 1)});
      const QPointF p = event->position();
      if (p.x() >= box.left && p.x() < box.right && p.y() >= box.top && p.y() < box.bottom)
        ToggleCheck(SortModel()->mapToSource(index).row());
    }
  }
  // The click goes on to select the row.
  CPersListCtrl::mousePressEvent(event);
}
