// The checks of window_checks.h.
#include "tests/tools/window_checks.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QScreen>
#include <QTableView>
#include <QTreeView>
#include <algorithm>

#include "common/ui/column_widths.h"

namespace {

std::string Describe(const QRect& r) {
  return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " + std::to_string(r.x()) + "," +
         std::to_string(r.y());
}

std::string Name(const QObject* object) {
  const std::string name = object->objectName().toStdString();
  return std::string(object->metaObject()->className()) + (name.empty() ? "" : " \"" + name + "\"");
}

bool IsFree(const std::vector<FreeColumn>& free, const QObject* list, int column) {
  for (const FreeColumn& f : free)
    if (f.list == list->objectName().toStdString() && f.column == column) return true;
  return false;
}

// Entries of the list that are wider than their column (or, in a list
// without columns, than the list).
void CheckList(const QAbstractItemView* view, const std::vector<FreeColumn>& free, std::vector<std::string>& problems) {
  const QAbstractItemModel* model = view->model();
  if (!model) return;
  const QHeaderView* header = nullptr;
  if (auto* tree = qobject_cast<const QTreeView*>(view)) header = tree->header();
  if (auto* table = qobject_cast<const QTableView*>(view)) header = table->horizontalHeader();
  const int columns = header ? header->count() : 1;
  const int rows = std::min(model->rowCount(view->rootIndex()), kMeasuredRows);
  for (int column = 0; column < columns; ++column) {
    if (header && (header->isSectionHidden(column) || header->sectionSize(column) == 0)) continue;
    if (IsFree(free, view, column)) continue;
    const int width = header ? header->sectionSize(column) : view->viewport()->width();
    if (header && HeaderWidthNeeded(header, column) > width)
      problems.push_back(Name(view) + " column " + std::to_string(column) + ": the header \"" +
                         model->headerData(column, Qt::Horizontal).toString().toStdString() + "\" needs " +
                         std::to_string(HeaderWidthNeeded(header, column)) + ", has " + std::to_string(width));
    for (int row = 0; row < rows; ++row) {
      const QModelIndex index = model->index(row, column, view->rootIndex());
      int needed = CellWidthNeeded(view, index);
      if (!header) needed = std::max(needed, view->sizeHintForIndex(index).width());
      // A text too long for the screen may show its whole in a tool tip.
      if (needed <= width || !index.data(Qt::ToolTipRole).toString().isEmpty()) continue;
      problems.push_back(Name(view) + " column " + std::to_string(column) + ": \"" +
                         index.data().toString().toStdString() + "\" needs " + std::to_string(needed) + ", has " +
                         std::to_string(width));
      break;
    }
  }
}

// Labels and buttons whose text is wider than they are.
void CheckTexts(const QWidget& window, std::vector<std::string>& problems) {
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->isVisible() || label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull() ||
        Qt::mightBeRichText(label->text()))
      continue;
    // What the label asks for (a caption with markup measures as drawn).
    const int needed = label->sizeHint().width();
    if (needed > label->width())
      problems.push_back(Name(label) + ": \"" + label->text().toStdString() + "\" needs " + std::to_string(needed) +
                         ", has " + std::to_string(label->width()));
  }
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->isVisible() || button->text().isEmpty()) continue;
    if (button->sizeHint().width() > button->width())
      problems.push_back(Name(button) + ": \"" + button->text().toStdString() + "\" needs " +
                         std::to_string(button->sizeHint().width()) + ", has " + std::to_string(button->width()));
  }
}

}  // namespace

std::vector<std::string> WindowProblems(const QWidget& window, const std::vector<FreeColumn>& free) {
  std::vector<std::string> problems;
  const QRect screen = window.screen()->availableGeometry();
  if (!screen.contains(window.frameGeometry()))
    problems.push_back("the window (" + Describe(window.frameGeometry()) + ") does not lie on the screen (" +
                       Describe(screen) + ")");
  // On a desktop a title bar and a panel take their room too: the window
  // must be able to shrink to what is left of a 1366x768 screen.
  const QSize room = screen.size() - kDesktopDecorations;
  const QSize minimum = window.layout() ? window.layout()->totalMinimumSize() : window.minimumSize();
  if (minimum.width() > room.width() || minimum.height() > room.height())
    problems.push_back("the window cannot shrink below " + std::to_string(minimum.width()) + "x" +
                       std::to_string(minimum.height()) + ", a desktop leaves " + std::to_string(room.width()) + "x" +
                       std::to_string(room.height()));
  for (const QAbstractItemView* view : window.findChildren<QAbstractItemView*>())
    if (view->isVisible() && view->window() == &window && !qobject_cast<const QHeaderView*>(view))
      CheckList(view, free, problems);
  CheckTexts(window, problems);
  return problems;
}

void SaveScreenshot(QWidget& window, const std::string& name) {
  const QByteArray folder = qgetenv("GRAVIMO_SCREENSHOTS");
  if (folder.isEmpty()) return;
  const QString file = QString::fromUtf8(folder) + "/" + QString::fromStdString(name) + ".png";
  // What the screen shows of the window, painted as on a desktop (a widget
  // rendered apart loses the clipped parts of custom-painted cells).
  window.repaint();
  QPixmap shown = window.screen()->grabWindow(window.winId());
  if (shown.isNull()) shown = window.grab();
  EXPECT_TRUE(shown.save(file)) << file.toStdString();
}
