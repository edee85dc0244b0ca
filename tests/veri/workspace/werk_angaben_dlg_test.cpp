#include "veri/workspace/ui/werk_angaben_dlg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTabBar>

#include "common/combobox_texte.h"
#include "common/messages.h"
#include "tests/support/temp_dir.h"
#include "tests/veri/workspace/dialog_driver.h"

namespace {

using namespace testing_support;

QStringList Items(QComboBox* box) {
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  return items;
}

TEST(CRCAnlageDlg, ShowsTheFieldsAndOffersAndExtendsTheSharedHeapList) {
  TempDir dir;
  MessageCapture messages;
  const std::string list = dir / "#daten/#listen_erweiterbar";
  WriteBytes(list, "WERKDATEN_HALDE_START\r\nZiegelbruch\r\nasphalt\r\nBetonbruch\r\nWERKDATEN_HALDE_STOPP\r\n");

  CRCAnlageDlg dialog(dir.str());
  dialog.value =
      "Landshut|20240131|Fabrikat|Art|Betreiber|Zeile 1{{CR}}Zeile 2|Betonbruch|Neuhalde||||"
      "Hochbau|H1, H2|ja|nein||Bemerkung";
  bool seen = false;
  WhenDialogOpens<CRCAnlageDlg>(
      [](CRCAnlageDlg* open) {
        EXPECT_EQ(open->windowTitle(), QString::fromUtf8("Angaben für die Anlagen zum Baustoff-Recycling"));
        EXPECT_EQ(Text(open, "1016"), "Landshut");
        EXPECT_EQ(Text(open, "1019"), "20240131");
        EXPECT_EQ(Find<QPlainTextEdit>(open, "1036")->toPlainText(), "Zeile 1\nZeile 2");
        auto* halde1 = Find<QComboBox>(open, "1005");
        EXPECT_EQ(Items(halde1), (QStringList{"asphalt", "Betonbruch", "Ziegelbruch"})) << "sorted without case";
        EXPECT_EQ(halde1->currentText(), "Betonbruch");
        EXPECT_EQ(Find<QComboBox>(open, "1006")->currentText(), "Neuhalde");
        EXPECT_EQ(Find<QComboBox>(open, "1018")->currentText(), "ja");
        EXPECT_EQ(Items(Find<QComboBox>(open, "1003")), (QStringList{"ja", "nein"}));
        EXPECT_EQ(Find<QComboBox>(open, "1003")->currentText(), "nein");
        EXPECT_EQ(Find<QPlainTextEdit>(open, "1045")->toPlainText(), "Bemerkung");
        Type(open, "1019", "20240201");
        EXPECT_EQ(Text(open, "1019"), "20240201");
        Click(open, "1");
      },
      &seen);
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_TRUE(seen);
  EXPECT_EQ(dialog.value,
            "Landshut|20240201|Fabrikat|Art|Betreiber|Zeile 1{{CR}}Zeile 2|Betonbruch|Neuhalde||||"
            "Hochbau|H1, H2|ja|nein||Bemerkung");
  // Only the new heap joins the shared list; the known one stays once.
  EXPECT_EQ(ReadBytes(list),
            "WERKDATEN_HALDE_START\r\nNeuhalde\r\nZiegelbruch\r\nasphalt\r\nBetonbruch\r\nWERKDATEN_HALDE_STOPP\r\n");
  EXPECT_TRUE(messages.Empty());
}

TEST(CRCAnlageDlg, CancelKeepsTheValueAndTheList) {
  TempDir dir;
  CRCAnlageDlg dialog(dir.str());
  dialog.value = "alt";
  WhenDialogOpens<CRCAnlageDlg>([](CRCAnlageDlg* open) {
    QTest::keyClicks(Find<QComboBox>(open, "1009")->lineEdit(), "Neu");
    Click(open, "2");
  });
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  EXPECT_EQ(dialog.value, "alt");
  EXPECT_FALSE(std::filesystem::exists(dir / "#daten/#listen_erweiterbar"));
}

TEST(CProdGangDlg, ShowsTheStoredLinesAndCancelKeepsThem) {
  CProdGangDlg dialog;
  dialog.text = "eins{{CR}}zwei";
  WhenDialogOpens<CProdGangDlg>([](CProdGangDlg* open) {
    EXPECT_EQ(Find<QPlainTextEdit>(open, "8001")->toPlainText(), "eins\nzwei");
    QTest::keyClicks(Find<QPlainTextEdit>(open, "8001"), "drei");
    Click(open, "2");
  });
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  EXPECT_EQ(dialog.text, "eins{{CR}}zwei");
}

TEST(CAenderDlg, RemembersNewEntriesOnlyAndWithoutBars) {
  CComboboxTexte store;
  store.SetAt("PETROGR_TYP", "Kalkstein|Granit");
  CAenderDlg dialog(&store);
  dialog.model.Text("PETROGR_TYP") = "Granit";
  WhenDialogOpens<CAenderDlg>([](CAenderDlg* open) {
    auto* box = Find<QComboBox>(open, "1018");
    EXPECT_EQ(Items(box), (QStringList{"Kalkstein", "Granit", ""}));
    EXPECT_EQ(box->currentText(), "Granit");
    // Known, only in other case: not added again.
    box->setEditText("kalkstein");
    auto* material = Find<QComboBox>(open, "1003");
    QTest::keyClicks(material->lineEdit(), " Kies|Sand ");
    Click(open, "1");
  });
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_EQ(dialog.model.Text("PETROGR_TYP"), "kalkstein");
  EXPECT_EQ(store.Lookup("PETROGR_TYP"), "Kalkstein|Granit");
  EXPECT_EQ(store.Lookup("BRECHRUNDRCETC"), "Kies Sand");
}

}  // namespace
