#include "common/ui/column_widths.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTreeView>
#include <QWindow>
#include <algorithm>
#include <limits>

#include "common/ui/screen_fit.h"

namespace {

int WidestLine(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split('\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// The margins a view's cell keeps left and right of its text, with a pixel
// to spare for rounding.
int CellMargins(const QAbstractItemView* view) {
  return 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 2;
}

int Indentation(const QAbstractItemView* view, const QModelIndex& index) {
  const auto* tree = qobject_cast<const QTreeView*>(view);
  if (!tree || index.column() != 0) return 0;
  int depth = tree->rootIsDecorated() ? 1 : 0;
  for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent()) ++depth;
  return depth * tree->indentation();
}

void FitColumns(const QAbstractItemView* view, QHeaderView* header, const std::vector<QString>& typical, int maximum) {
  for (int column = 0; column < header->count(); ++column) {
    if (header->isSectionHidden(column)) continue;
    const QString sample = column < static_cast<int>(typical.size()) ? typical[static_cast<size_t>(column)] : QString();
    const int needed = ColumnWidthNeeded(view, header, column, sample, maximum);
    if (needed > header->sectionSize(column)) header->resizeSection(column, needed);
  }
}

}  // namespace

int CellWidthFor(const QAbstractItemView* view, const QString& text) {
  return WidestLine(view->fontMetrics(), text) + CellMargins(view);
}

int CellWidthNeeded(const QAbstractItemView* view, const QModelIndex& index) {
  // A list that paints its cells itself tells what they need.
  const QVariant hint = index.data(Qt::SizeHintRole);
  if (hint.isValid()) return hint.toSize().width() + Indentation(view, index);
  const QVariant font = index.data(Qt::FontRole);
  const QFontMetrics metrics = font.isValid() ? QFontMetrics(font.value<QFont>()) : view->fontMetrics();
  int width = WidestLine(metrics, index.data(Qt::DisplayRole).toString()) + CellMargins(view);
  const QStyle* style = view->style();
  const int spacing = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
  if (index.data(Qt::CheckStateRole).isValid())
    width += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, view) + 2 * spacing;
  if (index.data(Qt::DecorationRole).isValid()) {
    const int icon = view->iconSize().isValid() ? view->iconSize().width()
                                                : style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
    width += icon + 2 * spacing;
  }
  return width + Indentation(view, index);
}

int HeaderWidthNeeded(const QHeaderView* header, int section) {
  const QString caption =
      header->model() ? header->model()->headerData(section, header->orientation()).toString() : QString();
  // A column without a caption (check boxes, status tiles) has nothing to show whole.
  if (caption.isEmpty()) return 0;
  const QStyle* style = header->style();
  int width =
      WidestLine(header->fontMetrics(), caption) + 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 2;
  // A list sorted by a click on its header shows the sort mark beside the caption.
  if (header->sectionsClickable() || header->isSortIndicatorShown())
    width += style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) +
             style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  return width;
}

int ColumnWidthNeeded(const QAbstractItemView* view, const QHeaderView* header, int column, const QString& typical,
                      int maximum) {
  int width = HeaderWidthNeeded(header, column);
  if (!typical.isEmpty()) width = std::max(width, CellWidthFor(view, typical));
  if (const QAbstractItemModel* model = view->model()) {
    const int rows = std::min(model->rowCount(view->rootIndex()), kMeasuredRows);
    for (int row = 0; row < rows; ++row)
      width = std::max(width, CellWidthNeeded(view, model->index(row, column, view->rootIndex())));
  }
  if (maximum <= 0) maximum = std::max(200, AvailableScreenArea(view->window()).width() / 2);
  return std::min(width, maximum);
}

int WidthForColumns(const QTreeView* view) {
  return view->header()->length() + 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width();
}

int WidthForWholeColumns(const QTreeView* view) {
  const QHeaderView* header = view->header();
  int width = 0;
  for (int column = 0; column < header->count(); ++column)
    if (!header->isSectionHidden(column))
      width += std::max(header->sectionSize(column),
                        ColumnWidthNeeded(view, header, column, {}, std::numeric_limits<int>::max()));
  return width + 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width();
}

int WidthForColumns(const QTableView* view) {
  const int rowHeader = view->verticalHeader()->isHidden() ? 0 : view->verticalHeader()->sizeHint().width();
  return view->horizontalHeader()->length() + rowHeader + 2 * view->frameWidth() +
         view->verticalScrollBar()->sizeHint().width();
}

void WidenCutColumnsIntoRoom(QTreeView* view) {
  QHeaderView* header = view->header();
  int room = view->viewport()->width() - header->length();
  for (int column = 0; column < header->count() && room > 0; ++column) {
    if (header->isSectionHidden(column)) continue;
    const int width = header->sectionSize(column);
    const int needed = ColumnWidthNeeded(view, header, column, {}, std::numeric_limits<int>::max());
    if (needed <= width) continue;
    const int wider = std::min(room, needed - width);
    header->resizeSection(column, width + wider);
    room -= wider;
  }
}

namespace {

void WidenWindowNow(QTreeView* view) {
  QWidget* window = view->window();
  if (QLayout* layout = window->layout()) layout->activate();
  const int lacking = WidthForWholeColumns(view) - view->width();
  if (lacking > 0 && view->isVisibleTo(window)) ResizeOnScreen(window, {window->width() + lacking, window->height()});
}

// Widens the list's window when the window is handed to the screen: after
// the window's own show event, in which its dialog fills the list, and
// before the screen has it.
class WidenWhenHandedToScreen : public QObject {
 public:
  WidenWhenHandedToScreen(QTreeView* view, QWindow* handle) : QObject(view), view_(view) {
    handle->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      watched->removeEventFilter(this);
      deleteLater();
      WidenWindowNow(view_);
    }
    return false;
  }

 private:
  QTreeView* view_;
};

}  // namespace

void WidenWindowForWholeColumns(QTreeView* view) {
  QWidget* window = view->window();
  if (IsOpening(window) && window->windowHandle())
    new WidenWhenHandedToScreen(view, window->windowHandle());
  else
    WidenWindowNow(view);
}

namespace {

// The fitted widths of a list's columns, given the list's room at every
// change of its width (GiveRoomToCutColumns).
class CutColumnRoom : public QObject {
 public:
  CutColumnRoom(QTreeView* view, int yielding) : QObject(view), view_(view), yielding_(yielding) {
    setObjectName("cutColumnRoom");
    view->viewport()->installEventFilter(this);
    connect(view->header(), &QHeaderView::sectionResized, this, [this] {
      if (!giving_) fitted_.clear();
    });
  }

  void Fit() {
    fitted_.clear();
    for (int column = 0; column < view_->header()->count(); ++column)
      fitted_.push_back(view_->header()->sectionSize(column));
    Give();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == view_->viewport() && event->type() == QEvent::Resize) Give();
    return false;
  }

 private:
  void Give() {
    QHeaderView* header = view_->header();
    if (fitted_.empty() || static_cast<int>(fitted_.size()) != header->count()) return;
    giving_ = true;
    for (int column = 0; column < header->count(); ++column)
      if (header->sectionSize(column) != fitted_[static_cast<size_t>(column)])
        header->resizeSection(column, fitted_[static_cast<size_t>(column)]);
    WidenCutColumnsIntoRoom(view_);
    YieldToTheColumnsBeside();
    giving_ = false;
  }

  // Where the list is narrower than its columns, the yielding column gives
  // up what it lacks, down to what its header needs.
  void YieldToTheColumnsBeside() {
    QHeaderView* header = view_->header();
    if (yielding_ < 0 || yielding_ >= header->count() || header->isSectionHidden(yielding_)) return;
    const int lack = header->length() - view_->viewport()->width();
    if (lack <= 0) return;
    const int size = header->sectionSize(yielding_);
    const int least = std::min(size, HeaderWidthNeeded(header, yielding_));
    header->resizeSection(yielding_, std::max(least, size - lack));
  }

  QTreeView* view_;
  int yielding_;
  std::vector<int> fitted_;
  bool giving_ = false;
};

}  // namespace

void GiveRoomToCutColumns(QTreeView* view, int yielding) {
  auto* room = view->findChild<CutColumnRoom*>("cutColumnRoom", Qt::FindDirectChildrenOnly);
  if (!room) room = new CutColumnRoom(view, yielding);
  room->Fit();
}

void FitColumnsToContents(QTreeView* view, const std::vector<QString>& typical, int maximum) {
  FitColumns(view, view->header(), typical, maximum);
}

void FitColumnsToContents(QTableView* view, const std::vector<QString>& typical, int maximum) {
  FitColumns(view, view->horizontalHeader(), typical, maximum);
}
