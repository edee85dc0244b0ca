#include "veri/workspace/ui/werte_listen_dlg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>

#include "common/messages.h"
#include "common/month_list.h"
#include "tests/support/temp_dir.h"
#include "tests/veri/workspace/dialog_driver.h"
#include "veri/workspace/veri_datei.h"

namespace {

using namespace testing_support;

QStringList Lines(QWidget* dialog) {
  QStringList lines;
  auto* list = Find<QListWidget>(dialog, "4002");
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

void ChooseMonthAndYear(QWidget* dialog, int month, const QString& year) {
  Find<QComboBox>(dialog, "1037")->setCurrentIndex(month - 1);
  auto* years = Find<QComboBox>(dialog, "1013");
  years->setCurrentIndex(years->findText(year));
}

bool OkEnabled(QWidget* dialog) {
  return Find<QPushButton>(dialog, "1")->isEnabled();
}

// Enters one month's values through the new-entry dialog of the list.
template <typename NeuDlg>
void AddEntry(QWidget* list, int month, const QString& year, const QStringList& values, QStringList* shown = nullptr) {
  bool seen = false;
  WhenDialogOpens<NeuDlg>(
      [&](NeuDlg* dialog) {
        ChooseMonthAndYear(dialog, month, year);
        for (int k = 0; k < values.size(); ++k) Type(dialog, QByteArray::number(1039 + k).constData(), values[k]);
        if (shown) {
          for (int k = 0; k < values.size(); ++k) *shown << Text(dialog, QByteArray::number(1039 + k).constData());
          *shown << Text(dialog, "1043");
        }
        Click(dialog, "1");
      },
      &seen);
  Click(list, "1027");
  EXPECT_TRUE(seen);
}

TEST(PsvDlg, NewEntriesTakeTheirMeanAndTheListStoresTheMeanOfMeans) {
  CPsvDlg dialog("");
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "PSV-Daten");
  QStringList shown;
  AddEntry<CPSVNeuDlg>(&dialog, 3, "2023", {" 52 ", "55", "54", "56"}, &shown);
  EXPECT_EQ(shown, (QStringList{"52", "55", "54", "56", "54"})) << "54.25 rounds down";
  shown.clear();
  AddEntry<CPSVNeuDlg>(&dialog, 5, "2023", {"52", "55", "54", "57"}, &shown);
  EXPECT_EQ(shown.back(), "55") << "54.5 rounds up";
  AddEntry<CPSVNeuDlg>(&dialog, 12, "2022", {"53,8", "60", "60", "60"});

  EXPECT_EQ(Lines(&dialog), (QStringList{"*    Mai 2023    Werte:  52  55  54  57    i.M. 55",
                                         QString::fromUtf8("*   März 2023    Werte:  52  55  54  56    i.M. 54"),
                                         "*    Dez 2022    Werte:  53  60  60  60    i.M. 58"}));
  EXPECT_EQ(Text(&dialog, "1033"), "56") << "(55 + 54 + 58) / 3 = 55.67";
  Click(&dialog, "1");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.stored, "56@2023|05|52|55|54|57|55@2023|03|52|55|54|56|54@2022|12|53|60|60|60|58");
}

TEST(SchlagDlg, ValuesAreStoredWithTwoDecimalsAndTheirMeanWithOne) {
  CSchlagDlg dialog("2023|9|1.00|1.00|1.00|1.0");
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Schlagversuches-Daten");
  QStringList shown;
  AddEntry<CSchlagNeuDlg>(&dialog, 10, "2023", {"12", "13.5", "14"}, &shown);
  EXPECT_EQ(shown, (QStringList{"12.00", "13.50", "14.00", "13.2"}));
  EXPECT_EQ(Lines(&dialog), (QStringList{"     Okt 2023   Werte:  12.00  13.50  14.00   i.M. 13.2",
                                         "     Sep 2023   Werte:   1.00   1.00   1.00   i.M. 1.0"}))
      << "October after September: months as numbers";
  Click(&dialog, "1");
  EXPECT_EQ(dialog.stored, "2023|10|12.00|13.50|14.00|13.2@2023|9|1.00|1.00|1.00|1.0");
}

TEST(WerteNeuDlg, OkWaitsForYearMonthAndEveryValue) {
  CSchlagNeuDlg dialog;
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "neuer Schlagversuchs-Eintrag");
  EXPECT_FALSE(OkEnabled(&dialog));
  EXPECT_EQ(Find<QComboBox>(&dialog, "1037")->currentIndex(), -1) << "nothing chosen";
  EXPECT_EQ(Find<QComboBox>(&dialog, "1013")->currentIndex(), -1);
  Type(&dialog, "1039", "1");
  Type(&dialog, "1040", "2");
  Type(&dialog, "1041", "3");
  EXPECT_EQ(Text(&dialog, "1043"), "2.0");
  EXPECT_FALSE(OkEnabled(&dialog)) << "no month and year yet";
  ChooseMonthAndYear(&dialog, 1, "2024");
  EXPECT_TRUE(OkEnabled(&dialog));
  Find<QLineEdit>(&dialog, "1040")->clear();
  EXPECT_FALSE(OkEnabled(&dialog));
  Click(&dialog, "1");
  EXPECT_TRUE(dialog.isVisible());
  QTest::keyClicks(Find<QLineEdit>(&dialog, "1040"), "2,5");
  EXPECT_TRUE(OkEnabled(&dialog)) << "OK follows the typing";
  Click(&dialog, "1");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.entry, "2024|1|1.00|2.50|3.00|2.2");
}

TEST(WerteNeuDlg, TheYearsRunFrom1990ToTheCurrentYear) {
  CPSVNeuDlg dialog;
  auto* years = Find<QComboBox>(&dialog, "1013");
  EXPECT_EQ(years->itemText(0), "1990");
  EXPECT_EQ(years->itemText(years->count() - 1), QString::number(CurrentLocalYear()));
  EXPECT_EQ(Find<QComboBox>(&dialog, "1037")->itemText(2), QString::fromUtf8("März"));
  EXPECT_FALSE(Find<QComboBox>(&dialog, "1037")->isEditable());
}

TEST(WerteListeDlg, DeleteAsksForTheSelectedEntry) {
  MessageCapture messages;
  CPsvDlg dialog("53@2024|01|53|53|53|53|53@2023|12|50|50|50|50|50");
  dialog.show();
  Click(&dialog, "1026");
  ASSERT_EQ(messages.Texts(), std::vector<std::string>{"W\xE4hlen Sie bitte zuerst einen Eintrag aus!"});

  auto* list = Find<QListWidget>(&dialog, "4002");
  list->setCurrentRow(1);
  messages.QueueAnswer(MsgAnswer::Cancel);
  Click(&dialog, "1026");
  ASSERT_EQ(messages.Messages().size(), 2u);
  EXPECT_EQ(messages.Messages()[1].text,
            "Wollen Sie den Eintrag ...\n\n   *    Dez 2023    Werte:  50  50  50  50    "
            "i.M. 50\n\n            ...wirklich l\xF6schen?");
  EXPECT_EQ(messages.Messages()[1].buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(Lines(&dialog).size(), 2);

  messages.QueueAnswer(MsgAnswer::Yes);
  Click(&dialog, "1026");
  EXPECT_EQ(Lines(&dialog).size(), 1);
  EXPECT_EQ(Text(&dialog, "1033"), "53");
  list->setCurrentRow(0);
  messages.QueueAnswer(MsgAnswer::Yes);
  Click(&dialog, "1026");
  EXPECT_EQ(Text(&dialog, "1033"), "");
  Click(&dialog, "1");
  EXPECT_EQ(dialog.stored, "") << "an empty list stores an empty value";
}

// A plant file holding both lists as the dialogs store them.
class WerteListenPlantTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plant_.Create(dir_ / "#1.veri", "1", "Kieswerk Nord"));
    plant_.values[kPsvKey] = "55@2024|01|52|55|54|56|54@2023|11|53|54|55|56|55";
    plant_.values[kSchlagKey] = "2024|1|12.00|13.50|14.00|13.2@2023|10|1.00|2.00|3.00|2.0@2023|9|9.00|9.00|9.00|9.0";
    ASSERT_TRUE(plant_.Save());
  }

  template <typename Dialog>
  static void CloseWith(const char* button) {
    WhenDialogOpens<Dialog>([button](Dialog* dialog) { Click(dialog, button); });
  }

  TempDir dir_;
  CVeriDatei plant_;
  MessageCapture messages_;
};

TEST_F(WerteListenPlantTest, OpeningAndClosingTwiceLeavesTheStoredValuesAlone) {
  const CVeriDatei before = plant_;
  for (int round = 0; round < 2; ++round) {
    CloseWith<CPsvDlg>("1");
    EXPECT_TRUE(EditPsvWerte(plant_));
    CloseWith<CSchlagDlg>("1");
    EXPECT_TRUE(EditSchlagWerte(plant_));
  }
  EXPECT_EQ(plant_.GetValue(kPsvKey), before.GetValue(kPsvKey));
  EXPECT_EQ(plant_.GetValue(kSchlagKey), before.GetValue(kSchlagKey));
  CVeriDatei read;
  ASSERT_TRUE(read.Load(plant_.path));
  EXPECT_EQ(read.values, before.values);
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(WerteListenPlantTest, ChangesAreStoredOnlyByBeenden) {
  const std::string file = ReadBytes(plant_.path);
  WhenDialogOpens<CSchlagDlg>([](CSchlagDlg* dialog) {
    MessageCapture answers;
    answers.QueueAnswer(MsgAnswer::Yes);
    Find<QListWidget>(dialog, "4002")->setCurrentRow(0);
    Click(dialog, "1026");
    dialog->reject();  // the window's close box
  });
  EXPECT_FALSE(EditSchlagWerte(plant_));
  EXPECT_EQ(ReadBytes(plant_.path), file);

  WhenDialogOpens<CSchlagDlg>([](CSchlagDlg* dialog) {
    MessageCapture answers;
    answers.QueueAnswer(MsgAnswer::Yes);
    Find<QListWidget>(dialog, "4002")->setCurrentRow(0);
    Click(dialog, "1026");
    Click(dialog, "1");
  });
  EXPECT_TRUE(EditSchlagWerte(plant_));
  CVeriDatei read;
  ASSERT_TRUE(read.Load(plant_.path));
  EXPECT_EQ(read.GetValue(kSchlagKey), "2023|10|1.00|2.00|3.00|2.0@2023|9|9.00|9.00|9.00|9.0");
}

TEST_F(WerteListenPlantTest, APlantFileThatCannotBeWrittenIsReported) {
  plant_.path = dir_ / "fehlt/#1.veri";
  CloseWith<CPsvDlg>("1");
  EXPECT_FALSE(EditPsvWerte(plant_));
  ASSERT_EQ(messages_.Messages().size(), 1u);
  EXPECT_NE(messages_.Messages()[0].text.find("Die Werksdatei"), std::string::npos);
}

}  // namespace
