#include <gtest/gtest.h>

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTreeWidget>

#include "common/text_literal.h"
#include "common/ui/dialog_helpers.h"

namespace {

TEST(DialogHelpers, ColumnWidthsOfTreesAndTables) {
  QTreeWidget tree;
  tree.setColumnCount(3);
  tree.header()->setStretchLastSection(false);
  for (int i = 0; i < 3; ++i) tree.setColumnWidth(i, 50);
  ApplyColumnWidths(&tree, 0, "80;;120");
  EXPECT_EQ(GetColumnWidths(&tree), "80;50;120;");
  ApplyColumnWidths(&tree, 100, "80;60;120");
  EXPECT_EQ(GetColumnWidths(&tree), "100;100;120;");

  QTableWidget table(2, 3);
  ApplyColumnWidths(&table, 0, "80;60;120;");
  EXPECT_EQ(GetColumnWidths(&table), "80;60;120;");
}

TEST(DialogHelpers, AReportListGetsItsColumnsAndHidesTheNarrowOnes) {
  QTreeWidget list;
  SetupReportList(&list, {{"Nr.", 100}, {"ge\xE4ndert", 80}, {"ID", 0}});
  ASSERT_EQ(list.columnCount(), 3);
  EXPECT_EQ(list.headerItem()->text(1), QString::fromUtf8("geändert"));
  EXPECT_EQ(list.header()->sectionSize(0), 100);
  EXPECT_FALSE(list.isColumnHidden(1));
  EXPECT_TRUE(list.isColumnHidden(2));
  EXPECT_EQ(list.selectionMode(), QAbstractItemView::SingleSelection);
  EXPECT_FALSE(list.rootIsDecorated());
}

TEST(DialogHelpers, ItemsAreFoundByTheirId) {
  QDialog dialog;
  auto* edit = new QLineEdit(&dialog);
  edit->setObjectName("1013");
  auto* label = new QLabel(&dialog);
  label->setObjectName("1014");

  QSignalSpy changes(edit, &QLineEdit::textChanged);
  EXPECT_TRUE(SetDlgItemTextIfChanged(&dialog, "1013", "Körnung"_cp));
  EXPECT_EQ(edit->text(), QString::fromUtf8("Körnung"));
  EXPECT_EQ(GetDlgItemText(&dialog, "1013"), "Körnung"_cp);
  edit->setCursorPosition(2);
  EXPECT_TRUE(SetDlgItemTextIfChanged(&dialog, "1013", "Körnung"_cp));
  EXPECT_EQ(changes.count(), 1);  // the same text again changes nothing
  EXPECT_EQ(edit->cursorPosition(), 2);
  EXPECT_TRUE(SetDlgItemTextIfChanged(&dialog, "1014", "mm"));
  EXPECT_EQ(label->text(), "mm");
  EXPECT_FALSE(SetDlgItemTextIfChanged(&dialog, "9999", "x"));

  EXPECT_TRUE(EnableDlgItem(&dialog, "1013", false));
  EXPECT_FALSE(edit->isEnabled());
  EXPECT_FALSE(EnableDlgItem(&dialog, "9999", true));
  EnableItem(&dialog, "1013", true);
  EXPECT_TRUE(edit->isEnabled());
  ShowDlgItem(&dialog, "1014", false);
  EXPECT_TRUE(label->isHidden());
  ShowDlgItem(&dialog, "9999", false);  // nothing happens
}

TEST(DialogHelpers, EditLinesListItemsAndTheClipboard) {
  QPlainTextEdit edit;
  edit.setPlainText(QString("erste\n") + QString(300, 'x'));
  EXPECT_EQ(GetEditLine(&edit, 0), "erste");
  EXPECT_EQ(GetEditLine(&edit, 1), std::string(254, 'x'));
  EXPECT_EQ(GetEditLine(&edit, 2), "");

  QListWidget list;
  EXPECT_EQ(AddListBoxItem(&list, "a", 7), 0);
  EXPECT_EQ(AddListBoxItem(&list, "Prüfung"_cp, 9), 1);
  EXPECT_EQ(list.item(1)->text(), QString::fromUtf8("Prüfung"));
  EXPECT_EQ(list.item(1)->data(Qt::UserRole).toInt(), 9);

  ASSERT_TRUE(CopyTextToClipboard("Siebdurchgang 31,5 mm \xBF x"));
  EXPECT_EQ(GetClipboardText(), "Siebdurchgang 31,5 mm \xBF x");
}

}  // namespace
