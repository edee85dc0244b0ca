#include "veri/workspace/ui/geraetedaten_dlg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTreeWidget>
#include <filesystem>

#include "common/messages.h"
#include "common/text_literal.h"
#include "tests/support/temp_dir.h"
#include "tests/veri/workspace/dialog_driver.h"

namespace {

using namespace testing_support;

constexpr const char* kZ1 = "999|Z1|100|120|300|2500|3|25|20||2300||||0";

class GeraetedatenDlgTest : public ::testing::Test {
 protected:
  void SetUp() override { path_ = ProctorGeraeteDateiPath(dir_.str()); }

  void WriteRecords(const std::vector<std::string>& records) {
    std::filesystem::create_directories(dir_.path() / "#daten");
    ASSERT_TRUE(WriteGeraeteDatei(path_, records));
  }
  std::vector<std::string> FileRecords() const {
    std::vector<std::string> records;
    EXPECT_TRUE(ReadGeraeteDatei(path_, records));
    return records;
  }
  static QStringList Rows(QWidget* dialog) {
    QStringList rows;
    auto* list = Find<QTreeWidget>(dialog, "4002");
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      rows << list->topLevelItem(i)->text(0) + "/" + list->topLevelItem(i)->text(1);
    return rows;
  }
  static void ClickRow(QWidget* dialog, int row) {
    auto* list = Find<QTreeWidget>(dialog, "4002");
    QRect rect = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  }
  static int SelectedRow(QWidget* dialog) {
    auto* list = Find<QTreeWidget>(dialog, "4002");
    auto selected = list->selectedItems();
    return selected.size() == 1 ? list->indexOfTopLevelItem(selected.front()) : -1;
  }

  TempDir dir_;
  std::string path_;
  MessageCapture messages_;
};

TEST_F(GeraetedatenDlgTest, ACylinderIsListedShownAndTakenOver) {
  WriteBytes(path_, std::string("\r\n[") + kZ1 + "]\r\n" + kZ1 + "\r\n\r\n");
  CGeraetedatenDlg dialog(path_);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(" Gerätedaten"));
  EXPECT_EQ(Rows(&dialog), QStringList{"Z1/A"}) << "a record without brackets is no record";
  auto* list = Find<QTreeWidget>(&dialog, "4002");
  EXPECT_EQ(list->headerItem()->text(0), "Bezeichnung");
  EXPECT_EQ(list->columnWidth(0), 200);

  ClickRow(&dialog, 0);
  EXPECT_EQ(dialog.DetailTexts(),
            (std::array<std::string, 10>{"A", "100", "120", "2300", "300", "2500", "3", "25", "20", ""}));
  EXPECT_EQ(Find<QLabel>(&dialog, "30204")->text(), "2300");
  Click(&dialog, "1");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.chosenRecord, kZ1);
}

TEST_F(GeraetedatenDlgTest, ANewCylinderStartsAsFormAAndTakesTheValuesOfFormC) {
  WriteRecords({kZ1});
  CGeraetedatenDlg dialog(path_);
  dialog.show();
  bool seen = false;
  QStringList opened, formC;
  WhenDialogOpens<CGD_ProctorZylDlg>(
      [&](CGD_ProctorZylDlg* form) {
        for (const char* id : {"1007", "1019", "1036", "1037", "1008", "1043", "1044", "1045"})
          opened << Text(form, id);
        EXPECT_EQ(Find<QComboBox>(form, "4000")->currentText(), "A");
        Type(form, "1112", "a[b]c|d@e");
        Type(form, "1009", "5400");
        auto* combo = Find<QComboBox>(form, "4000");
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        QTest::keyClick(combo, Qt::Key_Down);
        for (const char* id : {"1007", "1019", "1036", "1037", "1008", "1043", "1044", "1045"}) formC << Text(form, id);
        Click(form, "1");
      },
      &seen);
  Click(&dialog, "201");
  ASSERT_TRUE(seen);
  EXPECT_EQ(opened, (QStringList{"100.0", "120.0", "300.0", "2500", "3", "25", "20.0", ""}));
  EXPECT_EQ(formC, (QStringList{"250", "200", "600", "15000", "3", "22", "63", ""}));
  const std::string stored = "999|a(b)c;de|250|200|600|15000|3|22|63||5400||||2";
  EXPECT_EQ(FileRecords(), (std::vector<std::string>{kZ1, stored})) << "without a selection at the end";
  EXPECT_EQ(Rows(&dialog), (QStringList{"Z1/A", "a(b)c;de/C"}));
  EXPECT_EQ(SelectedRow(&dialog), 1);
  EXPECT_EQ(dialog.chosenRecord, stored);
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(GeraetedatenDlgTest, LeftNumbersAreRounded) {
  WriteRecords({});
  CGeraetedatenDlg dialog(path_);
  dialog.show();
  QString d1, mass, grain;
  WhenDialogOpens<CGD_ProctorZylDlg>([&](CGD_ProctorZylDlg* form) {
    Find<QLineEdit>(form, "1037")->setText("2500,4");
    Find<QLineEdit>(form, "1044")->setText("31,55");
    Type(form, "1007", "100");
    d1 = Text(form, "1007"), mass = Text(form, "1037"), grain = Text(form, "1044");
    Click(form, "2");
  });
  Click(&dialog, "201");
  EXPECT_EQ(d1, "100.0");
  EXPECT_EQ(mass, "2500");
  EXPECT_EQ(grain, "31.6");
  EXPECT_EQ(Rows(&dialog), QStringList{}) << "cancelled: nothing added";
  EXPECT_EQ(FileRecords(), std::vector<std::string>{});
}

TEST_F(GeraetedatenDlgTest, ADoubleClickEditsTheRowAndSavesOnOk) {
  WriteRecords({kZ1, "999|Z2|150|125|450|4500|3|22|31.5||||||1"});
  CGeraetedatenDlg dialog(path_);
  dialog.show();
  QString designation;
  WhenDialogOpens<CGD_ProctorZylDlg>([&](CGD_ProctorZylDlg* form) {
    designation = Text(form, "1112");
    Type(form, "1112", "Z2 neu");
    Click(form, "1");
  });
  ClickRow(&dialog, 1);
  auto* list = Find<QTreeWidget>(&dialog, "4002");
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(1)).center());
  QTest::qWait(50);
  EXPECT_EQ(designation, "Z2");
  EXPECT_EQ(FileRecords()[1], "999|Z2 neu|150.0|125.0|450.0|4500|3|22|31.5||||||1");
  EXPECT_EQ(Rows(&dialog), (QStringList{"Z1/A", "Z2 neu/B"}));
  EXPECT_EQ(dialog.chosenRecord, FileRecords()[1]);
}

TEST_F(GeraetedatenDlgTest, DeleteAsksAndSelectsANeighbour) {
  WriteRecords({"999|A", "999|B", "999|C"});
  CGeraetedatenDlg dialog(path_);
  dialog.show();
  Click(&dialog, "203");
  EXPECT_TRUE(messages_.Empty()) << "nothing selected: nothing asked";

  ClickRow(&dialog, 1);
  messages_.QueueAnswer(MsgAnswer::No);
  Click(&dialog, "203");
  ASSERT_EQ(messages_.Messages().size(), 1u);
  EXPECT_EQ(messages_.Messages()[0].text, "Wollen Sie den markierten Datensatz wirklich l\xF6schen?");
  EXPECT_EQ(messages_.Messages()[0].caption, "L\xF6schen");
  EXPECT_EQ(messages_.Messages()[0].buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(FileRecords().size(), 3u);

  messages_.QueueAnswer(MsgAnswer::Yes);
  Click(&dialog, "203");
  EXPECT_EQ(FileRecords(), (std::vector<std::string>{"999|A", "999|C"}));
  EXPECT_EQ(SelectedRow(&dialog), 0);

  messages_.QueueAnswer(MsgAnswer::Yes);
  Click(&dialog, "203");
  EXPECT_EQ(Rows(&dialog), QStringList{"C/A"});
  EXPECT_EQ(SelectedRow(&dialog), -1) << "deleting the first of two rows leaves nothing selected";
  EXPECT_EQ(dialog.DetailTexts()[0], "");
}

TEST_F(GeraetedatenDlgTest, DuplicateInsertsACopyBeforeTheRow) {
  WriteRecords({"999|A|||||||||||||1", "999|B"});
  CGeraetedatenDlg dialog(path_);
  dialog.show();
  ClickRow(&dialog, 0);
  Click(&dialog, "5001");
  EXPECT_EQ(FileRecords(), (std::vector<std::string>{"999|A|||||||||||||1", "999|A|||||||||||||1", "999|B"}));
  EXPECT_EQ(SelectedRow(&dialog), 0);
  Click(&dialog, "204");
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(GeraetedatenDlgTest, AFileThatCannotBeReadEndsTheDialogAtOnce) {
  std::filesystem::create_directories(path_);  // there, but not a readable file
  CGeraetedatenDlg dialog(path_);
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  ASSERT_EQ(messages_.Messages().size(), 1u);
  EXPECT_EQ(messages_.Messages()[0].text, " Die Datei \"" + path_ +
                                              "\" konnte nicht ge\xF6"
                                              "ffnet werden!");
  EXPECT_EQ(messages_.Messages()[0].caption, path_);
  EXPECT_EQ(messages_.Messages()[0].icon, MsgIcon::Error);
}

TEST_F(GeraetedatenDlgTest, AFailedSaveIsReportedAndTheDialogGoesOn) {
  WriteRecords({kZ1});
  CGeraetedatenDlg dialog(path_);
  dialog.SetRetryPause(std::chrono::milliseconds(1));
  dialog.show();
  // Another program holds the name: the copy over it fails every time.
  std::filesystem::remove(path_);
  std::filesystem::create_directory(path_);
  ClickRow(&dialog, 0);
  Click(&dialog, "5001");
  ASSERT_EQ(messages_.Messages().size(), 1u);
  EXPECT_NE(messages_.Messages()[0].text.find("konnte nicht gespeichert werden"), std::string::npos);
  EXPECT_EQ(Rows(&dialog), (QStringList{"Z1/A", "Z1/A"})) << "the list keeps the change";
  EXPECT_EQ(ReadBytes(path_ + "~"), std::string("\r\n[") + kZ1 + "]\r\n[" + kZ1 + "]\r\n\r\n");
}

TEST_F(GeraetedatenDlgTest, TheCylinderChoiceTakesOnlyASelectedRow) {
  WriteRecords({kZ1, "999|Z3|250|200|600|15000|3|22|63||9000||||2"});
  CProctorGeraetauswahlDlg dialog(path_, "Zylinder für die Probe"_cp);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), " Proctor - Zylinder");
  EXPECT_EQ(Find<QLabel>(&dialog, "4001")->text(), QString::fromUtf8("Zylinder für die Probe"));
  EXPECT_EQ(Rows(&dialog), (QStringList{"Z1/A", "Z3/C"}));
  EXPECT_EQ(Find<QTreeWidget>(&dialog, "4002")->headerItem()->text(0), "Bezeichnung (nur intern)");
  Click(&dialog, "203");
  EXPECT_TRUE(dialog.isVisible()) << "OK needs a selected row";

  ClickRow(&dialog, 1);
  EXPECT_EQ(dialog.DetailTexts()[3], "9000");
  Click(&dialog, "203");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.chosenRecord, "999|Z3|250|200|600|15000|3|22|63||9000||||2");
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(GeraetedatenDlgTest, TheCylinderChoiceOfANewDataFolderIsEmpty) {
  CProctorGeraetauswahlDlg dialog(path_, "");
  dialog.show();
  EXPECT_TRUE(messages_.Empty());
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(Rows(&dialog), QStringList{});
  Click(&dialog, "204");
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}  // namespace
