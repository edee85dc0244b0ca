#include "veri/workspace/ui/auftraggeber_dlg.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "common/messages.h"
#include "tests/support/temp_dir.h"
#include "tests/support/when_open.h"

namespace {

using testing_support::TempDir;
using testing_support::WhenOpen;
using testing_support::WriteBytes;

class AuftraggeberDlgTest : public ::testing::Test {
 protected:
  void WriteRegister() {
    WriteBytes(dir_ / "#daten/#auftraggeberadressen",
               "START\r\n"
               "[1002|Asphaltmischwerk Isartal|Am Kieswerk 3|84137|Vilsbiburg|t2]\r\n"
               "[1001|Tiefbau Huber GmbH|Industriestr. 12|84034|Landshut|t1]\r\n"
               "[1003|betonwerk Rottal{{CR}}Eggenfelden|Pfarrkirchener Str. 40|84307|Eggenfelden|t3]\r\n"
               "STOPP\r\n");
  }
  static QString Column(QTableWidget* list, int column) {
    QStringList texts;
    for (int row = 0; row < list->rowCount(); ++row) texts << list->item(row, column)->text();
    return texts.join(",");
  }

  TempDir dir_;
  AuftraggeberSortierung sortierung_;
  MessageCapture messages_;
};

TEST_F(AuftraggeberDlgTest, ListsTheRegisterByNumberAndReturnsTheChosenAddress) {
  WriteRegister();
  CAuftraggeberDlg dialog(dir_.str(), sortierung_);
  auto* list = dialog.findChild<QTableWidget*>("4002");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Auftraggeber auswählen"));
  EXPECT_EQ(Column(list, 0), "1001,1002,1003");
  EXPECT_EQ(list->item(2, 1)->text(), "betonwerk Rottal, Eggenfelden");
  EXPECT_TRUE(list->isColumnHidden(2));
  EXPECT_TRUE(list->isColumnHidden(5));
  auto* ok = dialog.findChild<QPushButton*>("1");
  auto* cancel = dialog.findChild<QPushButton*>("2");
  ASSERT_TRUE(ok && cancel);
  EXPECT_EQ(ok->text(), QString::fromUtf8("Auswählen"));
  EXPECT_TRUE(ok->isDefault());
  EXPECT_EQ(cancel->text(), "Abbrechen");
  EXPECT_FALSE(cancel->isDefault());

  bool seen = false;
  WhenOpen<CAuftraggeberDlg>(
      [&](CAuftraggeberDlg* open) {
        list->selectionModel()->clear();
        QTest::mouseClick(open->findChild<QPushButton*>("1"), Qt::LeftButton);
        EXPECT_TRUE(open->isVisible()) << "OK without a selected row does nothing";
        EXPECT_EQ(open->result, "");
        list->selectRow(2);
        QTest::mouseClick(open->findChild<QPushButton*>("1"), Qt::LeftButton);
      },
      &seen);
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_TRUE(seen);
  EXPECT_EQ(dialog.result, "1003|betonwerk Rottal{{CR}}Eggenfelden|Pfarrkirchener Str. 40|84307|Eggenfelden|t3");
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(AuftraggeberDlgTest, HeaderClicksSortAscendingThenDescending) {
  WriteRegister();
  CAuftraggeberDlg dialog(dir_.str(), sortierung_);
  auto* list = dialog.findChild<QTableWidget*>("4002");
  list->selectRow(0);
  dialog.OnColumnClick(1);
  EXPECT_EQ(Column(list, 0), "1002,1003,1001") << "names without regard to case";
  EXPECT_EQ(list->currentRow(), 2) << "the selected address stays selected";
  dialog.OnColumnClick(1);
  EXPECT_EQ(Column(list, 0), "1001,1003,1002");
  dialog.OnColumnClick(3);
  EXPECT_EQ(Column(list, 3), "84034,84137,84307");
}

TEST_F(AuftraggeberDlgTest, TheSortOrderLastsAcrossOpeningsOfTheDialog) {
  WriteRegister();
  {
    CAuftraggeberDlg dialog(dir_.str(), sortierung_);
    dialog.OnColumnClick(1);
  }
  CAuftraggeberDlg again(dir_.str(), sortierung_);
  again.OnColumnClick(1);
  EXPECT_EQ(Column(again.findChild<QTableWidget*>("4002"), 0), "1001,1003,1002") << "the second click: descending";
}

TEST_F(AuftraggeberDlgTest, AMissingOrEmptyRegisterIsToldAndNoEmptyListShown) {
  for (bool empty : {false, true}) {
    if (empty) WriteBytes(dir_ / "#daten/#auftraggeberadressen", "START\r\nSTOPP\r\n");
    MessageCapture messages;
    CAuftraggeberDlg dialog(dir_.str(), sortierung_);
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.Texts()[0].find(empty ? "enthalten keine Adresse" : "konnten nicht gelesen werden"),
              std::string::npos);
    EXPECT_EQ(dialog.result, "");
  }
}

}  // namespace
