#include "common/ui/recent_combo_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common/combobox_texte.h"
#include "tests/support/hang_bound.h"
#include "tests/support/temp_dir.h"

namespace {

QStringList Items(const QComboBox& box) {
  QStringList items;
  for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
  return items;
}

// Runs `act` on the list editor as soon as it is open (gives up after 5 s).
void WhenEditorOpens(std::function<void(QDialog*)> act, QString* title = nullptr, int tries = 500) {
  QTimer::singleShot(10, [=] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      if (tries > 0) WhenEditorOpens(act, title, tries - 1);
      return;
    }
    if (title) *title = dialog->windowTitle();
    act(dialog);
  });
}

void SetLinesAndClick(QDialog* dialog, const QString& lines, const char* button) {
  dialog->findChild<QPlainTextEdit*>("8001")->setPlainText(lines);
  QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
}

TEST(RecentComboBox, RefillShowsTheStoredListOrTheDefaultList) {
  CComboboxTexte store;
  CRecentComboBox box;
  box.Init(&store, "K", nullptr);
  EXPECT_EQ(Items(box), QStringList{""});
  EXPECT_FALSE(store.IsModified());

  box.Init(&store, "K", "A|B");
  EXPECT_EQ(Items(box), (QStringList{"A", "B", ""}));
  EXPECT_EQ(store.Lookup("K"), "A|B");
  EXPECT_TRUE(store.IsModified());

  store.SetAt("L", "x||y");
  box.Init(&store, "L", nullptr);
  EXPECT_EQ(Items(box), (QStringList{"x", ""}));
  EXPECT_EQ(box.currentText(), "");  // nothing chosen
}

// A damaged store: an entry longer than a line shows is not offered (a chosen
// entry becomes a field's value, never a cut one); the store keeps it whole.
TEST(RecentComboBox, AHugeEntryIsNotOfferedAndStaysWholeInTheStore) {
  const std::string list = "A|" + std::string(3'000'000, 'x') + "|B";
  CComboboxTexte store;
  store.SetAt("K", list);
  CRecentComboBox box;
  box.Init(&store, "K", nullptr);
  EXPECT_EQ(Items(box), (QStringList{"A", "B", ""}));
  box.SetText("C");
  box.RememberText();
  EXPECT_TRUE(store.Lookup("K") == "C|" + list);
}

TEST(RecentComboBox, RememberTextPutsANewCleanedTextInFront) {
  CComboboxTexte store;
  store.SetAt("K", "x|y");
  CRecentComboBox box;
  box.Init(&store, "K", nullptr);

  box.setEditText("  a|b  ");
  box.RememberText();
  EXPECT_EQ(store.Lookup("K"), "a b|x|y");

  box.setEditText("X");  // offered already, only the case differs
  box.RememberText();
  box.setEditText("   ");
  box.RememberText();
  EXPECT_EQ(store.Lookup("K"), "a b|x|y");

  box.setEditText("p");
  box.RememberText();
  box.setEditText("q");
  box.RememberText();
  EXPECT_EQ(store.Lookup("K"), "q|p|a b|x|y");
  EXPECT_EQ(Items(box), (QStringList{"x", "y", ""}));  // until the next refill
}

TEST(RecentComboBox, AnUmlautTypedInAnotherCaseIsOfferedAlready) {
  CComboboxTexte store;
  store.SetAt("K", "\xF6l|Kies");
  CRecentComboBox box;
  box.Init(&store, "K", nullptr);
  box.setEditText(QString::fromUtf8("ÖL"));
  box.RememberText();
  EXPECT_EQ(store.Lookup("K"), "\xF6l|Kies") << "nothing changes";
  box.setEditText(QString::fromUtf8("Öle"));
  box.RememberText();
  EXPECT_EQ(store.Lookup("K"), "\xD6le|\xF6l|Kies");
}

TEST(RecentComboBox, AnEntryWithBracketsIsReadBackWhole) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir / "#daten");
  CComboboxTexte store;
  store.Load(dir.str(), "#1.veri");
  store.SetAt("K", "x|y");
  CRecentComboBox box;
  box.Init(&store, "K", nullptr);
  box.setEditText("0/32 [mm]");
  box.RememberText();
  ASSERT_TRUE(store.Save());

  CComboboxTexte reread;
  reread.Load(dir.str(), "#1.veri");
  EXPECT_EQ(reread.Lookup("K"), "0/32  mm |x|y");
}

TEST(RecentComboBox, CtrlEOpensTheListEditorAndOkStoresTheEditedLines) {
  CComboboxTexte store;
  store.SetAt("K", "x|y");
  CRecentComboBox box;
  box.Init(&store, "K", nullptr);
  box.show();
  box.lineEdit()->setFocus();
  box.setEditText("getippt");

  QString title, shownText;
  WhenEditorOpens(
      [&](QDialog* dialog) {
        shownText = dialog->findChild<QPlainTextEdit*>("8001")->toPlainText();
        SetLinesAndClick(dialog, "a\n b \n\nc ", "1");
      },
      &title);
  QTest::keyClick(box.lineEdit(), Qt::Key_E, Qt::ControlModifier);
  QTRY_COMPARE_WITH_TIMEOUT(title, QString("Auswahlliste bearbeiten"), testing_support::kHangBoundMs);
  QTRY_COMPARE_WITH_TIMEOUT(store.Lookup("K"), std::string("a| b|c "), testing_support::kHangBoundMs);
  EXPECT_EQ(shownText, "x\ny\n");
  EXPECT_EQ(Items(box), (QStringList{"a", " b", "c ", ""}));
  EXPECT_EQ(box.currentText(), "getippt");  // the typed text is not lost
}

TEST(RecentComboBox, CancelInTheEditorChangesNothing) {
  CComboboxTexte store;
  store.SetAt("K", "x|y");
  CRecentComboBox box;
  box.Init(&store, "K", nullptr);
  bool done = false;
  WhenEditorOpens([&](QDialog* dialog) {
    SetLinesAndClick(dialog, "", "2");
    done = true;
  });
  box.EditList();
  EXPECT_TRUE(done);
  EXPECT_EQ(store.Lookup("K"), "x|y");
}

TEST(RecentComboBox, AnEmptiedListFallsBackToTheDefaultList) {
  CComboboxTexte store;
  CRecentComboBox box;
  box.Init(&store, "PRUEFFLUESSIGKEIT_PC_FROST", "Wasser");
  WhenEditorOpens([](QDialog* dialog) { SetLinesAndClick(dialog, "", "1"); });
  box.EditList();
  EXPECT_EQ(store.Lookup("PRUEFFLUESSIGKEIT_PC_FROST"), "Wasser|");
  EXPECT_EQ(Items(box), (QStringList{"Wasser", ""}));
}

}  // namespace
