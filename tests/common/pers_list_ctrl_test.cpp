#include "common/ui/pers_list_ctrl.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QSettings>
#include <QStandardItemModel>
#include <memory>

#include "platform/qt/settings.h"
#include "platform/qt/text_convert.h"
#include "tests/support/temp_dir.h"

namespace {

// Settings in a temporary folder for each test.
class PersListCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir_.str()));
  }

  static QVariant Stored(const QString& key) { return platform::OpenSettings()->value(key); }

  static void Store(const QString& key, const QVariant& value) { platform::OpenSettings()->setValue(key, value); }

  // A list of three columns over its own model.
  struct List {
    QStandardItemModel model{0, 3};
    std::unique_ptr<CPersListCtrl> view = std::make_unique<CPersListCtrl>();
    List() { view->SetSourceModel(&model); }
    ~List() { view.reset(); }
    QHeaderView* header() const { return view->header(); }
  };

  testing_support::TempDir dir_;
};

TEST_F(PersListCtrlTest, DefaultWidthsWithoutStoredValues) {
  List list;
  list.view->RestoreLayout("LaborNrListe", "SpaltenInfo", "20;100;");
  EXPECT_EQ(list.header()->sectionSize(0), 20);
  EXPECT_EQ(list.header()->sectionSize(1), 100);
  EXPECT_EQ(list.header()->logicalIndex(0), 0);
  EXPECT_EQ(list.view->sortInfo, -1);
}

TEST_F(PersListCtrlTest, WidthsOrderAndSortAreKeptForTheNextList) {
  {
    List list;
    list.view->RestoreLayout("LaborNrListe", "SpaltenInfo", "");
    list.header()->resizeSection(0, 30);
    list.header()->resizeSection(1, 120);
    list.header()->resizeSection(2, 80);
    list.header()->moveSection(2, 0);  // the user drags column 2 to the front
    list.view->sortInfo = 103;
  }
  EXPECT_EQ(Stored("LaborNrListe/SpaltenInfo").toString(), "30;120;80;");
  EXPECT_EQ(Stored("LaborNrListe/iOrder").toString(), "2;0;1;");
  EXPECT_EQ(Stored("LaborNrListe/iSortInfo").toInt(), 103);

  List again;
  again.view->RestoreLayout("LaborNrListe", "SpaltenInfo", "");
  EXPECT_EQ(again.header()->sectionSize(0), 30);
  EXPECT_EQ(again.header()->sectionSize(1), 120);
  EXPECT_EQ(again.header()->sectionSize(2), 80);
  EXPECT_EQ(again.header()->logicalIndex(0), 2);
  EXPECT_EQ(again.header()->logicalIndex(1), 0);
  EXPECT_EQ(again.view->sortInfo, 103);
}

TEST_F(PersListCtrlTest, WhatIsNotSavedStaysAsStored) {
  Store("L/iSortInfo", 4);
  {
    List list;
    list.view->RestoreLayout("L", "W", "");
    list.view->sortInfo = -1;
  }
  EXPECT_EQ(Stored("L/iSortInfo").toInt(), 4);
  {
    List neverBound;  // RestoreLayout was not called: nothing is written
  }
  EXPECT_EQ(platform::OpenSettings()->allKeys().size(), 3);
}

TEST_F(PersListCtrlTest, AnEmptyWidthFieldEndsTheWidthsAndABrokenOrderIsIgnored) {
  Store("L/W", "50;;70;");
  Store("L/iOrder", "1;1;0;");
  List list;
  const int defaultWidth = list.header()->sectionSize(2);
  list.view->RestoreLayout("L", "W", "");
  EXPECT_EQ(list.header()->sectionSize(0), 50);
  EXPECT_EQ(list.header()->sectionSize(2), defaultWidth);
  EXPECT_EQ(list.header()->logicalIndex(0), 0);
}

TEST_F(PersListCtrlTest, ListsOfOneSectionKeepTheirWidthsAndShareTheOrder) {
  {
    List a;
    a.view->RestoreLayout("S", "A", "");
    a.header()->resizeSection(0, 11);
  }
  {
    List b;
    b.view->RestoreLayout("S", "B", "");
    b.header()->resizeSection(0, 22);
    b.header()->moveSection(1, 0);
  }
  EXPECT_EQ(Stored("S/A").toString().section(';', 0, 0), "11");
  EXPECT_EQ(Stored("S/B").toString().section(';', 0, 0), "22");
  List a;
  a.view->RestoreLayout("S", "A", "");
  EXPECT_EQ(a.header()->sectionSize(0), 11);
  EXPECT_EQ(a.header()->logicalIndex(0), 1);  // b's order
}

TEST_F(PersListCtrlTest, RowsSortByTheKeysTheListProvides) {
  List list;
  const char* names[] = {"kies", "Beton", "asphalt", "Sand"};
  const int numbers[] = {10, 9, 100, 2};
  for (int i = 0; i < 4; ++i) {
    auto* name = new QStandardItem(names[i]);
    name->setData(names[i], CPersListCtrl::kSortKeyRole);
    auto* number = new QStandardItem(QString::number(numbers[i]));
    number->setData(numbers[i], CPersListCtrl::kSortKeyRole);
    list.model.appendRow({name, number, new QStandardItem("ohne Schlüssel")});
  }
  auto column = [&](int c) {
    QStringList texts;
    for (int row = 0; row < 4; ++row) texts << list.view->model()->index(row, c).data().toString();
    return texts;
  };
  list.view->SortByColumn(0, true);
  EXPECT_EQ(column(0), (QStringList{"asphalt", "Beton", "kies", "Sand"}));
  list.view->SortByColumn(0, false);
  EXPECT_EQ(column(0), (QStringList{"Sand", "kies", "Beton", "asphalt"}));
  list.view->SortByColumn(1, true);
  EXPECT_EQ(column(1), (QStringList{"2", "9", "10", "100"}));
  EXPECT_EQ(list.view->SourceRow(0), 3);
  EXPECT_EQ(list.view->ViewRow(3), 0);
  list.view->SortByColumn(2, true);  // no keys: the order stays
  EXPECT_EQ(column(1), (QStringList{"2", "9", "10", "100"}));
}

// Text keys fold and order by the one Windows-1252 case folding, whether the
// list hands them in as Windows-1252 bytes or as texts: "Ähre" and "ähre"
// are one key, and Š (0x8A) orders before Ä (0xC4).
TEST_F(PersListCtrlTest, TextKeysCompareByTheWindows1252CaseFolding) {
  const std::vector<std::string> keys = {"\xE4pfel",
                                         "\x8A"
                                         "amot",
                                         "\xC4hre", "Zement", "\xE4HRE"};
  for (bool bytes : {true, false}) {
    List list;
    for (const std::string& key : keys) {
      auto* item = new QStandardItem(platform::ToQString(key));
      item->setData(bytes ? QVariant(QByteArray::fromStdString(key)) : QVariant(platform::ToQString(key)),
                    CPersListCtrl::kSortKeyRole);
      list.model.appendRow(item);
    }
    list.view->SortByColumn(0, true);
    std::vector<int> order;
    for (int row = 0; row < 5; ++row) order.push_back(list.view->SourceRow(row));
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2, 4, 0})) << (bytes ? "bytes" : "texts");
  }
}

}  // namespace
