// The window of `addressbook` as the program opens it: the register of a data
// folder read with the lock taken, the list, the preview and the dialogs
// driven through their buttons, the register file checked after each step.
#include "addressbook/ui/addressbook_view.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <filesystem>
#include <functional>

#include "addressbook/addressbook_app.h"
#include "addressbook/ui/addressbook_frame.h"
#include "addressbook/ui/adress_dlg.h"
#include "addressbook/ui/adress_list_ctrl.h"
#include "addressbook/ui/debug_dlg.h"
#include "common/messages.h"
#include "common/shown_text.h"
#include "common/text_literal.h"
#include "platform/clock.h"
#include "platform/qt/text_convert.h"
#include "platform/system_info.h"
#include "tests/support/hang_bound.h"
#include "tests/support/temp_dir.h"
#include "tests/support/when_open.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WhenOpen;
using testing_support::WhenShown;
using testing_support::WriteBytes;

// 2024-02-01 12:00 local time.
std::time_t Noon() {
  // std::tm counts years from 1900 and months from 0, so 124 and 1 give February 2024. An address
  // written under this clock gets the stamp 202402011200.
  std::tm t{};
  t.tm_year = 124;
  t.tm_mon = 1;
  t.tm_mday = 1;
  t.tm_hour = 12;
  // -1 lets mktime work out whether daylight saving time applies, so the result is noon local time
  // in whatever zone the test runs.
  t.tm_isdst = -1;
  return std::mktime(&t);
}

// Runs the real application object, document and frame on two temporary folders, one for the data
// and one for the settings. SetUp prepares the surroundings, and a test calls Open with its
// records before it uses View, List or the helpers built on them, because frame_ is null until
// then. What must be in place when the window is built, such as stored settings or the debug text,
// is set before Open.
class AddressbookViewTest : public testing::Test {
 protected:
  void SetUp() override {
    // Affects QSettings objects created from now on, so it has to come before the window is built.
    // It also keeps the settings of whoever runs the tests out of reach.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(settings_.str()));
    platform::SetClock(Noon);
    app_.dataPath = dir_.str();
    fs::create_directories(dir_ / "#lock");
  }
  void TearDown() override {
    // The window goes while app_, which it was built on, and the fixed clock are still there.
    frame_.reset();
    platform::SetClock(nullptr);
  }

  // Takes zero or more whole records, each with its own \r\n, and puts the START and STOPP lines
  // around them. The file must be on disk before OpenRegister reads it. Waiting until the window
  // is exposed lets the later mouse events and geometry checks meet a shown window.
  void Open(const std::string& records) {
    WriteBytes(Register(), "START\r\n" + records + "STOPP\r\n");
    ASSERT_TRUE(app_.OpenRegister());
    frame_ = std::make_unique<CAddressbookFrame>(app_);
    frame_->ActivateFrame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame_.get(), testing_support::kHangBoundMs));
  }

  std::string Register() const { return dir_ / "#daten/#auftraggeberadressen"; }
  std::string SettingsText() const { return ReadBytes(settings_ / "Korvelt GmbH/Gravimo.conf"); }
  CAddressbookView* View() const { return frame_->View(); }
  CAdressListCtrl* List() const { return View()->List(); }
  // Rows are counted in the model's present order, so after a sort row 0 is a different address.
  QString Cell(int row, int column) const { return List()->model()->index(row, column).data().toString(); }
  QString Column(int column) const {
    QStringList texts;
    for (int row = 0; row < List()->model()->rowCount(); ++row) texts << Cell(row, column);
    return texts.join(",");
  }
  // The numeric names identify a widget only within its parent: 1007 is the preview here, the
  // number's line edit in CNeuDlg and CAendDlg, and the text in CDebugDlg.
  QString Preview() const { return View()->findChild<QPlainTextEdit*>("1007")->toPlainText(); }
  bool Enabled(const char* id) const { return View()->findChild<QPushButton*>(id)->isEnabled(); }
  // Sends a real mouse click. A dialog or question opened by the button is dealt with during this
  // call, so answers and WhenOpen or WhenShown callbacks must be set up beforehand.
  void Click(const char* id) { QTest::mouseClick(View()->findChild<QPushButton*>(id), Qt::LeftButton); }
  void SelectRow(int row) { List()->setCurrentIndex(List()->model()->index(row, 0)); }
  // The header is a scroll area, so the click goes to its viewport and uses viewport coordinates:
  // 3 pixels inside the section's left edge, at half height.
  void ClickHeader(int column) {
    QHeaderView* header = List()->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 3, header->height() / 2));
  }
  // Replaces the whole content of a field, whether it is a single-line or a multi-line edit. The
  // text is set directly, not typed key by key, and the id must name one of the two kinds in the
  // dialog.
  template <typename Dialog>
  static void Type(Dialog* dialog, const char* id, const char* utf8) {
    if (auto* edit = dialog->template findChild<QLineEdit*>(id))
      edit->setText(QString::fromUtf8(utf8));
    else
      dialog->template findChild<QPlainTextEdit*>(id)->setPlainText(QString::fromUtf8(utf8));
  }

  TempDir dir_;
  TempDir settings_;
  CAddressbookApp app_;
  // Collects the messages of the whole test in order, so indexes and counts in the checks include
  // earlier questions.
  MessageCapture messages_;
  std::unique_ptr<CAddressbookFrame> frame_;
};

TEST_F(AddressbookViewTest, ListsEveryAddressAndPreviewsTheCurrentOne) {
  // {{CR}} is a line break inside a field: the list shows it as a comma and a blank, the preview
  // as a new line. The second record has an empty street and postcode, so its preview keeps an
  // empty street line, the blank line, and two blanks before the place.
  Open("[9|Muster{{CR}}Bau{{CR}}Niederlassung|Weg 1|84034|Landshut|202301050815N]\r\n[10|Huber|||Ort|]\r\n");
  EXPECT_EQ(frame_->windowTitle(), "Adressenverwaltung");
  EXPECT_EQ(Column(0), "9,10");
  EXPECT_EQ(Cell(0, 1), "Muster, Bau, Niederlassung");
  EXPECT_EQ(Cell(0, 5), "202301050815N");
  // The first address is current and selected from the start.
  EXPECT_TRUE(List()->selectionModel()->isRowSelected(0, {}));
  EXPECT_EQ(Preview(), "Nr.:  9\nMuster\nBau\nNiederlassung\nWeg 1\n\n84034  Landshut");
  EXPECT_TRUE(Enabled("1003"));
  EXPECT_TRUE(Enabled("1005"));

  SelectRow(1);
  EXPECT_TRUE(List()->selectionModel()->isRowSelected(1, {})) << "the current row is the selected one";
  EXPECT_EQ(Preview(), "Nr.:  10\nHuber\n\n\n  Ort");
  EXPECT_TRUE(messages_.Empty());
}

// A damaged or hostile register may hold a field of megabytes: the list and
// the preview show only what a cell or a line can show.
TEST_F(AddressbookViewTest, AHugeFieldIsShownCutToWhatACellShows) {
  // Used as both name and street. The limit covers the whole field with the ellipsis counted in,
  // so the name's second line falls away.
  const std::string huge(4'000'000, 'x');
  Open("[1|" + huge + "{{CR}}zweite Zeile|" + huge + "|84034|Landshut|]\r\n[2|Huber]\r\n");
  for (int column : {1, 2}) {
    EXPECT_EQ(Cell(0, column).size(), static_cast<qsizetype>(kMaxShownChars)) << column;
    EXPECT_TRUE(Cell(0, column).endsWith(QChar(0x2026))) << column;
  }
  // The literal is the preview with name and street left out; each of the two then adds exactly
  // kMaxShownChars.
  EXPECT_EQ(Preview().size(), QString("Nr.:  1\n\n\n\n84034  Landshut").size() + 2 * kMaxShownChars);
  // Measuring the column and grabbing the window make the list lay out and paint the cut texts.
  List()->resizeColumnToContents(1);
  EXPECT_FALSE(frame_->grab().isNull());
  SelectRow(1);
  EXPECT_EQ(Preview(), "Nr.:  2\nHuber\n\n\n  ");
}

TEST_F(AddressbookViewTest, AnEmptyRegisterHasNoCurrentAddress) {
  Open("");
  EXPECT_EQ(List()->model()->rowCount(), 0);
  EXPECT_EQ(Preview(), "");
  EXPECT_FALSE(Enabled("1003"));
  EXPECT_FALSE(Enabled("1005"));
  // Creating an address needs no current one, so its button stays enabled.
  EXPECT_TRUE(Enabled("1004"));
}

TEST_F(AddressbookViewTest, ANewAddressGetsTheNextFreeNumberAndIsWrittenAtOnce) {
  // The blanks around 7 do not count for its value: 8 is proposed next and a typed 7 is refused as
  // taken. The blanks themselves are still written back unchanged.
  Open("[3|Tiefbau]\r\n[ 7 |Betonwerk]\r\n[12|Asphalt]\r\n");
  // 12 deleted in this run: the proposal follows 7.
  SelectRow(2);
  messages_.QueueAnswer(MsgAnswer::Yes);
  Click("1005");
  SelectRow(0);

  bool seen = false, finished = false;
  WhenShown<CNeuDlg>(
      [&](CNeuDlg* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Neue Adresse");
        EXPECT_EQ(dialog->findChild<QLineEdit*>("1007")->text(), "8");
        Type(dialog, "1007", "7");
        QTest::mouseClick(dialog->findChild<QPushButton*>("1"), Qt::LeftButton);
        EXPECT_TRUE(dialog->isVisible()) << "a taken number keeps the dialog open";
        // The first message is the question about deleting 12, the second the refusal of the
        // number.
        ASSERT_EQ(messages_.Messages().size(), 2u);
        EXPECT_EQ(messages_.Messages()[1].text, "Die Nummer ist bereits vergeben!\nWählen Sie bitte eine andere."_cp);
        EXPECT_EQ(messages_.Messages()[1].caption, "Fehler");
        EXPECT_EQ(dialog->focusWidget(), dialog->findChild<QLineEdit*>("1007"));
        Type(dialog, "1007", "8");
        Type(dialog, "1008", "Muster\nBau");
        // Square brackets and the vertical bar delimit records and fields in the register. They
        // are stored as round brackets and a semicolon, so [Nord] 3|5 becomes (Nord) 3;5 and the
        // postcode stays in its own field.
        Type(dialog, "1009", "Am Damm [Nord] 3|5");
        Type(dialog, "1011", "84034");
        Type(dialog, "1010", "Landshut");
        QTest::mouseClick(dialog->findChild<QPushButton*>("1"), Qt::LeftButton);
      },
      &seen, testing_support::kUntilShown, &finished);
  Click("1004");
  EXPECT_TRUE(testing_support::WaitUntilFinished(finished));
  ASSERT_TRUE(seen);

  EXPECT_EQ(Column(0), "3,7,8") << "appended at the end";
  EXPECT_EQ(Cell(2, 1), "Muster, Bau");
  EXPECT_TRUE(List()->selectionModel()->isRowSelected(2, {}));
  EXPECT_EQ(Preview(), "Nr.:  8\nMuster\nBau\nAm Damm (Nord) 3;5\n\n84034  Landshut") << "the new one is current";
  EXPECT_TRUE(Enabled("1003"));
  // The stamp comes from the fixed clock, with N for a new address; a changed one gets C.
  EXPECT_EQ(ReadBytes(Register()),
            "START\r\n[3|Tiefbau]\r\n[ 7 |Betonwerk]\r\n"
            "[8|Muster{{CR}}Bau|Am Damm (Nord) 3;5|84034|Landshut|202402011200N]\r\nSTOPP\r\n");
  EXPECT_EQ(ReadBytes(Register() + "~"), ReadBytes(Register()));

  // Read again as the next start reads it: the typed separators moved no field.
  CAddressbookDoc again;
  ASSERT_EQ(again.OnNewDocument(dir_.str()), RegisterStatus::Gelesen);
  const CAdresse& neu = *again.GetAdressen().back();
  EXPECT_EQ(neu.GetStrasse(), "Am Damm (Nord) 3;5");
  EXPECT_EQ(neu.GetPLZ(), "84034");
  EXPECT_EQ(neu.GetOrt(), "Landshut");
}

TEST_F(AddressbookViewTest, ChangingKeepsTheNumberAndCancellingWritesNothing) {
  Open("[3|Tiefbau|Weg 1|84034|Landshut|202301050815N]\r\n[7|Betonwerk]\r\n");
  SelectRow(0);
  bool seen = false;
  // The callback presses no button, unlike those given to WhenShown here; closing the dialog with
  // the change taken over is left to WhenOpen.
  WhenOpen<CAendDlg>(
      [&](CAendDlg* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Adresse ändern"));
        auto* nr = dialog->findChild<QLineEdit*>("1007");
        EXPECT_EQ(nr->text(), "3");
        EXPECT_TRUE(nr->isReadOnly());
        EXPECT_EQ(dialog->findChild<QPlainTextEdit*>("1008")->toPlainText(), "Tiefbau");
        Type(dialog, "1008", "Tiefbau Huber\nGmbH");
        Type(dialog, "1009", "Industriestr. 12");
      },
      &seen);
  Click("1003");
  ASSERT_TRUE(seen);
  EXPECT_EQ(Cell(0, 1), "Tiefbau Huber, GmbH");
  EXPECT_EQ(Cell(0, 5), "202402011200C");
  EXPECT_EQ(Preview(), "Nr.:  3\nTiefbau Huber\nGmbH\nIndustriestr. 12\n\n84034  Landshut");
  const std::string written =
      "START\r\n[3|Tiefbau Huber{{CR}}GmbH|Industriestr. "
      "12|84034|Landshut|202402011200C]\r\n[7|Betonwerk]\r\nSTOPP\r\n";
  EXPECT_EQ(ReadBytes(Register()), written);

  // Cancelled (here opened by a double click): the register is not touched.
  fs::remove(Register() + "~");
  seen = false;
  WhenShown<CAendDlg>(
      [&](CAendDlg* dialog) {
        Type(dialog, "1009", "anders");
        dialog->reject();
      },
      &seen);
  const QPoint row1 = List()->visualRect(List()->model()->index(1, 1)).center();
  // Row 0 was current until now. The click moves to row 1, and the double click on the same spot
  // opens the dialog.
  QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, row1);
  QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, row1);
  ASSERT_TRUE(seen);
  EXPECT_EQ(ReadBytes(Register()), written);
  EXPECT_FALSE(fs::exists(Register() + "~")) << "nothing was written";
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(AddressbookViewTest, DeletingAsksFirstAndLeavesNoCurrentRow) {
  Open("[3|Tiefbau]\r\n[7|Betonwerk]\r\n");
  SelectRow(1);
  messages_.QueueAnswer(MsgAnswer::No);
  Click("1005");
  EXPECT_EQ(messages_.Texts(), std::vector<std::string>{"Wollen Sie die gewählte Adresse wirklich löschen?"_cp});
  EXPECT_EQ(messages_.Messages()[0].buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(Column(0), "3,7");

  messages_.QueueAnswer(MsgAnswer::Yes);
  Click("1005");
  EXPECT_EQ(Column(0), "3");
  // The remaining row does not become current by itself, so the delete button is disabled and a
  // second click cannot remove the neighbour.
  EXPECT_EQ(List()->currentIndex().row(), -1);
  EXPECT_EQ(Preview(), "");
  EXPECT_FALSE(Enabled("1003"));
  EXPECT_FALSE(Enabled("1005"));
  EXPECT_EQ(ReadBytes(Register()), "START\r\n[3|Tiefbau]\r\nSTOPP\r\n") << "written at once";
}

TEST_F(AddressbookViewTest, HeaderClicksSortAndTheCurrentAddressStaysCurrent) {
  Open("[10|beton]\r\n[9|Zement]\r\n[100|Asphalt]\r\n[11|\xC4ltere Grube]\r\n");
  SelectRow(0);  // 10
  ClickHeader(0);
  // Compared as text, the order would be 10, 100, 11, 9.
  EXPECT_EQ(Column(0), "9,10,11,100") << "numbers by value";
  // The current address has moved from row 0 to row 1, so its number is checked and not its row.
  EXPECT_EQ(Cell(List()->currentIndex().row(), 0), "10");
  EXPECT_TRUE(Preview().startsWith("Nr.:  10\n"));
  List()->OnColumnClick(0);  // again (a click soon after would count as a double click)
  EXPECT_EQ(Column(0), "100,11,10,9");
  List()->OnColumnClick(1);
  // The order is Asphalt, beton, Zement, Ältere Grube. Comparing raw bytes would put Zement before
  // beton, and a German locale would put the Ä next to the A.
  EXPECT_EQ(Column(0), "100,10,9,11") << "names without regard to case, the same on every machine";
  EXPECT_EQ(List()->header()->sortIndicatorSection(), 1);
  EXPECT_EQ(List()->header()->sortIndicatorOrder(), Qt::AscendingOrder);
}

TEST_F(AddressbookViewTest, ColumnWidthsAndPlacementAreKeptForTheNextStart) {
  QSettings settings("Korvelt GmbH", "Gravimo");
  // One width for each of the six columns, each closed by a semicolon. The 5 is raised to 10 on
  // reading and is stored as 10 on closing, while 80 becomes 123 through the resize below.
  settings.setValue("ListWidth/AdressInfo", "5;200;80;45;150;90;");
  settings.sync();
  Open("[3|Tiefbau]\r\n");
  EXPECT_EQ(List()->header()->sectionSize(0), 10) << "at least 10";
  EXPECT_EQ(List()->header()->sectionSize(1), 200);
  List()->header()->resizeSection(2, 123);
  Click("1006");
  EXPECT_FALSE(frame_->isVisible());
  const std::string text = SettingsText();
  EXPECT_NE(text.find("AdressInfo=\"10;200;123;45;150;90;\""), std::string::npos) << text;
  EXPECT_NE(text.find("[WinPos]\nAdressverwaltung="), std::string::npos) << text;
}

TEST_F(AddressbookViewTest, WithoutStoredWidthsTheColumnsShowTheirEntriesWhole) {
  // The street literal is split after \xDF because the following e is a hexadecimal digit and
  // would otherwise be read as part of the escape.
  Open(
      "[1002|Asphaltmischwerk Isartal GmbH & Co. KG|Pfarrkirchener Stra\xDF"
      "e 140|84137|Vilsbiburg-Frauensattling|"
      "202301050822N]\r\n");
  QHeaderView* header = List()->header();
  EXPECT_GE(header->sectionSize(1), 300) << "never below the default";
  for (int column = 0; column < 6; ++column)
    EXPECT_GE(header->sectionSize(column), List()->fontMetrics().horizontalAdvance(Cell(0, column))) << column;
}

// The list grows with the window in both directions; the preview keeps its
// height and grows in width; the buttons keep their size at the bottom right.
TEST_F(AddressbookViewTest, ResizingGrowsTheListAndMovesTheControlsBelowAndRight) {
  Open("[3|Tiefbau]\r\n");
  frame_->resize(900, 600);
  QTest::qWait(20);
  // Positions are mapped to the view, so they stay comparable even for a widget nested in another
  // one.
  auto geometry = [&](const char* id) {
    QWidget* w = View()->findChild<QWidget*>(id);
    return QRect(w->mapTo(View(), QPoint(0, 0)), w->size());
  };
  const QRect list = geometry("4002"), preview = geometry("1007"), neu = geometry("1004"), ende = geometry("1006"),
              version = geometry("1017");
  frame_->resize(1100, 700);
  QTest::qWait(20);
  // The window grows from 900x600 to 1100x700, which gives the 200 and 100 in these checks.
  EXPECT_EQ(geometry("4002").size(), list.size() + QSize(200, 100));
  EXPECT_EQ(geometry("4002").topLeft(), list.topLeft());
  EXPECT_EQ(geometry("1007").size(), preview.size() + QSize(200, 0));
  EXPECT_EQ(geometry("1007").topLeft(), preview.topLeft() + QPoint(0, 100));
  EXPECT_EQ(geometry("1004"), neu.translated(200, 100));
  EXPECT_EQ(geometry("1006"), ende.translated(200, 100));
  EXPECT_EQ(geometry("1017").topLeft(), version.topLeft() + QPoint(0, 100));
}

TEST_F(AddressbookViewTest, AFailedWriteIsToldAndClosingAsksBeforeTheChangeIsLost) {
  Open("[3|Tiefbau]\r\n");
  // A folder at the copy's name makes writing the copy fail. The register must then stay
  // untouched, although the address is already gone from the list.
  fs::create_directories(Register() + "~");  // the copy cannot be written
  SelectRow(0);
  messages_.QueueAnswer(MsgAnswer::Yes);
  Click("1005");
  ASSERT_EQ(messages_.Texts().size(), 2u);
  // The message names the owner of the folder, which is the user running the test, hence geteuid.
  EXPECT_EQ(messages_.Texts()[1], "FEHLER:\nDie Datei \"" + Register() +
                                      "~\" konnte nicht geschrieben werden!\nAn ihrer Stelle steht ein Ordner des "
                                      "Benutzers \"" +
                                      platform::UserNameOf(geteuid()) +
                                      "\"; bitte lassen Sie diesen Eintrag entfernen.\nDie Adressen wurden nicht "
                                      "gespeichert.");
  EXPECT_EQ(messages_.Messages()[1].icon, MsgIcon::Error);
  EXPECT_EQ(ReadBytes(Register()), "START\r\n[3|Tiefbau]\r\nSTOPP\r\n");

  // Closing tries the write again. It fails once more, so one question follows, and No keeps the
  // window open with the change still in memory.
  messages_.QueueAnswer(MsgAnswer::No);
  frame_->close();
  EXPECT_TRUE(frame_->isVisible()) << "the user keeps the window open";
  ASSERT_EQ(messages_.Texts().size(), 3u);
  EXPECT_NE(messages_.Texts()[2].find("trotzdem beenden?"), std::string::npos) << messages_.Texts()[2];

  fs::remove(Register() + "~");
  // With the folder gone the repeated write succeeds, so the window closes without a further
  // message and the count stays at 3.
  frame_->close();
  EXPECT_FALSE(frame_->isVisible());
  EXPECT_EQ(messages_.Texts().size(), 3u);
  EXPECT_EQ(ReadBytes(Register()), "START\r\nSTOPP\r\n") << "written when it could be";
}

TEST_F(AddressbookViewTest, TheInvisibleButtonShowsTheDebugText) {
  // Date and time have the form of __DATE__ and __TIME__, where a one-digit day is padded with a
  // blank. The weekday in the expected text is not passed in but worked out from the date.
  app_.debugText = AddressbookDebugText("Mar  7 2023", "18:12:36");
  Open("[3|Tiefbau]\r\n");
  EXPECT_EQ(View()->findChild<QPushButton*>("1015")->text(), "");
  bool seen = false;
  WhenOpen<CDebugDlg>(
      [&](CDebugDlg* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Debug-Informationen");
        EXPECT_EQ(dialog->findChild<QPlainTextEdit*>("1007")->toPlainText(), "VERSION:\tTue Mar  7 18:12:36 2023\n");
      },
      &seen);
  Click("1015");
  EXPECT_TRUE(seen);
}

}  // namespace
