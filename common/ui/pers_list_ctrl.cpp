#include "common/ui/pers_list_ctrl.h"

#include <QHeaderView>
#include <QTimer>

#include "common/case_folding.h"
#include "common/list_layout.h"
#include "common/ui/column_widths.h"
#include "common/ui/list_selection.h"
#include "platform/qt/settings.h"
#include "platform/qt/text_convert.h"

namespace {

bool IsNumber(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
      return true;
    default:
      return false;
  }
}

class SortKeyProxy : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

 protected:
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override {
    const QVariant a = left.data(CPersListCtrl::kSortKeyRole);
    const QVariant b = right.data(CPersListCtrl::kSortKeyRole);
    if (!a.isValid() || !b.isValid()) return false;
    if (IsNumber(a) && IsNumber(b)) return a.toDouble() < b.toDouble();
    return CompareNoCaseCp1252(Bytes(a), Bytes(b)) < 0;
  }

 private:
  // A text key as Windows-1252 bytes: a QByteArray holds them already (the
  // lab-number list converts its keys once), a QString is converted.
  static std::string Bytes(const QVariant& key) {
    if (key.typeId() == QMetaType::QByteArray) return key.toByteArray().toStdString();
    return platform::ToCp1252(key.toString());
  }
};

QString Key(const std::string& section, const std::string& name) {
  return platform::ToQString(section) + "/" + platform::ToQString(name);
}

}  // namespace

CPersListCtrl::CPersListCtrl(QWidget* parent) : QTreeView(parent), proxy_(new SortKeyProxy(this)) {
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSortingEnabled(false);
  header()->setSectionsMovable(true);
  header()->setSectionsClickable(true);
  header()->setStretchLastSection(false);
  // Stored widths are taken as they are, narrow ones too.
  header()->setMinimumSectionSize(0);
  connect(header(), &QHeaderView::sectionClicked, this, &CPersListCtrl::columnClicked);
  QTreeView::setModel(proxy_);
  KeepCurrentRowSelected(this);
}

CPersListCtrl::~CPersListCtrl() {
  SaveLayout();
}

void CPersListCtrl::SetSourceModel(QAbstractItemModel* model) {
  proxy_->setSourceModel(model);
}

int CPersListCtrl::SourceRow(int viewRow) const {
  return proxy_->mapToSource(proxy_->index(viewRow, 0)).row();
}

int CPersListCtrl::ViewRow(int sourceRow) const {
  if (!SourceModel()) return -1;
  return proxy_->mapFromSource(SourceModel()->index(sourceRow, 0)).row();
}

int CPersListCtrl::CurrentSourceRow() const {
  const QModelIndex current = currentIndex();
  return current.isValid() ? proxy_->mapToSource(current).row() : -1;
}

void CPersListCtrl::SelectSourceRow(int sourceRow) {
  const int row = ViewRow(sourceRow);
  if (row < 0) return;
  const QModelIndex index = proxy_->index(row, 0);
  setCurrentIndex(index);
  scrollTo(index);
}

void CPersListCtrl::RestoreLayout(const std::string& section, const std::string& entry,
                                  const std::string& defaultWidths) {
  section_ = section;
  entry_ = entry;
  auto settings = platform::OpenSettings();
  const QString stored = settings->value(Key(section, entry)).toString();
  const std::string widthText = stored.isNull() ? defaultWidths : platform::ToCp1252(stored);
  const std::vector<int> widths = ParseLayoutNumbers(widthText);
  QHeaderView* head = header();
  for (int i = 0; i < static_cast<int>(widths.size()) && i < head->count(); ++i)
    head->resizeSection(i, std::max(0, widths[i]));
  fitColumnsWhenShown_ = stored.isNull();
  // Shown already: once the caller has filled the rows.
  if (fitColumnsWhenShown_ && isVisible()) QTimer::singleShot(0, this, &CPersListCtrl::FitColumnsOnFirstUse);

  const std::string orderText = platform::ToCp1252(settings->value(Key(section, "iOrder")).toString());
  if (!orderText.empty()) {
    const std::vector<int> order = ParseColumnOrder(orderText, static_cast<int>(widths.size()));
    // An order that does not name each column once (another list's, or
    // damaged) would scramble the header: it is ignored.
    if (IsColumnPermutation(order, head->count()))
      for (int visual = 0; visual < head->count(); ++visual)
        head->moveSection(head->visualIndex(order[visual]), visual);
  }
  sortInfo = settings->value(Key(section, "iSortInfo"), -1).toInt();
}

void CPersListCtrl::SaveLayout() {
  if (section_.empty() || entry_.empty()) return;
  QHeaderView* head = header();
  const int n = head->count();
  if (n == 0) return;  // the model is gone: keep what is stored
  std::vector<int> widths, order;
  for (int i = 0; i < n; ++i) {
    widths.push_back(head->sectionSize(i));
    order.push_back(head->logicalIndex(i));
  }
  auto settings = platform::OpenSettings();
  settings->setValue(Key(section_, entry_), platform::ToQString(FormatLayoutNumbers(widths)));
  settings->setValue(Key(section_, "iOrder"), platform::ToQString(FormatLayoutNumbers(order)));
  if (sortInfo != -1) settings->setValue(Key(section_, "iSortInfo"), sortInfo);
}

void CPersListCtrl::SortByColumn(int column, bool ascending) {
  const Qt::SortOrder order = ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
  proxy_->sort(column, order);
  header()->setSortIndicatorShown(true);
  header()->setSortIndicator(column, order);
}

void CPersListCtrl::FitColumnsOnFirstUse() {
  if (!fitColumnsWhenShown_) return;
  fitColumnsWhenShown_ = false;
  FitColumnsToContents(this, typical_);
  // Room the list has beyond them shows more of a long entry.
  GiveRoomToCutColumns(this);
}

void CPersListCtrl::showEvent(QShowEvent* event) {
  FitColumnsOnFirstUse();
  QTreeView::showEvent(event);
}

void CPersListCtrl::hideEvent(QHideEvent* event) {
  // The window closes: the columns still exist here.
  SaveLayout();
  QTreeView::hideEvent(event);
}
