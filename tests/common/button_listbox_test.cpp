#include "common/ui/button_listbox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

namespace {

void MoveMouse(CButtonListbox& list, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, list.viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(list.viewport(), &move);
}

TEST(ButtonListbox, ItemsKeepTheirRecordAndStatus) {
  CButtonListbox list;
  EXPECT_EQ(list.AddString("2|PC_MB|MB|1|Methylenblau-Wert", 1), 0);
  EXPECT_EQ(list.AddString("3|x|y|z"), 1);
  EXPECT_EQ(list.GetText(0), "2|PC_MB|MB|1|Methylenblau-Wert");
  EXPECT_EQ(list.GetItemData(0), 1);
  EXPECT_EQ(list.GetItemData(1), 9);
  list.SetItemData(1, -1);
  EXPECT_EQ(list.GetItemData(1), -1);
  EXPECT_EQ(list.item(0)->text(), "Methylenblau-Wert");
}

TEST(ButtonListbox, TilesFillTheRowAndTheSquareShowsTheStatus) {
  CButtonListbox list;
  list.resize(220, 120);
  list.AddString("2|PC_MB|MB|1|Methylenblau-Wert", 1);
  list.AddString("3|a|b|c|Frost", -1);
  list.show();
  const QImage image = list.viewport()->grab().toImage();
  const QRect first = list.visualItemRect(list.item(0));
  const QRect second = list.visualItemRect(list.item(1));
  const int middle = first.center().y();
  EXPECT_EQ(image.pixelColor(first.left() + 7, middle), QColor(0, 255, 63));      // green square
  EXPECT_EQ(image.pixelColor(first.left() + 3, middle), QColor(0, 0, 0));         // its black frame
  EXPECT_EQ(image.pixelColor(first.right() - 5, middle), QColor(191, 191, 191));  // the face reaches the right
  EXPECT_EQ(image.pixelColor(first.right(), middle), QColor(31, 31, 31));         // dark right edge
  EXPECT_EQ(image.pixelColor(second.left() + 7, second.center().y()), QColor(191, 191, 191));  // no square
}

TEST(ButtonListbox, TheTileUnderTheMouseLightsUpAndBelowTheListTheLastOne) {
  CButtonListbox list;
  list.resize(220, 200);
  for (int i = 0; i < 3; ++i) list.AddString("a|b|c|d|e", 9);
  list.show();
  EXPECT_EQ(list.HoverIndex(), -1);
  MoveMouse(list, list.visualItemRect(list.item(1)).center());
  EXPECT_EQ(list.HoverIndex(), 1);
  MoveMouse(list, QPoint(10, list.viewport()->height() - 2));
  EXPECT_EQ(list.HoverIndex(), 2);
  const QRect last = list.visualItemRect(list.item(2));
  EXPECT_EQ(list.viewport()->grab().toImage().pixelColor(last.right() - 5, last.center().y()), QColor(227, 227, 227));
}

TEST(ButtonListbox, ChoosingAnEntryTellsTheDialog) {
  CButtonListbox list;
  list.AddString("a|b|c|d|e", 9);
  list.AddString("a|b|c|d|f", 9);
  QSignalSpy spy(&list, &QListWidget::currentRowChanged);
  list.SetCurSel(1);
  EXPECT_EQ(spy.count(), 1);
  EXPECT_EQ(list.GetCurSel(), 1);
}

}  // namespace
