#include "common/ui/small_controls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <memory>

#include "common/messages.h"
#include "common/month_list.h"
#include "common/sicherungskopie.h"
#include "common/text_literal.h"
#include "common/ui/file_combo_box.h"
#include "common/unlesbare_datei.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

TEST(MonatComboBox, OffersTheMonthsOfFourYearsNewestFirst) {
  CMonatComboBox box;
  EXPECT_EQ(box.count(), 49);
  EXPECT_EQ(box.itemText(1).toStdString(), MonthEntries(CurrentLocalYear())[1]);
  box.FillMonths(2025);  // as on 1 January 2025
  EXPECT_EQ(box.count(), 49);
  EXPECT_EQ(box.itemText(0), "");
  EXPECT_EQ(box.itemText(1), "12.2025");
  EXPECT_EQ(box.itemText(12), "01.2025");
  EXPECT_EQ(box.itemText(48), "01.2022");
  EXPECT_EQ(box.currentIndex(), -1);
  EXPECT_TRUE(box.isEditable());
  box.SetText("07.2024");
  EXPECT_EQ(box.Text(), "07.2024");
}

// A key that types the character (QTest knows ASCII keys only).
void Type(QWidget* widget, const QString& character) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
  QApplication::sendEvent(widget, &release);
}

class RestrictEditTest : public ::testing::Test {
 protected:
  CRestrictEdit edit;
  QSignalSpy refusals{&edit, &CRestrictEdit::refused};
};

TEST_F(RestrictEditTest, TakesAllowedKeysAndRefusesOthersWithABeep) {
  QTest::keyClicks(&edit, "A-17_b");
  EXPECT_EQ(edit.Text(), "A-17_b");
  EXPECT_EQ(refusals.count(), 0);
  for (const char* refused : {"ä", ".", "/", " ", ","}) Type(&edit, QString::fromUtf8(refused));
  EXPECT_EQ(edit.Text(), "A-17_b");
  EXPECT_EQ(refusals.count(), 5);
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(edit.Text(), "A-17_");
}

TEST_F(RestrictEditTest, PastedTextIsFilteredLikeTypedText) {
  QApplication::clipboard()->setText("23-0|01]\nx");
  QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit.Text(), "23-001x");
  EXPECT_EQ(refusals.count(), 1);
  QApplication::clipboard()->setText("42");
  QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit.Text(), "23-001x42");
  EXPECT_EQ(refusals.count(), 1);
}

TEST_F(RestrictEditTest, PastingFromTheContextMenuIsFilteredToo) {
  QApplication::clipboard()->setText("A.B");
  std::unique_ptr<QMenu> menu(edit.CreateContextMenu());
  int pasteEntries = 0;
  for (QAction* action : menu->actions())
    if (action->text().contains("Paste") || action->text().contains(QString::fromUtf8("Einfügen"))) {
      ++pasteEntries;
      action->trigger();
    }
  EXPECT_EQ(pasteEntries, 1);
  EXPECT_EQ(edit.Text(), "AB");
  EXPECT_EQ(refusals.count(), 1);
}

TEST_F(RestrictEditTest, TheOwnerChecksTheWholeTextOnOk) {
  edit.SetText("23-001");
  EXPECT_TRUE(edit.HasOnlyAllowedText());
  for (const char* bad : {"23]", "2|3", "23\r\n"}) {
    edit.SetText(bad);  // text set by the program is not filtered
    EXPECT_FALSE(edit.HasOnlyAllowedText()) << bad;
  }
}

TEST_F(RestrictEditTest, TheOwnerMayWidenTheSet) {
  edit.allowed = kRestrictDefaultChars;
  edit.allowed.append("./");
  QTest::keyClicks(&edit, "4711/12-#/24");
  EXPECT_EQ(edit.Text(), "4711/12-/24");
  EXPECT_EQ(refusals.count(), 1);
}

TEST(MyEdit, KeepsLineBreaksAsTheRecordsDo) {
  MyEdit edit;
  edit.SetText("Probe feucht\r\nnachgetrocknet");
  EXPECT_EQ(edit.blockCount(), 2);
  EXPECT_EQ(edit.Text(), "Probe feucht\r\nnachgetrocknet");
}

TEST(FileComboBox, LoadsASectionOnceAndStoresNewTexts) {
  TempDir dir;
  const std::string file = dir / "#daten/#listen_erweiterbar";
  WriteBytes(file, "WERKDATEN_HALDE_START\r\nHalde 1\r\nhalde 1\r\nHalde 2\r\nWERKDATEN_HALDE_STOPP\r\n");
  CFileComboBox box;
  box.SetText("Nord");
  ASSERT_TRUE(box.LoadSection(file, "WERKDATEN_HALDE"));
  ASSERT_EQ(box.count(), 2);
  EXPECT_EQ(box.itemText(1), "Halde 2");
  EXPECT_EQ(box.Text(), "Nord");  // the typed text stays
  ASSERT_TRUE(box.LoadSection(file, "WERKDATEN_HALDE"));
  EXPECT_EQ(box.count(), 2);

  EXPECT_TRUE(box.AddEntry(file, "WERKDATEN_HALDE"));
  EXPECT_EQ(ReadBytes(file),
            "WERKDATEN_HALDE_START\r\nNord\r\nHalde 1\r\nhalde 1\r\nHalde 2\r\nWERKDATEN_HALDE_STOPP\r\n");
  box.SetText("HALDE 2");  // offered already
  EXPECT_FALSE(box.AddEntry(file, "WERKDATEN_HALDE"));
  EXPECT_FALSE(box.AddEntry(file, "NEU"));
  box.SetText(" Ost ");
  EXPECT_FALSE(box.AddEntry(file, "NEU"));
  EXPECT_EQ(ReadBytes(file),
            "WERKDATEN_HALDE_START\r\nNord\r\nHalde 1\r\nhalde 1\r\nHalde 2\r\nWERKDATEN_HALDE_STOPP\r\n"
            "\r\nNEU_START\r\nOst\r\nNEU_STOPP\r\n\r\n");
  EXPECT_FALSE(CFileComboBox().LoadSection(dir / "fehlt", "X"));
}

// A damaged list file: an entry longer than a line shows is not offered (a
// chosen entry becomes a field's value, never a cut one) and an added entry
// keeps it whole.
TEST(FileComboBox, AHugeEntryIsNotOfferedAndStaysWholeInTheFile) {
  TempDir dir;
  const std::string file = dir / "#daten/#listen_erweiterbar";
  const std::string huge(3'000'000, 'x');
  WriteBytes(file, "X_START\r\n" + huge + "\r\nHalde\r\nX_STOPP\r\n");
  CFileComboBox box;
  ASSERT_TRUE(box.LoadSection(file, "X"));
  ASSERT_EQ(box.count(), 1);
  EXPECT_EQ(box.itemText(0), "Halde");
  box.SetText("Nord");
  EXPECT_TRUE(box.AddEntry(file, "X"));
  EXPECT_TRUE(ReadBytes(file) == "X_START\r\nNord\r\n" + huge + "\r\nHalde\r\nX_STOPP\r\n");
}

// A link placed at the list file's name, or at its copy's: never read, left
// as it is, and told; with only the copy a link the entry is stored.
TEST(FileComboBox, ALinkAtTheListOrItsCopyIsTold) {
  for (const std::string linked : {"#listen_erweiterbar", "#listen_erweiterbar~"}) {
    SCOPED_TRACE(linked);
    TempDir dir;
    const std::string file = dir / "#daten/#listen_erweiterbar";
    WriteBytes(dir / "privat", "X_START\r\ngeheim\r\nX_STOPP\r\n");
    std::filesystem::create_directories(dir / "#daten");
    if (linked.ends_with("~")) WriteBytes(file, "X_START\r\nHalde\r\nX_STOPP\r\n");
    std::filesystem::create_symlink(dir / "privat", dir / ("#daten/" + linked));
    MessageCapture capture;
    CFileComboBox box;
    EXPECT_EQ(box.LoadSection(file, "X"), linked.ends_with("~"));
    box.SetText("Nord");
    EXPECT_EQ(box.AddEntry(file, "X"), linked.ends_with("~"));
    std::vector<std::string> expected;
    if (linked.ends_with("~")) {
      expected = {KopieBelassenText(file)};
      EXPECT_EQ(ReadBytes(file), "X_START\r\nNord\r\nHalde\r\nX_STOPP\r\n");
    } else {
      expected = {VerknuepfungText(file), "Der neue Eintrag \"Nord\" konnte nicht in der Auswahlliste \""_cp + file +
                                              "\" gespeichert werden.\n\n"_cp + VerknuepfungText(file)};
    }
    EXPECT_EQ(capture.Texts(), expected);
    EXPECT_EQ(box.findText("geheim"), -1);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / ("#daten/" + linked)));
    EXPECT_EQ(ReadBytes(dir / "privat"), "X_START\r\ngeheim\r\nX_STOPP\r\n");
  }
}

TEST(FileComboBox, AFailedWriteIsReported) {
  TempDir dir;
  MessageCapture capture;
  CFileComboBox box;
  box.SetText("Süd"_cp);
  EXPECT_FALSE(box.AddEntry(dir / "kein Ordner/#listen_erweiterbar", "WERKDATEN_HALDE"));
  ASSERT_EQ(capture.Texts().size(), 1u);
  EXPECT_NE(capture.Texts()[0].find("konnte nicht"_cp), std::string::npos);
  EXPECT_NE(capture.Texts()[0].find("Süd"_cp), std::string::npos);
}

}  // namespace
