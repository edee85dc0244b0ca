/*
 * Runs the report page, its dialogs and the PDF generator through their widgets, and checks what
 * reaches the report files, the index, the data folder and the user. The page tests fill app_
 * through Open() and Zeugnis() before they build a page or dialog on it. A modal call returns when
 * its dialog is closed, so the callback that works the dialog is registered before the call, and a
 * flag tells that it ran. Message texts pile up in messages_ over a whole test, and the answer to
 * a question is queued before the action that asks it. DesktopStandIn records what would have been
 * opened on the desktop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "addressbook/adress_register.h"
#include "common/messages.h"
#include "common/text_literal.h"
#include "common/ui/datum_edit.h"
#include "common/ui/message_box.h"
#include "common/ui/recent_combo_box.h"
#include "common/ui/small_controls.h"
#include "common/ui/x_dlg.h"
#include "common/unlesbare_datei.h"
#include "platform/qt/process.h"
#include "platform/qt/settings.h"
#include "tests/common/desktop_stand_in.h"
#include "tests/makepdf/zeugnis_ordner.h"
#include "tests/support/hang_bound.h"
#include "tests/support/when_open.h"
#include "tests/veri/reports/zeugnis_ui_fixture.h"
#include "veri/reports/ui/einstellungen_zeugnis_dlg.h"
#include "veri/reports/ui/pp_2.h"
#include "veri/reports/ui/zeugnis_dlg.h"
#include "veri/reports/ui/zeugnis_neu_dlg.h"
#include "veri/reports/ui/zeugnis_pdf_lauf.h"
#include "veri/reports/zeugnis_liste.h"
#include "veri/workspace/ui/auftraggeber_dlg.h"
#include "veri/workspace/veri_app.h"

namespace {

namespace fs = std::filesystem;
using namespace zeugnis_ui;
using testing_support::ReadBytes;
using testing_support::WhenOpen;
using testing_support::WhenShown;
using testing_support::WriteBytes;

// The year is passed in as 2024, so the expected numbers do not depend on the day of the run.
TEST_F(ZeugnisUiTest, TheNewReportDialogComposesTheNumberFromClientNumberAndYear) {
  AuftraggeberSortierung sortierung;
  // The client is given as CP1252 bytes with its fields parted by "|". The literal is split after
  // \xFC because a hex escape takes in every hex digit that follows, and the "d" of "Süd" is one.
  CZeugnNeuDlg dialog(ordner_.data, sortierung,
                      "4711|Grube S\xFC"
                      "d GmbH|Weg 1|12345|Ort|t",
                      nullptr, 2024);
  auto* jahr = dialog.findChild<QComboBox*>("1013");
  EXPECT_EQ(jahr->count(), 3);
  EXPECT_EQ(jahr->currentText(), "2024");
  EXPECT_EQ(dialog.findChild<QLineEdit*>("1012")->text(), "4711");
  EXPECT_TRUE(
      dialog.findChild<QPlainTextEdit*>("1021")->toPlainText().startsWith(QString::fromUtf8("Grube Süd GmbH\nWeg 1")));
  auto* nummer = dialog.findChild<CRestrictEdit*>("1014");
  dialog.show();
  // Typed key by key, so that the field sees each character as it would from a user; setText() as
  // used further down involves no keys.
  QTest::keyClicks(nummer, " 12");
  EXPECT_EQ(nummer->text(), "12") << "a blank is no character of a report number";
  EXPECT_EQ(dialog.findChild<QLineEdit*>("1015")->text(), "4711/12-#/24");
  // The last of the three years is the one after the year passed in: 2025, of which the number
  // shows "25".
  jahr->setCurrentIndex(2);
  EXPECT_EQ(dialog.findChild<QLineEdit*>("1015")->text(), "4711/12-#/25");

  nummer->clear();
  QTest::mouseClick(dialog.findChild<QPushButton*>("1"), Qt::LeftButton);
  EXPECT_TRUE(dialog.isVisible()) << "OK without a number does nothing";

  // Another client from the register renumbers.
  bool seen = false;
  // Registered before OnAuswaehlen(), which runs the client selection and comes back when the
  // callback has confirmed it.
  WhenOpen<CAuftraggeberDlg>(
      [](CAuftraggeberDlg* auswahl) {
        auto* list = auswahl->findChild<QTableWidget*>("4002");
        list->selectRow(1);
        auswahl->OnOK();
      },
      &seen);
  // The number is set again because it was cleared above. With client 1002 from row 1 and the year
  // still at 2025 the whole becomes "1002/7-#/25".
  nummer->setText("7");
  dialog.OnAuswaehlen();
  EXPECT_TRUE(seen);
  EXPECT_EQ(dialog.findChild<QLineEdit*>("1012")->text(), "1002");
  EXPECT_EQ(dialog.findChild<QLineEdit*>("1015")->text(), "1002/7-#/25");
  QTest::mouseClick(dialog.findChild<QPushButton*>("1"), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.ZeugnisNummer(), "1002/7-#/25");
}

TEST_F(ZeugnisUiTest, NeuWritesTheReportFileAndListsItInTheIndexAndAtTheTop) {
  Open();
  Zeugnis();
  // The client the new report belongs to. The dialog callback enters just "12", so the 4711 in the
  // expected number comes from here.
  app_.veriDatei.values["AUFTRAGGEBERADRESSE"] = "4711|Grube GmbH|Weg 1|12345|Ort|t";
  CPP_2 page(app_, nullptr);
  auto* list = page.List();
  ASSERT_EQ(list->topLevelItemCount(), 1);
  EXPECT_FALSE(page.findChild<QPushButton*>("1013")->isVisibleTo(&page)) << "\"Alle Erzeugen\" is a service function";

  bool seen = false;
  // The callback presses no button, yet a report is made from its number: WhenOpen itself confirms
  // the dialog after the callback. Where a test has to end a dialog differently it uses WhenShown
  // or WhenOpenCancel.
  WhenOpen<CZeugnNeuDlg>([](CZeugnNeuDlg* dialog) { dialog->findChild<CRestrictEdit*>("1014")->setText("12"); }, &seen);
  QTest::mouseClick(page.findChild<QPushButton*>("1010"), Qt::LeftButton);
  ASSERT_TRUE(seen);
  ASSERT_EQ(list->topLevelItemCount(), 2);
  // The list shows the new report first, while app_.zeugnisse holds it last. Both must lead to the
  // same object, not to a copy.
  ZEUGN_ITEM* neu = CZeugnListCtrl::Zeugnis(list->topLevelItem(0));
  ASSERT_EQ(neu, app_.zeugnisse.back().get());
  // HeutigesDatumText() is year, month and day without separators, so for "20240517" the two
  // characters from position 2 are "24".
  const std::string yy = HeutigesDatumText().substr(2, 2);
  EXPECT_EQ(list->topLevelItem(0)->text(1), QString::fromStdString("4711 / 12-# / " + yy));

  // The name is "#", twelve characters and ".zeugn": 1 + 12 + 6 = 19, which puts the extension at
  // position 13. The twelve characters differ from run to run and are not compared.
  const std::string name = fs::path(neu->path).filename().string();
  EXPECT_EQ(fs::path(neu->path).parent_path(), fs::path(ordner_.ZeugnisFolder()));
  EXPECT_EQ(name.size(), 19u) << name;
  EXPECT_EQ(name.substr(0, 1), "#");
  EXPECT_EQ(name.substr(13), ".zeugn");
  const std::string text = ReadBytes(neu->path);
  // Each entry is searched with its line end, so that a value with something appended does not
  // pass, such as "TYP=10" for "TYP=1".
  for (const std::string& line :
       {"NR=4711/12-#/" + yy, std::string("TYP=1"), "VERI_ID=" + std::string(ZeugnisOrdner::kPlantId),
        "VORSCHRIFTENKUERZEL=" + app_.vorschriftKuerzel, "ZEITPUNKT_ANGELEGT=" + HeutigesDatumText()})
    EXPECT_NE(text.find(line + "\r\n"), std::string::npos) << line;
  // The loop above compares the file with app_.vorschriftKuerzel and would pass on an empty text
  // too; this shows that there is something in it.
  EXPECT_NE(app_.vorschriftKuerzel.find("[0001=TLG-A]"), std::string::npos);
  EXPECT_NE(ReadBytes(ordner_.ZeugnisIndex()).find(name + "\r\n"), std::string::npos);

  // The index lists it on the next start.
  CVeriApp next;
  // A second application loads just the plant file and the index, without OpenPlant(), so the two
  // reports it finds were named by the index on disk and not by the memory of app_.
  next.InitPathsFrom(ordner_.install);
  next.veriDatei.Load(ordner_.PlantPath());
  ASSERT_TRUE(next.LoadZeugnisIndex());
  ASSERT_EQ(next.zeugnisse.size(), 2u);
  EXPECT_EQ(next.zeugnisse.back()->GetValue("NR"), "4711/12-#/" + yy);
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(ZeugnisUiTest, ANewReportThatCannotBeWrittenIsToldAndNotListed) {
  Open();
  // Removed after Open(), so that the plant opens normally and the first thing to fail is writing
  // the new report file.
  fs::remove_all(ordner_.ZeugnisFolder());
  CPP_2 page(app_, nullptr);
  bool seen = false;
  WhenOpen<CZeugnNeuDlg>([](CZeugnNeuDlg* dialog) { dialog->findChild<CRestrictEdit*>("1014")->setText("12"); }, &seen);
  page.OnNeu();
  ASSERT_TRUE(seen);
  // A report whose file failed must leave neither a row nor an entry in app_.zeugnisse; otherwise
  // later work on it would act on a file that does not exist.
  EXPECT_EQ(page.List()->topLevelItemCount(), 0);
  EXPECT_TRUE(app_.zeugnisse.empty());
  ASSERT_EQ(messages_.Texts().size(), 1u);
  EXPECT_NE(messages_.Texts()[0].find("konnte nicht gespeichert werden"), std::string::npos);
}

// Neither the report index nor the folder told the plant's reports at the
// start (the folder could not be listed, the index not read whole): "Neu"
// says why it makes no report, opens nothing and writes nothing.
TEST_F(ZeugnisUiTest, NeuMakesNoReportThatNoIndexWouldName) {
  Open();
  // Set by hand in place of a start that failed, while folder and index are in fact intact. That
  // lets the test compare both before and after.
  app_.zeugnisseUnbekannt = true;
  const std::string index = ReadBytes(ordner_.ZeugnisIndex());
  CPP_2 page(app_, nullptr);
  bool seen = false;
  // No dialog is expected. Should one open after all, it is cancelled, and the test fails on the
  // flag instead of hanging in a modal loop.
  WhenOpenCancel<CZeugnNeuDlg>([](CZeugnNeuDlg*) {}, &seen);
  QTest::mouseClick(page.findChild<QPushButton*>("1010"), Qt::LeftButton);
  EXPECT_FALSE(seen);
  EXPECT_EQ(messages_.Texts(), std::vector<std::string>{NeuerZeugnisGesperrtText(ordner_.ZeugnisFolder())});
  EXPECT_TRUE(app_.zeugnisse.empty());
  EXPECT_EQ(page.List()->topLevelItemCount(), 0);
  EXPECT_EQ(ReadBytes(ordner_.ZeugnisIndex()), index);
  EXPECT_TRUE(fs::is_empty(ordner_.ZeugnisFolder()));
}

// The deletion is tried three times on one report: refused by the user, confirmed but blocked on
// disk, and confirmed with the way free. List, memory, file and index must agree after the last
// step.
TEST_F(ZeugnisUiTest, LoeschenKeepsTheFileAsDeletedAndAFailedMoveKeepsTheReport) {
  Open();
  ZEUGN_ITEM& zeugnis = Zeugnis();
  const std::string path = zeugnis.path;
  CPP_2 page(app_, nullptr);
  auto* list = page.List();
  page.OnLoeschen();
  EXPECT_TRUE(messages_.Empty()) << "nothing selected, nothing asked";

  list->setCurrentItem(list->topLevelItem(0));
  messages_.QueueAnswer(MsgAnswer::No);
  page.OnLoeschen();
  ASSERT_EQ(messages_.Messages().size(), 1u);
  EXPECT_EQ(messages_.Messages()[0].caption, "Prüfbericht löschen"_cp);
  EXPECT_EQ(messages_.Messages()[0].buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(list->topLevelItemCount(), 1);

  // A folder in the way of the move: told, nothing deleted.
  WriteBytes(path + ".DELETED/x", "");
  // The file "x" makes path + ".DELETED" a folder with content, and a file cannot be renamed over
  // a folder. The Yes takes the deletion past its question, up to the move that fails.
  messages_.QueueAnswer(MsgAnswer::Yes);
  page.OnLoeschen();
  // Three texts by now: the question answered No, the question answered Yes, and the failure at
  // index 2.
  ASSERT_EQ(messages_.Texts().size(), 3u);
  EXPECT_NE(messages_.Texts()[2].find("konnte nicht gel\xF6scht werden"), std::string::npos);
  EXPECT_EQ(list->topLevelItemCount(), 1);
  EXPECT_EQ(app_.zeugnisse.size(), 1u);
  EXPECT_TRUE(fs::exists(path));

  fs::remove_all(path + ".DELETED");
  messages_.QueueAnswer(MsgAnswer::Yes);
  page.OnLoeschen();
  // Just one more text, the third question: a deletion that succeeds is not reported.
  EXPECT_EQ(messages_.Texts().size(), 4u);
  EXPECT_EQ(list->topLevelItemCount(), 0);
  EXPECT_TRUE(app_.zeugnisse.empty());
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(fs::exists(path + ".DELETED"));
  // What remains is the heading line, so the index was rewritten without the report and no longer
  // names the moved file.
  EXPECT_EQ(ReadBytes(ordner_.ZeugnisIndex()), "#zeugnisse\r\n");
}

// The reports are loaded as 2, 1, 3, an order that is neither ascending nor descending, so the
// display order "312" cannot be mistaken for either sorted one.
TEST_F(ZeugnisUiTest, TheListShowsTheLatestFirstSortsByColumnAndCtrlXShowsTheFile) {
  Open();
  for (const char* nr : {"2/1-#/24", "1/1-#/24", "3/1-#/24"}) {
    Zeugnis(nr);
    // Gives each report a path that can be told from its number, "#2.zeugn" for "2/1-#/24", so
    // that the viewer's path shows which row it was opened for.
    app_.zeugnisse.back()->path = ordner_.ZeugnisFolder() + "/#" + nr[0] + ".zeugn";
  }
  CPP_2 page(app_, nullptr);
  auto* list = page.List();
  // Reads the first digit of the number column from top to bottom, which sums up the row order in
  // one short text.
  auto numbers = [&] {
    QString text;
    for (int i = 0; i < list->topLevelItemCount(); ++i) text += list->topLevelItem(i)->text(1).left(1);
    return text;
  };
  EXPECT_EQ(numbers(), "312") << "reverse order of loading";
  // The first click on a column sorts it ascending, the second one turns the order round.
  list->OnColumnClick(1);
  EXPECT_EQ(numbers(), "123");
  list->OnColumnClick(1);
  EXPECT_EQ(numbers(), "321");

  page.show();
  // After the second click the order is 3, 2, 1, so row 2 is report 1 and the viewer has to name
  // "#1.zeugn".
  list->setCurrentItem(list->topLevelItem(2));
  bool seen = false;
  WhenOpen<CXDlg>([&](CXDlg* viewer) { EXPECT_EQ(viewer->path, ordner_.ZeugnisFolder() + "/#1.zeugn"); }, &seen);
  QTest::keyClick(list, Qt::Key_X, Qt::ControlModifier);
  QTest::qWait(50);
  EXPECT_TRUE(seen);
}

TEST_F(ZeugnisUiTest, TheReportDialogShowsOneColouredRowPerSpecificationAndEscSavesLikeSchliessen) {
  Open();
  // One report with the three kinds of row: 0001 prints as TL without an entry of its own, 0002 is
  // set to 2 and prints as BE, 0003 is set to 0 and prints nothing.
  ZEUGN_ITEM& zeugnis = Zeugnis("4711/12-#/24",
                                "V_0002_ZEUGNISODERBEFUND=2\nV_0003_ZEUGNISODERBEFUND=0\n"
                                "VORSCHRIFTENKUERZEL=[0001=TL][0002=BE]");
  CPP_2 page(app_, nullptr);
  page.List()->setCurrentItem(page.List()->topLevelItem(0));
  bool seen = false;
  WhenOpen<CZeugnisDlg>(
      [&](CZeugnisDlg* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Prüfbericht- / Befund-Nr.: 4711/12-#/24"));
        auto* list = dialog->Liste();
        EXPECT_EQ(list->topLevelItemCount(), static_cast<int>(ordner_.Katalog().size()));
        EXPECT_EQ(list->topLevelItem(0)->text(0), "4711/12-TL/24");
        EXPECT_EQ(list->topLevelItem(1)->text(0), "4711/12-BE/24");
        EXPECT_EQ(list->topLevelItem(2)->text(kSpalteZbu), "0");
        EXPECT_TRUE(list->isColumnHidden(kSpalteId));
        // Esc instead of "Schließen".
        QTest::keyClick(dialog, Qt::Key_Escape);
        // Esc normally rejects a QDialog. Here it has to end as Accepted, or the page would take
        // it for a cancel and not save.
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
      },
      &seen);
  page.OnBearbeiten();
  ASSERT_TRUE(seen);
  // One entry per specification of the catalogue, each followed by a blank, the last one too. A
  // catalogue of four would give "TL BE - - ".
  std::string expected = "TL BE ";
  for (size_t i = 2; i < ordner_.Katalog().size(); ++i) expected += "- ";
  EXPECT_EQ(zeugnis.GetValue("TMP_VORSCHRIFTEN"), expected);
  EXPECT_NE(ReadBytes(zeugnis.path).find("TMP_VORSCHRIFTEN=" + expected + "\r\n"), std::string::npos)
      << "the page saved the report";
  // The row has to show the new summary at once, without the page being built again.
  EXPECT_EQ(page.List()->topLevelItem(0)->text(5), QString::fromStdString(expected));
}

TEST_F(ZeugnisUiTest, AReportThatCannotBeSavedAfterTheDialogIsTold) {
  Open();
  ZEUGN_ITEM& zeugnis = Zeugnis();
  // Changed after loading: the dialog works on the report in memory as usual, and the save
  // afterwards fails because the folder "fehlt" does not exist.
  zeugnis.path = ordner_.data + "/fehlt/#1.zeugn";
  CPP_2 page(app_, nullptr);
  page.List()->setCurrentItem(page.List()->topLevelItem(0));
  bool seen = false;
  WhenOpen<CZeugnisDlg>([](CZeugnisDlg*) {}, &seen);
  page.OnBearbeiten();
  ASSERT_TRUE(seen);
  ASSERT_EQ(messages_.Texts().size(), 1u);
  EXPECT_NE(messages_.Texts()[0].find("konnte nicht gespeichert werden"), std::string::npos);
}

TEST_F(ZeugnisUiTest, ErstellenWritesThePdfIntoTheDataFolderAndOpensIt) {
  Open();
  // In place before the first click, because creating a PDF also opens it.
  DesktopStandIn desktop;
  ZEUGN_ITEM& zeugnis = Zeugnis();
  CZeugnisDlg dialog(app_, zeugnis);
  dialog.show();
  ClickCell(dialog, 0, kSpalteErstellen);
  ASSERT_TRUE(fs::exists(Pdf())) << (messages_.Empty() ? "" : messages_.Texts()[0]);
  EXPECT_TRUE(messages_.Empty());
  const QString text = PdfText(Pdf());
  EXPECT_TRUE(text.contains("4711/12-TL/24"));
  EXPECT_TRUE(text.contains(QString::fromUtf8("Grube Süd")));
  // The record holds the path and a line "--" for each call. The opener runs as a process of its
  // own, so the test waits for the record instead of reading it straight after the click.
  EXPECT_EQ(desktop.WaitForCalls(), Pdf() + "\n--\n");
  // The command line of the run is left in the data folder. It names the report file, the
  // specification and the PDF by its bare name, each in single quotes.
  const std::string sh = ReadBytes(ordner_.data + "/makepdf.sh");
  EXPECT_NE(sh.find("'" + zeugnis.path + "' '0001' '" + kPdf + "'"), std::string::npos) << sh;

  // "Ansehen" opens it again; a U row has no PDF cells.
  ClickCell(dialog, 0, kSpalteOeffnen);
  EXPECT_EQ(desktop.WaitForCalls(2), Pdf() + "\n--\n" + Pdf() + "\n--\n");
  ClickCell(dialog, 2, kSpalteErstellen);
  // Nothing may be added, which cannot be waited for; the pause gives a wrong call time to show
  // up. The record still holds the two calls from before.
  EXPECT_EQ(desktop.RecordedAfterPause(), Pdf() + "\n--\n" + Pdf() + "\n--\n");
  EXPECT_TRUE(messages_.Empty());
}

// The client register the report's address comes from is far too large:
// the generator makes no PDF, and veri tells what it said, with the file.
TEST_F(ZeugnisUiTest, WhyTheGeneratorMadeNoPdfIsToldWithTheFileItCouldNotRead) {
  Open();
  DesktopStandIn desktop;
  CZeugnisDlg dialog(app_, Zeugnis("1002/12-#/24"));
  dialog.show();
  const std::string adressen = AuftraggeberadressenPfad(ordner_.data);
  // Enlarges the file to 64 GiB without writing any data. The 64 is widened first because shifted
  // by 30 bits it would overflow an int.
  fs::resize_file(adressen, std::uintmax_t{64} << 30);
  ClickCell(dialog, 0, kSpalteErstellen);
  // The file name follows from the number and the place: "1002/12-#/24" becomes "1002_12-TL_24",
  // with "_" for each slash and TL for the "#", and "Süd" is spelled "Sued".
  const std::string pdf = "1002_12-TL_24_Grube_Sued.pdf";
  EXPECT_FALSE(fs::exists(ordner_.data + "/" + pdf));
  ASSERT_EQ(messages_.Texts().size(), 1u);
  // rfind() from position 0 finds a match at the very start or none, so the message must begin
  // with this text and may go on after it.
  EXPECT_EQ(messages_.Texts()[0].rfind("Die PDF-Datei " + pdf +
                                           " konnte nicht erstellt werden bitte contaktieren sie den Hersteller\n"
                                           "\nDer Berichtsgenerator meldet:\nDie Auftraggeberadressen \"" +
                                           adressen + "\" konnten nicht gelesen werden: die Datei " +
                                           UnlesbarGrund(adressen) + ".",
                                       0),
            0u)
      << messages_.Texts()[0];
  EXPECT_EQ(desktop.RecordedAfterPause(), "") << "nothing opened";
}

// A report that names a client no register holds, or that lists a number
// whose file cannot be read: the generator makes no PDF, and veri tells
// what it said, with what to do.
TEST_F(ZeugnisUiTest, AClientOrANumberTheReportCannotPrintIsToldWithWhatToDo) {
  Open();
  DesktopStandIn desktop;
  CLaborNr record;
  ASSERT_TRUE(ordner_.FindRecord("23-002", record));
  const std::string datei = record.GetPath();
  const std::string whole = ReadBytes(datei);
  const std::string adressen = AuftraggeberadressenPfad(ordner_.data);
  // The register as it stands, client 4711 included. The first case cuts that client out, and each
  // round writes these bytes back.
  const std::string ohne4711 = ReadBytes(adressen);
  const std::string nummer =
      "Der Berichtsgenerator meldet:\nDie Labornummer 23-002 des Pr\xFC"
      "fberichts kann nicht gedruckt werden; ohne sie wurde kein PDF erstellt.\n\nBitte stellen Sie ihre Datei im "
      "Ordner der Labornummern \"" +
      ordner_.LaborNrFolder() +
      "\" aus einer Datensicherung wieder her, oder nehmen Sie sie aus dem Pr\xFC"
      "fbericht:";
  // The reason names the file as LaborNrIndexName() gives it, while the folder stands in the
  // general part above. What follows the blank differs from case to case.
  const std::string ihre = "\n\nLabornummer 23-002: Die Labornummer konnte nicht gelesen werden: ihre Datei \"" +
                           LaborNrIndexName(datei) + "\" ";
  // Each case has a name for the trace, the damage it does and the pieces its message must
  // contain. The first one cuts the register at "[4711|" and ends it with "STOPP" again, so the
  // client is gone along with whatever followed it. The second enlarges the file to 33 * 1,048,576
  // = 34,603,008 bytes, the 34,6 MB of the message.
  const struct {
    const char* what;
    std::function<void()> mach;
    std::vector<std::string> gesagt;
  } faelle[] = {
      {"the client removed from the register",
       [&] { WriteBytes(adressen, ohne4711.substr(0, ohne4711.find("[4711|")) + "STOPP\r\n"); },
       {"Der Berichtsgenerator meldet:\nDer Pr\xFC"
        "fbericht nennt den Auftraggeber Nr. 4711, doch die Auftraggeberadressen \"" +
            adressen + "\" enthalten ihn nicht (mehr); ohne seine Anschrift wurde kein PDF erstellt.",
        "Bitte legen Sie im Adressbuch den Auftraggeber mit der Nummer 4711 (wieder) an"}},
      {"its file far too large",
       [&] { fs::resize_file(datei, std::uintmax_t{33} << 20); },
       {nummer, ihre + "ist mit mehr als 34,6 MB zu gro\xDF"}},
      {"its file cut short",
       [&] { WriteBytes(datei, whole.substr(0, whole.size() / 2)); },
       {nummer, ihre + UnvollstaendigGrund() + "."}},
      {"its file removed", [&] { fs::remove(datei); }, {nummer, "\n\nLabornummer 23-002: "}},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.what);
    // Both files are restored before each case, so that the damage of one does not carry over into
    // the next; this also brings a removed file back.
    WriteBytes(adressen, ohne4711);
    WriteBytes(datei, whole);
    fall.mach();
    // The messages of earlier cases are still in the capture, so one more than before is expected
    // instead of a fixed number.
    const size_t vorher = messages_.Messages().size();
    CZeugnisDlg dialog(app_, Zeugnis());
    dialog.show();
    ClickCell(dialog, 0, kSpalteErstellen);
    EXPECT_FALSE(fs::exists(Pdf()));
    ASSERT_EQ(messages_.Messages().size(), vorher + 1);
    const std::string text = messages_.Texts().back();
    EXPECT_EQ(text.rfind("Die PDF-Datei " + kPdf + " konnte nicht erstellt werden", 0), 0u) << text;
    for (const std::string& gesagt : fall.gesagt)
      EXPECT_NE(text.find(gesagt), std::string::npos) << gesagt << "\n" << text;
  }
  EXPECT_EQ(desktop.RecordedAfterPause(), "") << "nothing opened";
}

TEST_F(ZeugnisUiTest, APdfTheDesktopCannotOpenIsToldWithItsFolder) {
  Open();
  DesktopStandIn desktop;
  qputenv("GRAVIMO_RECORD_EXIT", "3");  // xdg-open: no program for the file
  CZeugnisDlg dialog(app_, Zeugnis());
  dialog.show();
  // Put there by hand, so that "Ansehen" has a file to open and the generator takes no part in
  // this test.
  WriteBytes(Pdf(), "%PDF");
  messages_.QueueAnswer(MsgAnswer::Yes);
  ClickCell(dialog, 0, kSpalteOeffnen);
  // Told when the opener ends, and the folder's failure as well.
  ASSERT_TRUE(DesktopStandIn::WaitForMessages(messages_, 2));
  // Reset after the second failure has arrived: the opener started for the folder has to find the
  // variable as well.
  qunsetenv("GRAVIMO_RECORD_EXIT");
  ASSERT_EQ(messages_.Texts().size(), 2u);
  EXPECT_NE(messages_.Texts()[0].find("Die Datei \"" + kPdf +
                                      "\" konnte nicht ge\xF6"
                                      "ffnet werden"),
            std::string::npos)
      << messages_.Texts()[0];
  EXPECT_NE(messages_.Texts()[0].find("Ordner:\n" + ordner_.data + "/"), std::string::npos) << messages_.Texts()[0];
  // "Ja": the folder was asked for too (the stand-in fails it as well).
  EXPECT_EQ(desktop.WaitForCalls(2), Pdf() + "\n--\n" + ordner_.data + "/\n--\n");
}

// The desktop's opener may need seconds to fail: the window goes on
// meanwhile, and the failure is told when it comes.
TEST_F(ZeugnisUiTest, AnOpenerThatFailsLateIsToldAfterThePdfIsWritten) {
  Open();
  DesktopStandIn desktop;
  desktop.UseOpener("sleep 1\nexit 3");
  CZeugnisDlg dialog(app_, Zeugnis());
  dialog.show();
  // No declines the offer to open the folder, so no second opener is started.
  messages_.QueueAnswer(MsgAnswer::No);
  ClickCell(dialog, 0, kSpalteErstellen);
  ASSERT_TRUE(fs::exists(Pdf())) << (messages_.Empty() ? "" : messages_.Texts()[0]);
  // The opener is still asleep at this point. An empty capture shows that the click came back
  // without waiting for it to end.
  EXPECT_TRUE(messages_.Empty());
  // Back in the report dialog once the wait box is gone (the offscreen
  // platform has no window manager to hand it the focus): told there.
  if (!dialog.isActiveWindow()) dialog.activateWindow();
  ASSERT_TRUE(DesktopStandIn::WaitForMessages(messages_, 1));
  EXPECT_NE(messages_.Texts()[0].find("Die Datei \"" + kPdf +
                                      "\" konnte nicht ge\xF6"
                                      "ffnet werden"),
            std::string::npos)
      << messages_.Texts()[0];
}

// The desktop's opener may fail seconds after "Erstellen", while the user
// types a date into the cover sheet opened since: its question waits until
// the cover sheet is closed and comes over the report dialog then. The focus
// stays in the field meanwhile, and every key typed reaches it.
TEST_F(ZeugnisUiTest, AnOpenersLateQuestionWaitsForTheDialogOpenedSince) {
  Open();
  DesktopStandIn desktop;
  // Two files pace the opener: the script creates the first one when it runs, and the test creates
  // the second to let it fail. That way the failure falls exactly between two halves of the
  // typing, whatever the speed of the machine.
  const std::string started = desktop.Dir() / "started";
  const std::string fail = desktop.Dir() / "fail";
  // Fails once told to (at most 30 s later), as an opener that needs seconds.
  desktop.UseOpener("touch '" + started + "'\ni=0; while [ ! -e '" + fail +
                    "' ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done\nexit 3\n");
  // Message boxes as the user sees them: one takes the focus when it comes.
  struct RealMessageBoxes {
    // The member below is initialised before this body runs, so the capture's handler has already
    // been taken out and kept when the real message boxes are installed.
    RealMessageBoxes() { InstallMessageBoxNotifier(); }
    // Gives the handler back to messages_, also when an ASSERT leaves the test early.
    ~RealMessageBoxes() { SetMessageHandler(capture); }
    MessageHandler capture = SetMessageHandler({});
  } realMessageBoxes;
  // Modal, as veri runs it: a dialog open before "Erstellen" holds nothing back.
  CZeugnisDlg dialog(app_, Zeugnis("4711/12-#/24", "DB_DATUM="));
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  // The focus checks below need a window that really is active, so this is awaited before anything
  // is clicked.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, testing_support::kHangBoundMs));
  ClickCell(dialog, 0, kSpalteErstellen);
  ASSERT_TRUE(fs::exists(Pdf()));
  // The opener runs, and it is the one program watched (the desktop was
  // asked for its PDF program before).
  auto watched = [] {
    // A watch object given up with deleteLater() stays a child of the application until its delete
    // event is handled, and a nested event loop may put that off. Sending these events here keeps
    // finished programs out of the count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return qApp->findChildren<QObject*>(platform::kProgramWatchName, Qt::FindDirectChildrenOnly).size();
  };
  // The file shows that the script runs, the count that the program watches it. With both true, a
  // later count of 0 can only mean that the end of this opener was noticed.
  ASSERT_TRUE(DesktopStandIn::WaitFor([&] { return fs::exists(started) && watched() == 1; }));

  // The question, whenever it comes, answered "Nein".
  struct Question {
    QString text;
    QWidget* over = nullptr;
    bool overCoverSheet = false;
  };
  Question question;
  bool asked = false;
  // Registered before the cover sheet opens, so that a question coming too early is answered and
  // recorded instead of blocking the test.
  WhenShown<QMessageBox>(
      [&](QMessageBox* box) {
        question = {box->text(), box->parentWidget(), false};
        // Looked up while the box is open, because the cover sheet is gone by the time the results
        // are checked.
        for (QWidget* window : QApplication::topLevelWidgets())
          if (qobject_cast<CDeckblattZeugnisDlg*>(window) && window->isVisible()) question.overCoverSheet = true;
        for (QAbstractButton* button : box->buttons())
          if (button->text() == "Nein") button->click();
      },
      &asked);

  bool typed = false;
  WhenShown<CDeckblattZeugnisDlg>(
      [&](CDeckblattZeugnisDlg* deckblatt) {
        auto* datum = deckblatt->findChild<CDatumEdit*>("1037");
        EXPECT_TRUE(QTest::qWaitForWindowActive(deckblatt, testing_support::kHangBoundMs));
        // The focus is set before the watch is connected, so this change of the test's own is not
        // counted.
        datum->setFocus();
        datum->clear();
        // Where the focus goes while the user types.
        QStringList focus;
        const QMetaObject::Connection watch = QObject::connect(
            qApp, &QApplication::focusChanged,
            [&](QWidget*, QWidget* now) { focus << (now ? now->metaObject()->className() : QString("nothing")); });
        // Keys go where the focus is (lost without a window to take them).
        auto type = [](const char* keys) {
          // Sends the keys wherever the focus is and not straight to the date field. Had a message
          // box taken the focus, "2024" would go there and the date would stay at "17.05.".
          QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
          if (target) QTest::keyClicks(target, keys);
        };
        type("17.05.");
        // The opener fails now, and its end reaches the program.
        WriteBytes(fail, "");
        // From here on the program knows of the failure, so a question that still does not come is
        // being held back and not merely late.
        EXPECT_TRUE(DesktopStandIn::WaitFor([&] { return watched() == 0; }));
        QTest::qWait(300);  // time for a question to come
        type("2024");
        QObject::disconnect(watch);
        EXPECT_TRUE(focus.isEmpty()) << "the focus went to " << focus.join(", ").toStdString();
        EXPECT_EQ(datum->text().toStdString(), "17.05.2024");
        EXPECT_FALSE(asked) << "asked while the user typed in the cover sheet";
        // Set at the end of the callback, after its waits, so it tells that the whole sequence
        // ran; the flag of WhenShown is therefore not asked for.
        typed = true;
        deckblatt->reject();
      },
      nullptr);
  // Runs the cover sheet and returns once the callback has rejected it, so the checks below see
  // the state after closing.
  dialog.OnDeckblattdaten();
  ASSERT_TRUE(typed);

  // Back in the report dialog (the offscreen platform has no window manager
  // to hand it the focus): asked there now.
  if (!dialog.isActiveWindow()) dialog.activateWindow();
  // The question held back so far must now come by itself, without another click.
  ASSERT_TRUE(QTest::qWaitFor([&] { return asked; }, testing_support::kHangBoundMs));
  EXPECT_FALSE(question.overCoverSheet);
  EXPECT_EQ(question.over, &dialog);
  EXPECT_TRUE(question.text.startsWith(QString::fromStdString("Die Datei \"" + kPdf + "\" konnte nicht ge")))
      << question.text.toStdString();
}

TEST_F(ZeugnisUiTest, AnExistingPdfIsKeptWhenTheUserSaysNo) {
  Open();
  DesktopStandIn desktop;
  CZeugnisDlg dialog(app_, Zeugnis());
  dialog.show();
  WriteBytes(Pdf(), "%PDF alt");
  // Answers the question whether to overwrite. After a No neither the generator nor the opener may
  // run, hence the old content and the empty record.
  messages_.QueueAnswer(MsgAnswer::No);
  ClickCell(dialog, 0, kSpalteErstellen);
  ASSERT_EQ(messages_.Texts().size(), 1u);
  EXPECT_EQ(messages_.Texts()[0], "Die PDF-Datei " + kPdf +
                                      " existiert schon\nSoll sie \xFC"
                                      "berschrieben werden ?\n");
  EXPECT_EQ(ReadBytes(Pdf()), "%PDF alt");
  EXPECT_EQ(desktop.RecordedAfterPause(), "") << "not opened";
}

TEST_F(ZeugnisUiTest, AGeneratorThatCannotBeStartedIsToldOnceAndNothingOpens) {
  // Leaves the generator out of the installation folder, so each attempt to start it fails.
  Open(false);
  DesktopStandIn desktop;
  // With 0002 set to 1 this report asks for a second PDF besides that of 0001, and another report
  // follows. A run that went on after the first failure would repeat its message.
  Zeugnis("4711/12-#/24", "V_0002_ZEUGNISODERBEFUND=1");
  Zeugnis("4711/13-#/24");
  // Set before the page is built, which shows the button for it; the page in the test of "Neu" is
  // built without it and hides the button.
  app_.alleErzeugenFreigabe = true;
  CPP_2 page(app_, nullptr);
  EXPECT_TRUE(page.findChild<QPushButton*>("1013")->isVisibleTo(&page));
  page.OnAlleErzeugen();
  ASSERT_EQ(messages_.Texts().size(), 1u) << "one message for the whole run";
  EXPECT_EQ(messages_.Texts()[0].rfind("FEHLER: Das Programm \"", 0), 0u) << messages_.Texts()[0];

  CZeugnisDlg dialog(app_, *app_.zeugnisse[0]);
  dialog.show();
  ClickCell(dialog, 0, kSpalteErstellen);
  // The dialog is a run of its own and tells the failure again: one message from the page and one
  // from here.
  EXPECT_EQ(messages_.Texts().size(), 2u);
  EXPECT_EQ(desktop.RecordedAfterPause(), "");
}

TEST_F(ZeugnisUiTest, AlleErzeugenReplacesEveryPdfWithoutAQuestion) {
  Open();
  Zeugnis("4711/12-#/24", "V_0002_ZEUGNISODERBEFUND=2");
  WriteBytes(Pdf(), "%PDF alt");
  app_.alleErzeugenFreigabe = true;
  CPP_2 page(app_, nullptr);
  page.OnAlleErzeugen();
  EXPECT_TRUE(messages_.Empty());
  // The planted file has a blank after "%PDF" where a real PDF has a hyphen, so five characters
  // are enough to tell that it was replaced.
  EXPECT_EQ(ReadBytes(Pdf()).substr(0, 5), "%PDF-");
  EXPECT_TRUE(fs::exists(ordner_.data + "/4711_12-BE_24_Grube_Sued.pdf"));
}

TEST_F(ZeugnisUiTest, TheCoverSheetChangesNothingOnCancelAndItsCombosRememberEntries) {
  Open();
  // Stores an empty date. The cover sheet then offers today's, which must not get into the report
  // unless the user confirms it.
  ZEUGN_ITEM& zeugnis = Zeugnis("4711/12-#/24", "DB_DATUM=");
  const std::string before = ReadBytes(zeugnis.path);
  CZeugnisDlg dialog(app_, zeugnis);

  bool seen = false;
  WhenOpenCancel<CDeckblattZeugnisDlg>(
      [](CDeckblattZeugnisDlg* deckblatt) {
        EXPECT_EQ(deckblatt->findChild<CDatumEdit*>("1037")->text(), QDate::currentDate().toString("dd.MM.yyyy"));
        deckblatt->findChild<CRecentComboBox*>("1113")->SetText("jemand anders");
      },
      &seen);
  dialog.OnDeckblattdaten();
  ASSERT_TRUE(seen);
  EXPECT_EQ(zeugnis.GetValue("DB_DATUM"), "") << "no date is stored on Cancel";
  EXPECT_EQ(ReadBytes(zeugnis.path), before);

  seen = false;
  WhenOpen<CDeckblattZeugnisDlg>(
      [](CDeckblattZeugnisDlg* deckblatt) {
        // The place still comes from the report, untouched by the cancelled round before.
        EXPECT_EQ(deckblatt->findChild<CRecentComboBox*>("1111")->Text(), "Halde 3");
        deckblatt->findChild<CDatumEdit*>("1037")->setText("17.05.2024");
        deckblatt->findChild<CRecentComboBox*>("1111")->SetText("Band 2");
      },
      &seen);
  dialog.OnDeckblattdaten();
  ASSERT_TRUE(seen);
  // The field shows day, month and year, the report stores them the other way round: "17.05.2024"
  // becomes "20240517".
  EXPECT_EQ(zeugnis.GetValue("DB_DATUM"), "20240517");
  EXPECT_EQ(zeugnis.GetValue("ZEITPUNKT_GEAENDERT"), HeutigesDatumText());
  EXPECT_NE(ReadBytes(zeugnis.path).find("DB_PROBENAHMEORT=Band 2\r\n"), std::string::npos) << "saved at once";
  EXPECT_EQ(app_.comboboxTexte.Lookup(kDeckblattOrtKey), "Band 2");

  // Ctrl+E edits the remembered places.
  CDeckblattZeugnisDlg deckblatt(LoadDeckblatt(zeugnis, HeutigesDatumText()), &app_.comboboxTexte);
  deckblatt.show();
  auto* ort = deckblatt.findChild<CRecentComboBox*>("1111");
  QString title;
  // The editor opened by Ctrl+E is modal, so the timer has to be started before the key is sent.
  // Without an editor the callback leaves the title empty, and the check of the title fails.
  QTimer::singleShot(50, [&] {
    auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!editor) return;
    title = editor->windowTitle();
    editor->findChild<QPlainTextEdit*>("8001")->setPlainText("a\n b \n\nc ");
    QTest::mouseClick(editor->findChild<QPushButton*>("1"), Qt::LeftButton);
  });
  QTest::keyClick(ort->lineEdit(), Qt::Key_E, Qt::ControlModifier);
  QTest::qWait(200);
  EXPECT_EQ(title, "Auswahlliste bearbeiten");
  // The lines are joined with "|": the empty one is dropped, " b " keeps its leading blank and
  // loses the trailing one, and "c " at the end stays as typed.
  EXPECT_EQ(app_.comboboxTexte.Lookup(kDeckblattOrtKey), "a| b|c ");
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(ZeugnisUiTest, TheSettingsCellRunsTheSettingsAndSavesAConfirmedChange) {
  Open();
  ZEUGN_ITEM& zeugnis = Zeugnis();
  CZeugnisDlg dialog(app_, zeugnis);
  dialog.show();

  bool seen = false;
  // WhenShown leaves closing to the callback, which picks the radio button and confirms with OK
  // like a user.
  WhenShown<CEinstellungenZeugnisDlg>(
      [&](CEinstellungenZeugnisDlg* settings) {
        QTest::mouseClick(settings->findChild<QRadioButton*>("1033"), Qt::LeftButton);
        QTest::mouseClick(settings->findChild<QPushButton*>("1"), Qt::LeftButton);
      },
      &seen);
  // An old date in memory, so that today's date afterwards can only come from the confirmed
  // change.
  zeugnis.values["ZEITPUNKT_GEAENDERT"] = "20200101";
  ClickCell(dialog, 2, kSpalteEinstellungen);
  EXPECT_TRUE(seen);
  EXPECT_EQ(dialog.Liste()->topLevelItem(2)->text(kSpalteZbu), "1") << "the row is a Z row now";
  EXPECT_NE(ReadBytes(zeugnis.path).find("V_0003_ZEUGNISODERBEFUND=1\r\n"), std::string::npos);
  EXPECT_EQ(zeugnis.GetValue("ZEITPUNKT_GEAENDERT"), HeutigesDatumText());
  EXPECT_NE(ReadBytes(zeugnis.path).find("ZEITPUNKT_GEAENDERT=" + HeutigesDatumText() + "\r\n"), std::string::npos)
      << "dated before it was saved";
}

// Tests of RunGenerator() alone: it gets a command and a folder, so neither a plant nor a report
// is needed.
class GeneratorLaufTest : public ::testing::Test {
 protected:
  // A generator that takes its time: longer than any wait for it.
  std::string Langsam() {
    // exec puts sleep in the place of the shell, so ending the started process ends the sleep too
    // and leaves no child running.
    const std::string path = dir_ / "langsam.sh";
    WriteBytes(path, "#!/bin/sh\nexec sleep 600\n");
    fs::permissions(path, fs::perms::owner_all);
    return path;
  }
  testing_support::TempDir dir_;
  MessageCapture messages_;
};

// Brings about three ends of a run in turn: the time limit, the user's cancel and a program that
// does not start.
TEST_F(GeneratorLaufTest, TheWaitBoxShowsTheWindowsPaintAndTheTimeLimitEndsTheGenerator) {
  bool boxShown = false;
  int ticks = 0;
  QTimer tick;
  // The timer fires only while events are handled, so its ticks prove that the window is served
  // during the run. It looks for the box on each tick because the box is gone when RunGenerator()
  // returns.
  QObject::connect(&tick, &QTimer::timeout, [&] {
    ++ticks;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<CPdfWartenDlg*>(w) && w->isVisible()) boxShown = true;
  });
  tick.start(20);
  EXPECT_EQ(RunGenerator({Langsam()}, dir_.str(), nullptr, std::chrono::seconds(2)).lauf,
            GeneratorLauf::Zeitueberschreitung);
  EXPECT_TRUE(boxShown);
  // Two seconds at 20 ms allow for about 100 ticks; asking for 5 leaves room for a slow machine.
  EXPECT_GE(ticks, 5) << "the event loop kept turning";
  EXPECT_TRUE(messages_.Empty()) << "the caller tells the user";
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // Started before the call that blocks. It presses the cancel button of the wait box after 100
  // ms, long before the time limit of this run.
  QTimer::singleShot(100, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<CPdfWartenDlg*>(w); box && box->isVisible())
        QTest::mouseClick(box->findChild<QPushButton*>("2"), Qt::LeftButton);
  });
  EXPECT_EQ(RunGenerator({Langsam()}, dir_.str(), nullptr, testing_support::kHangBound).lauf,
            GeneratorLauf::Abgebrochen);

  // A failed start is told by RunGenerator() itself, unlike the time limit and the cancel, which
  // left the capture empty. Hence exactly one message at the end.
  EXPECT_EQ(RunGenerator({dir_ / "fehlt"}, dir_.str(), nullptr).lauf, GeneratorLauf::NichtGestartet);
  ASSERT_EQ(messages_.Texts().size(), 1u);
  EXPECT_NE(messages_.Texts()[0].find("konnte nicht gestartet werden"), std::string::npos);
}

}  // namespace
