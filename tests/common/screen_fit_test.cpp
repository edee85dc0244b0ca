// Windows whole on their screen, first-time column widths from the font and
// the content, and the current row of a list as its selected row.
#include "common/ui/screen_fit.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/shown_text.h"
#include "common/ui/column_widths.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/list_selection.h"
#include "tests/support/hang_bound.h"

namespace {

QRect Screen() {
  return QGuiApplication::primaryScreen()->availableGeometry();
}

// A dialog of the given content size; `grow` labels are added when it is
// first shown, the way a dialog fills its controls then.
class GrowingDialog : public QDialog {
 public:
  explicit GrowingDialog(int grow) : grow_(grow) {
    layout_ = new QVBoxLayout(this);
    layout_->addWidget(new QLabel("Kornsummenlinie", this));
  }

 protected:
  void showEvent(QShowEvent* event) override {
    for (int i = 0; i < grow_; ++i) {
      auto* label = new QLabel(QString(20, 'W'), this);
      label->setMinimumHeight(40);
      layout_->addWidget(label);
    }
    grow_ = 0;
    QDialog::showEvent(event);
  }

 private:
  int grow_;
  QVBoxLayout* layout_;
};

bool Inside(const QWidget& window) {
  return Screen().contains(window.frameGeometry());
}

TEST(ScreenFit, AWindowAcrossTheScreenEdgeMovesInside) {
  InstallScreenFit();
  const QRect screen = Screen();
  QDialog dialog;
  dialog.setGeometry(screen.right() - 100, screen.bottom() - 100, 300, 200);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, testing_support::kHangBoundMs));
  EXPECT_TRUE(QTest::qWaitFor([&] { return Inside(dialog); }, testing_support::kHangBoundMs))
      << dialog.frameGeometry().x();
  EXPECT_EQ(dialog.size(), QSize(300, 200));
}

TEST(ScreenFit, AWindowThatGrowsWhenShownIsCorrectedAfterItsLayout) {
  InstallScreenFit();
  const QRect screen = Screen();
  // Placed for its first, small size near the right edge; filled, it would
  // reach far below the screen.
  GrowingDialog dialog(screen.height() / 40 + 5);
  dialog.move(screen.right() - 200, screen.top() + 100);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, testing_support::kHangBoundMs));
  // It cannot shrink below its content, higher than the screen: it moves in
  // from the right edge, and its top left corner stays reachable.
  ASSERT_GT(dialog.minimumHeight(), screen.height());
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        const QRect frame = dialog.frameGeometry();
        return frame.right() <= screen.right() && frame.left() >= screen.left() && frame.top() >= screen.top();
      },
      testing_support::kHangBoundMs))
      << dialog.frameGeometry().x() << "," << dialog.frameGeometry().y();
}

TEST(ScreenFit, ContentInAFitScrollAreaScrollsOnASmallScreen) {
  InstallScreenFit();
  const QRect screen = Screen();
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  for (int i = 0; i < screen.height() / 20 + 10; ++i) column->addWidget(new QLabel(QString("Zeile %1").arg(i)));
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new CFitScrollArea(content, &dialog));
  // It asks for all of its content ...
  EXPECT_GT(dialog.sizeHint().height(), screen.height());
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, testing_support::kHangBoundMs));
  // ... and gets what the screen has.
  EXPECT_TRUE(QTest::qWaitFor([&] { return Inside(dialog); }, testing_support::kHangBoundMs))
      << dialog.frameGeometry().height();
}

// A page whose labels wrap scrolls only where its least height does not fit:
// its text field gives up its preferred lines first, and its box keeps its
// height.
TEST(ScreenFit, AFitScrollAreaWithWrappedLabelsScrollsOnlyWhereItMust) {
  InstallScreenFit();
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  auto* frage =
      new QLabel(QString::fromUtf8("Werden die geforderten Aufzeichnungen ordnungsgem\u00e4\u00df gef\u00fchrt?"));
  frage->setWordWrap(true);
  auto* box = new QComboBox;
  auto* text = new QPlainTextEdit;
  column->addWidget(frage);
  column->addWidget(box);
  column->addWidget(text, 1);
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  auto* area = new CFitScrollArea(content, &dialog);
  layout->addWidget(area);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, testing_support::kHangBoundMs));
  // Room between what the page needs at least and what it would like.
  const int width = area->viewport()->width();
  const int least = column->totalMinimumHeightForWidth(width);
  const int liked = column->totalHeightForWidth(width);
  ASSERT_LT(least, liked);
  dialog.resize(dialog.width(), dialog.height() + (least + liked) / 2 - area->viewport()->height());
  EXPECT_TRUE(QTest::qWaitFor([&] { return area->viewport()->height() >= (least + liked) / 2 - 1; },
                              testing_support::kHangBoundMs));
  QTest::qWait(20);
  EXPECT_FALSE(area->verticalScrollBar()->isVisible());
  EXPECT_GE(box->height(), box->sizeHint().height());
  EXPECT_GE(content->height(), least);
}

// A title of megabytes from a damaged file: measured as far as a title bar
// shows it, and the window still opens whole on the screen.
TEST(ScreenFit, AHugeTitleIsMeasuredAsFarAsATitleBarShowsIt) {
  QDialog dialog;
  const QString huge = "Veri:   " + QString(3'000'000, 'x');
  EXPECT_EQ(TitleBarWidth(&dialog, huge), TitleBarWidth(&dialog, huge.left(kMaxShownChars)));
  EXPECT_GT(TitleBarWidth(&dialog, huge), TitleBarWidth(&dialog, huge.left(kMaxShownChars - 1)));
  dialog.setWindowTitle(huge.left(kMaxShownChars));
  dialog.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog, testing_support::kHangBoundMs));
  EXPECT_TRUE(Inside(dialog));
}

TEST(ScreenFit, SizesComeFromTheFont) {
  QWidget widget;
  const QFontMetrics metrics = widget.fontMetrics();
  EXPECT_EQ(FontSize(&widget, 40, 10), QSize(40 * metrics.averageCharWidth(), 10 * metrics.lineSpacing()));
  QFont big = widget.font();
  big.setPointSizeF(big.pointSizeF() * 2);
  widget.setFont(big);
  EXPECT_GT(FontSize(&widget, 40, 10).width(), 40 * metrics.averageCharWidth());
  // Never larger than the screen.
  ResizeForFont(&widget, 1000, 1000);
  EXPECT_LE(widget.width(), Screen().width());
  EXPECT_LE(widget.height(), Screen().height());
}

TEST(ColumnWidths, FirstTimeWidthsShowHeadersTypicalEntriesAndContentWhole) {
  const std::string vorschrift = "TL SoB-StB 20 / DIN EN 13242, DIN EN 13285";
  QTreeWidget list;
  SetupReportList(&list, {{"Nr.", 20}, {"Vorschrift", 30, vorschrift}, {"ID", 0}, {"erf\xFCllt?", 10}});
  for (int c : {0, 1, 3}) EXPECT_GE(list.header()->sectionSize(c), HeaderWidthNeeded(list.header(), c)) << c;
  EXPECT_GE(list.header()->sectionSize(1), CellWidthFor(&list, QString::fromStdString(vorschrift)));
  EXPECT_TRUE(list.isColumnHidden(2));

  // Rows added later: the columns widen to them, never narrow.
  auto* item = new QTreeWidgetItem(&list);
  item->setText(0, "4711/12-TL SoB-StB/24");
  item->setText(3, "ermittelt");
  const int vorher = list.header()->sectionSize(1);
  FitColumnsToContents(&list);
  EXPECT_GE(list.header()->sectionSize(0), CellWidthNeeded(&list, list.model()->index(0, 0)));
  EXPECT_GT(list.header()->sectionSize(0), 20);
  EXPECT_EQ(list.header()->sectionSize(1), vorher);
  EXPECT_TRUE(list.isColumnHidden(2));
  // A larger font needs wider columns.
  QFont big = list.font();
  big.setPointSizeF(big.pointSizeF() * 1.5);
  list.setFont(big);
  EXPECT_GT(CellWidthFor(&list, "4711/12-TL SoB-StB/24"), list.header()->sectionSize(0));
}

TEST(ListSelection, TheCurrentRowIsTheSelectedRow) {
  for (auto mode : {QAbstractItemView::SingleSelection, QAbstractItemView::ExtendedSelection}) {
    QStandardItemModel model(3, 2);
    QTreeView view;
    view.setModel(&model);
    view.setSelectionMode(mode);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    KeepCurrentRowSelected(&view);
    // Made current without a selection, as when the list gets the focus.
    view.selectionModel()->setCurrentIndex(model.index(0, 0), QItemSelectionModel::NoUpdate);
    EXPECT_TRUE(view.selectionModel()->isRowSelected(0, {})) << mode;
    view.selectionModel()->setCurrentIndex(model.index(2, 1), QItemSelectionModel::NoUpdate);
    const bool single = mode == QAbstractItemView::SingleSelection;
    // One row: the current one. Of several, the rows chosen stay chosen.
    EXPECT_EQ(view.selectionModel()->isRowSelected(2, {}), single) << mode;
    EXPECT_EQ(view.selectionModel()->isRowSelected(0, {}), !single) << mode;
  }
  // A current row set before counts at once.
  QStandardItemModel model(2, 1);
  QTreeView view;
  view.setModel(&model);
  view.selectionModel()->setCurrentIndex(model.index(1, 0), QItemSelectionModel::NoUpdate);
  KeepCurrentRowSelected(&view);
  EXPECT_TRUE(view.selectionModel()->isRowSelected(1, {}));
}

}  // namespace
