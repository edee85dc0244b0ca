/*
 * Drives the settings dialog of a report and the dialogs below it through their real widgets, then
 * checks the values in memory, the report file, the shared signature file and the finished PDF.
 * Controls are found by numeric object names, which mean something only within one dialog. A
 * callback for a dialog is registered before the click that opens it, because the click does not
 * come back until that dialog is done; the flag handed over with it proves that the callback ran.
 * Changes travel from a sub-dialog into the settings and reach the report only when the settings
 * are confirmed.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "common/record_string.h"
#include "common/text_literal.h"
#include "common/ui/recent_combo_box.h"
#include "platform/qt/text_convert.h"
#include "tests/common/desktop_stand_in.h"
#include "tests/support/when_open.h"
#include "tests/veri/reports/zeugnis_ui_fixture.h"
#include "veri/reports/ui/einstellungen_zeugnis_dlg.h"
#include "veri/reports/ui/unterschriftentexte_dlg.h"
#include "veri/reports/ui/zeugnis_allg_angaben_dlg.h"
#include "veri/reports/unterschriftentexte.h"
#include "veri/reports/zeugnis_liste.h"
#include "veri/workspace/labnr_liste.h"
#include "veri/workspace/ui/labnr_auswahl_dlg.h"
#include "veri/workspace/ui/labnr_list_ctrl.h"
#include "veri/workspace/ui/verteiler_dlg.h"

namespace {

using namespace zeugnis_ui;
using testing_support::ReadBytes;
using testing_support::WhenShown;
using testing_support::WriteBytes;

// A missing control is reported with its id, and null is returned. The check has to be an EXPECT,
// since the ASSERT macros of GoogleTest return without a value and so work only in functions
// returning void.
template <typename Control>
Control* Find(QWidget* dialog, const char* id) {
  auto* control = dialog->findChild<Control*>(QString::fromLatin1(id));
  EXPECT_NE(control, nullptr) << id;
  return control;
}

// Sends a real press and release to the middle of the button. When the button opens a dialog, the
// hook for that dialog must already be registered.
void Click(QWidget* dialog, const char* id) {
  QTest::mouseClick(Find<QPushButton>(dialog, id), Qt::LeftButton);
}

// Reads the top-level rows from top to bottom, so comparing the result checks the order as well as
// the texts.
QStringList Rows(QTreeWidget* list, int column) {
  QStringList rows;
  for (int i = 0; i < list->topLevelItemCount(); ++i) rows << list->topLevelItem(i)->text(column);
  return rows;
}

// The index i counts the plant's lab numbers as they stand in app_.laborNummern. The helpers use
// at(), so an index beyond the test data throws instead of reading past the end.
class EinstellungenTest : public ZeugnisUiTest {
 protected:
  std::string Nummer(size_t i) const { return app_.laborNummern.at(i)->GetValue("LABORNUMMER"); }
  std::string Jahr(size_t i) const { return app_.laborNummern.at(i)->GetValue("PROBENAHME_JAHR"); }
  // Takes the path from the same function as the production code, so a file prepared here is the
  // one the dialogs read.
  std::string SignaturFile() const { return UnterschriftentextePfad(app_.dataPath); }
};

// Follows one confirmed change through every place it must reach: the row in the list, the values
// in memory, the file on disk and the remembered combo box texts.
TEST_F(EinstellungenTest, OkWithPruefberichtMakesTheRowGreenAndSavesTheSettingsWithTheDateOfTheChange) {
  Open();
  ZEUGN_ITEM& zeugnis = Zeugnis();
  CZeugnisDlg dialog(app_, zeugnis);
  dialog.show();
  bool seen = false;
  WhenShown<CEinstellungenZeugnisDlg>(
      [&](CEinstellungenZeugnisDlg* settings) {
        EXPECT_EQ(settings->windowTitle(), QString::fromUtf8("Einstellungen Prüfbericht/Befund"));
        // Specification 0003 has no abbreviation in this report, so its id without the leading
        // zeros takes that place in the number, giving 12-3. Only the start of the line is
        // compared; what follows the blanks is left open.
        EXPECT_TRUE(Find<QLineEdit>(settings, "1036")->text().startsWith("4711/12-3/24        "));
        EXPECT_TRUE(Find<QRadioButton>(settings, "1032")->isChecked());
        EXPECT_FALSE(Find<QRadioButton>(settings, "1034")->isEnabled()) << "no finding";
        EXPECT_FALSE(Find<QLineEdit>(settings, "1065")->isEnabled()) << "not a recycling plant";
        EXPECT_TRUE(Find<QCheckBox>(settings, "1145")->isChecked()) << "the plant's BOOL_NOTPGESTEIN";
        EXPECT_EQ(Find<QComboBox>(settings, "1606")->itemText(0).left(14), "Auf die ZTV-St");
        // Choosing 1033 is what makes this row a report: it ends up as V_0003_ZEUGNISODERBEFUND=1
        // below.
        QTest::mouseClick(Find<QRadioButton>(settings, "1033"), Qt::LeftButton);
        // The blanks around the date are there on purpose. The file is expected to hold the
        // trimmed 12.03.2024.
        Find<QLineEdit>(settings, "1062")->setText("  12.03.2024 ");
        Find<CRecentComboBox>(settings, "1049")->SetText("2023/2024");
        Click(settings, "1");
      },
      &seen);
  ClickCell(dialog, 2, kSpalteEinstellungen);
  ASSERT_TRUE(seen);
  EXPECT_TRUE(messages_.Empty());

  auto* list = dialog.Liste();
  EXPECT_EQ(list->topLevelItem(2)->text(kSpalteZbu), "1");
  // A selected row is painted in a different colour, so the selection has to go before the pixel
  // is compared.
  list->clearSelection();
  const QImage image = list->viewport()->grab().toImage();
  const QRect cell = list->visualRect(list->model()->index(2, kSpalteVorschrift));
  // The sample lies 3 pixels from the right edge and 2 below the top, away from the text, which
  // starts at the left.
  EXPECT_EQ(image.pixelColor(cell.right() - 3, cell.top() + 2), QColor(191, 255, 191)) << "a Z row is green";

  EXPECT_EQ(zeugnis.GetValue("V_0003_ZEUGNISODERBEFUND"), "1");
  const std::string datei = ReadBytes(zeugnis.path);
  // Each line is searched together with its line end. Without it, V_0003_ANZ_ANLAGEN=0 would also
  // be found in a line whose value merely begins with 0.
  for (const std::string& line : std::vector<std::string>{
           "V_0003_ZEUGNISODERBEFUND=1", "V_0003_ZEUGNISNUMMER=4711/12-3/24", "V_0003_DB_LAGA_DATUM=12.03.2024",
           "V_0003_DB_ZEITRAUMUEBERW=2023/2024", "V_0003_DB_BOOL_NODRTPGESTEIN=1", "V_0003_ANZ_ANLAGEN=0",
           "V_0003_DB_VERTEILER=" + app_.veriDatei.GetValue("VERTEILER"), "ZEITPUNKT_GEAENDERT=" + HeutigesDatumText()})
    EXPECT_NE(datei.find(line + "\r\n"), std::string::npos) << line;
  // Confirming also stores the typed period among the recent texts, under a key that ends in the
  // id of the specification.
  EXPECT_EQ(app_.comboboxTexte.Lookup("DECKBLATT_ZEITRAUMUEBERW_0003"), "2023/2024");
}

// The sub-dialog is confirmed while the settings are cancelled, which shows that sub-dialogs
// change only the dialog's own copy of the settings.
TEST_F(EinstellungenTest, CancelLeavesTheReportAsItWasEvenAfterConfirmedSubDialogs) {
  Open();
  ZEUGN_ITEM& zeugnis = Zeugnis();
  // Values and file bytes are both kept for comparison, since a date of change could slip into
  // either of them alone.
  const auto before = zeugnis.values;
  const std::string datei = ReadBytes(zeugnis.path);
  CZeugnisDlg dialog(app_, zeugnis);
  dialog.show();
  bool seen = false, verteiler = false;
  WhenShown<CEinstellungenZeugnisDlg>(
      [&](CEinstellungenZeugnisDlg* settings) {
        EXPECT_EQ(settings->Einstellungen().verteiler, app_.veriDatei.GetValue("VERTEILER"))
            << "never confirmed: the plant's table";
        // Callbacks given to WhenOpen only fill in fields and press no button, yet the entries are
        // taken over. Callbacks given to WhenShown have to close the dialog themselves, as the
        // outer one does with button 2.
        testing_support::WhenOpen<CVerteilerDlg>(
            [](CVerteilerDlg* tabelle) {
              EXPECT_TRUE(tabelle->findChild<QWidget*>("1046")->isVisible()) << "a report's own table";
              tabelle->findChild<QLineEdit*>("1032")->setText("Bauamt");
            },
            &verteiler);
        Click(settings, "1043");
        // The table is a record separated by bars, with name and number of copies joined by @.
        // Only the name was typed; the 1-fach comes from the dialog.
        EXPECT_EQ(GetField(settings->Einstellungen().verteiler, '|', 0), "Bauamt@1-fach");
        QTest::mouseClick(Find<QRadioButton>(settings, "1033"), Qt::LeftButton);
        Click(settings, "2");
      },
      &seen);
  ClickCell(dialog, 2, kSpalteEinstellungen);
  ASSERT_TRUE(seen);
  EXPECT_TRUE(verteiler);
  EXPECT_EQ(zeugnis.values, before) << "no V_0003_ZEUGNISNUMMER, no date";
  EXPECT_EQ(ReadBytes(zeugnis.path), datei);
  EXPECT_EQ(dialog.Liste()->topLevelItem(2)->text(kSpalteZbu), "");
}

// The bracketed string in labNummern carries the choice and the order at once, so the checks
// compare the whole string.
TEST_F(EinstellungenTest, LabNumbersAreChosenAndOrdered) {
  Open();
  ZeugnisEinstellungen e;
  // Numbers 2 and 0 are given against the plant's order, so a dialog that sorted them by itself
  // would fail the next check.
  e.labNummern = "[" + Nummer(2) + "][" + Nummer(0) + "]";
  CEinstellungenZeugnisDlg settings(app_, "0001", e);
  settings.show();
  QTreeWidget* list = settings.LabNummernListe();
  EXPECT_EQ(Rows(list, 0), (QStringList{QString::fromStdString(Jahr(2) + "/" + Nummer(2)),
                                        QString::fromStdString(Jahr(0) + "/" + Nummer(0))}));
  EXPECT_EQ(list->topLevelItem(0)->text(1), platform::ToQString(app_.laborNummern[2]->GetValue("MATERIALBEZEICHNUNG")));

  // "auswählen": tick 2, untick 3.
  bool seen = false;
  WhenShown<CLabNrAuswahlDlg>(
      [&](CLabNrAuswahlDlg* auswahl) {
        CLabNrListCtrl* nummern = auswahl->List();
        // The selection list is sorted, so a fixed row number would hit the wrong entry. The lab
        // number is first looked up in the model, and its model row is then translated to the row
        // on screen.
        auto rowOf = [&](int i) { return nummern->ViewRow(nummern->Model()->RowOf(app_.laborNummern[i].get())); };
        const QRect cell = nummern->visualRect(nummern->SortModel()->index(rowOf(1), 0));
        // QRect::right() and bottom() name the last pixel inside, while the rectangle wanted here
        // ends one past it. A cell starting at 0 and 100 wide has right() 99, so 1 is added to get
        // 100.
        const RectF box = labnr_liste::CheckBoxRect(
            {double(cell.left()), double(cell.top()), double(cell.right() + 1), double(cell.bottom() + 1)});
        QTest::mouseClick(nummern->viewport(), Qt::LeftButton, {},
                          QPoint(int(box.left + box.right) / 2, int(box.top + box.bottom) / 2));
        // Space switches the tick of the current row. Number 2 was ticked from the start, so it is
        // unticked here, while number 0 is not touched.
        nummern->setCurrentIndex(nummern->SortModel()->index(rowOf(2), 1));
        QTest::keyClick(nummern, Qt::Key_Space);
        QTest::mouseClick(auswahl->findChild<QPushButton*>("1"), Qt::LeftButton);
      },
      &seen);
  Click(&settings, "1017");
  ASSERT_TRUE(seen);
  // From the starting list [2][0], number 2 is gone, 0 has stayed and the newly ticked 1 stands
  // behind it.
  EXPECT_EQ(settings.Einstellungen().labNummern, "[" + Nummer(0) + "][" + Nummer(1) + "]");
  ASSERT_EQ(list->topLevelItemCount(), 2);

  // Without a selection "rauf" does nothing; on the first row neither.
  Click(&settings, "1102");
  list->setCurrentItem(list->topLevelItem(0));
  Click(&settings, "1102");
  EXPECT_EQ(settings.Einstellungen().labNummern, "[" + Nummer(0) + "][" + Nummer(1) + "]");
  // Button 1103 moves the current number down: [0][1] becomes [1][0]. Its counterpart 1102 moves
  // it up.
  Click(&settings, "1103");
  EXPECT_EQ(settings.Einstellungen().labNummern, "[" + Nummer(1) + "][" + Nummer(0) + "]");
  EXPECT_EQ(list->currentItem(), list->topLevelItem(1)) << "the moved number stays selected";
  // The moved number is in the last row now, so a second click must neither change the order nor
  // wrap round to the top.
  Click(&settings, "1103");
  EXPECT_EQ(settings.Einstellungen().labNummern, "[" + Nummer(1) + "][" + Nummer(0) + "]") << "last row";
  EXPECT_EQ(Rows(list, 0).last(), QString::fromStdString(Jahr(0) + "/" + Nummer(0)));
}

TEST_F(EinstellungenTest, GeneralDataStartFromThePlantAndAreStoredAs21CleanedFields) {
  Open();
  // The literal is split after \xFC because a hexadecimal escape takes in every hex digit that
  // follows; the f and e of "fer" would otherwise become part of it.
  WriteBytes(SignaturFile(),
             "[Pr\xFC"
             "fer / Labor / ]\r\n[Leitung / Werk / ]\r\n");
  // An empty record means that nothing has been stored for the report yet, so the fields are
  // filled from the plant.
  CZeugnisAllgemeineAngabenDlg dialog("", app_.veriDatei, &app_.comboboxTexte, app_.dataPath);
  dialog.show();
  EXPECT_EQ(Find<CRecentComboBox>(&dialog, "1080")->Text(), app_.veriDatei.GetValue("ZERTIFIZIERUNGSSTELLEN_CODE"));
  // The widget holds Unicode while the plant's data is Windows-1252 text, so the shown text is
  // converted back before comparing.
  EXPECT_EQ(platform::ToCp1252(Find<QPlainTextEdit>(&dialog, "1035")->toPlainText()),
            app_.veriDatei.GetValue("ZERTIFIZIERUNGSSTELLE"));
  EXPECT_EQ(Find<CRecentComboBox>(&dialog, "1084")->Text(), app_.veriDatei.GetValue("WBK_BEAUFTRAGTER"));
  EXPECT_EQ(Find<CRecentComboBox>(&dialog, "1085")->Text(), app_.veriDatei.GetValue("WBK_INTERN"));
  EXPECT_EQ(Find<CRecentComboBox>(&dialog, "1086")->Text(), app_.veriDatei.GetValue("WBK_INTERN_ADRESSE"));

  // The conformity check enables the certification fields.
  EXPECT_FALSE(Find<QWidget>(&dialog, "1080")->isEnabled());
  EXPECT_FALSE(Find<QWidget>(&dialog, "1035")->isEnabled());
  EXPECT_FALSE(Find<QWidget>(&dialog, "1045")->isEnabled()) << "its label";
  Find<QCheckBox>(&dialog, "1095")->setChecked(true);
  EXPECT_TRUE(Find<QWidget>(&dialog, "1080")->isEnabled());
  EXPECT_TRUE(Find<QWidget>(&dialog, "1486")->isEnabled());
  EXPECT_TRUE(Find<QWidget>(&dialog, "1087")->isEnabled()) << "not a certification field";

  auto* links = Find<QComboBox>(&dialog, "1110");
  EXPECT_EQ(links->count(), 2);
  EXPECT_EQ(links->itemText(0), "Leitung / Werk / ") << "sorted";
  EXPECT_EQ(links->currentIndex(), -1) << "nothing chosen yet";
  // The box is sorted although the file is not, so index 1 is the "Prüfer" text, which stands
  // first in the file.
  links->setCurrentIndex(1);
  // Bars separate the fields of the record and square brackets enclose entries, so neither may
  // stay in a value. The text is stored as "ja;teils (siehe Anlage)", with a semicolon and round
  // brackets in their place.
  Find<CRecentComboBox>(&dialog, "1087")->SetText("ja|teils [siehe Anlage]");
  Find<QPlainTextEdit>(&dialog, "1094")->setPlainText(QString::fromUtf8("Erfüllt.\nOhne Befund"));
  Click(&dialog, "1");
  ASSERT_EQ(dialog.result(), QDialog::Accepted);

  const std::string record = dialog.Record();
  // The bar typed above would have produced a 22nd field if it had been stored unchanged, and
  // every later field would have moved by one.
  EXPECT_EQ(CountFields(record, '|'), 21) << record;
  EXPECT_EQ(GetField(record, '|', 0), "1");
  EXPECT_EQ(GetField(record, '|', 2), app_.veriDatei.GetValue("ZERTIFIZIERUNGSSTELLEN_CODE"));
  EXPECT_EQ(GetField(record, '|', 9), "ja;teils (siehe Anlage)");
  // A record has to stay on one line, so the line break of the multi-line box is written as
  // {{CR}}.
  EXPECT_EQ(GetField(record, '|', 16), "Erf\xFCllt.{{CR}}Ohne Befund");
  EXPECT_EQ(GetField(record, '|', 17),
            "Pr\xFC"
            "fer / Labor / ");
  EXPECT_EQ(GetField(record, '|', 18), "") << "nothing chosen on the right";
  // The list of recent texts cleans differently from the record: here the bar has become a blank,
  // not a semicolon.
  EXPECT_NE(app_.comboboxTexte.Lookup("ALLGEMEINE_ANGABEN_08").find("ja teils"), std::string::npos);
}

TEST_F(EinstellungenTest, SignatureTextsAreKeptInTheSharedFileAndChosenAgainAfterEditing) {
  Open();
  WriteBytes(SignaturFile(), "[Leitung / Werk / ]\r\n");
  // Field 17 holds the left signature text and field 18 the right one. The left one is
  // deliberately a text that the signature file does not contain.
  const std::string record = "1|||||||||||||||||Alt / Vergangen / |Leitung / Werk / ||";
  CZeugnisAllgemeineAngabenDlg dialog(record, app_.veriDatei, &app_.comboboxTexte, app_.dataPath);
  dialog.show();
  auto* links = Find<QComboBox>(&dialog, "1110");
  auto* rechts = Find<QComboBox>(&dialog, "1111");
  EXPECT_EQ(links->currentText(), "Alt / Vergangen / ") << "no longer in the file: shown at the top";
  EXPECT_EQ(links->currentIndex(), 0);
  EXPECT_EQ(rechts->currentText(), "Leitung / Werk / ");

  // "Unterschriftentexte bearbeiten": a new text with an empty third line.
  bool seen = false, edited = false;
  WhenShown<CUnterschTexteDlg>(
      [&](CUnterschTexteDlg* liste) {
        EXPECT_EQ(liste->windowTitle(), "Unterschriftentexte");
        testing_support::WhenOpen<CUnterschriftentextBearbeitenDlg>(
            [](CUnterschriftentextBearbeitenDlg* text) {
              text->findChild<QLineEdit*>("1112")->setText("Laborleitung");
              text->findChild<QLineEdit*>("1007")->setText(QString::fromUtf8("Prüfstelle"));
            },
            &edited);
        // Button 1027 adds a text. Closing the list with 2 is what writes the file, so the list
        // has to be closed before the bytes are compared.
        Click(liste, "1027");
        Click(liste, "2");
      },
      &seen);
  Click(&dialog, "1018");
  ASSERT_TRUE(seen);
  EXPECT_TRUE(edited);
  // The empty third line still gets its separator, so the entry ends in " / " before the bracket.
  // The new text stands in front of the old one.
  EXPECT_EQ(ReadBytes(SignaturFile()),
            "[Laborleitung / Pr\xFC"
            "fstelle / ]\r\n[Leitung / Werk / ]\r\n");
  EXPECT_EQ(links->currentText(), "Alt / Vergangen / ") << "the choices stay";
  // The choice is restored by its text, not by its position: "Leitung / Werk / " was the only
  // entry of the file before and now shares the box with a second one.
  EXPECT_EQ(rechts->currentText(), "Leitung / Werk / ");
  // The two entries are those of the file. The outdated text chosen on the left is not offered on
  // the right.
  EXPECT_EQ(rechts->count(), 2);
  rechts->setCurrentIndex(rechts->findText(QString::fromUtf8("Laborleitung / Prüfstelle / ")));
  Click(&dialog, "1");
  EXPECT_EQ(GetField(dialog.Record(), '|', 18),
            "Laborleitung / Pr\xFC"
            "fstelle / ");
  EXPECT_TRUE(messages_.Empty());
}

// Covers the question before deleting, the cleaning of edited lines and a signature file that
// cannot be read.
TEST_F(EinstellungenTest, TheSignatureListAsksBeforeDeletingAndNeverReplacesAnUnreadableFile) {
  Open();
  WriteBytes(SignaturFile(), "[b / 2 / ]\r\n[a / 1 / ]\r\n");
  {
    // The inner block ends this dialog before the file is replaced by a folder further down.
    CUnterschTexteDlg liste(SignaturFile());
    liste.show();
    QListWidget* texte = liste.Liste();
    ASSERT_EQ(texte->count(), 2);
    EXPECT_EQ(texte->item(0)->text(), "a / 1 / ");
    Click(&liste, "1020");
    EXPECT_TRUE(messages_.Empty()) << "nothing selected, nothing asked";

    // Row 1 is "b / 2 / ", because the list shows the texts sorted while the file has that one
    // first.
    texte->setCurrentRow(1);
    messages_.QueueAnswer(MsgAnswer::No);
    Click(&liste, "1020");
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_NE(messages_.Texts()[0].find("b / 2 / "), std::string::npos);
    EXPECT_EQ(texte->count(), 2);
    // After the No the row is still selected, so the second click asks about the same text again.
    messages_.QueueAnswer(MsgAnswer::Yes);
    Click(&liste, "1020");
    EXPECT_EQ(texte->count(), 1);

    // "Bearbeiten": "/" and "]" typed into a line do not reach the file.
    texte->setCurrentRow(0);
    bool seen = false;
    testing_support::WhenOpen<CUnterschriftentextBearbeitenDlg>(
        [](CUnterschriftentextBearbeitenDlg* text) {
          EXPECT_EQ(text->findChild<QLineEdit*>("1007")->text(), "1");
          // A slash separates the lines of a text and a closing bracket ends the entry. They are
          // turned into a blank and a round bracket, so "Abt. 3/Labor]" is saved as "Abt. 3
          // Labor)".
          text->findChild<QLineEdit*>("1019")->setText("Abt. 3/Labor]");
        },
        &seen);
    // In the list, 1019 is the button for editing; in the dialog it opens, the same id names the
    // third input line.
    Click(&liste, "1019");
    EXPECT_TRUE(seen);
    QTest::keyClick(&liste, Qt::Key_Escape);
    EXPECT_FALSE(liste.isVisible());
  }
  EXPECT_EQ(ReadBytes(SignaturFile()), "[a / 1 / Abt. 3 Labor)]\r\n") << "Esc saves like \"Schließen\"";

  // A file in the way that cannot be read is told and left alone.
  fs::remove(SignaturFile());
  // A folder of that name makes the path exist and yet unreadable, which is different from a file
  // that is simply missing.
  fs::create_directories(SignaturFile());
  CUnterschTexteDlg liste(SignaturFile());
  // Two of the three messages are the questions before deleting; the third is about the unreadable
  // file and comes while the dialog is being built.
  ASSERT_EQ(messages_.Texts().size(), 3u);
  EXPECT_NE(messages_.Texts()[2].find("nicht gelesen werden"), std::string::npos);
  liste.reject();
  EXPECT_TRUE(fs::is_directory(SignaturFile()));
  EXPECT_EQ(messages_.Texts().size(), 3u);
}

TEST_F(EinstellungenTest, AFailedWriteOfTheSignatureListIsToldAndLeavesFileAndListAsTheyWere) {
  Open();
  WriteBytes(SignaturFile(), "[a / 1 / ]\r\n");
  CUnterschTexteDlg liste(SignaturFile());
  liste.show();
  // A folder now stands where the file was: the write cannot replace it.
  fs::remove(SignaturFile());
  // The file inside the folder serves as a witness: its content shows at the end that the failed
  // write touched nothing there.
  WriteBytes(SignaturFile() + "/x", "bleibt");
  bool seen = false;
  testing_support::WhenOpen<CUnterschriftentextBearbeitenDlg>(
      [](CUnterschriftentextBearbeitenDlg* text) { text->findChild<QLineEdit*>("1112")->setText("b"); }, &seen);
  Click(&liste, "1027");
  ASSERT_TRUE(seen);
  // Adding a text changes only the list in memory. The write, and with it the error message, comes
  // with closing.
  ASSERT_TRUE(messages_.Empty());
  Click(&liste, "2");
  EXPECT_FALSE(liste.isVisible());
  ASSERT_EQ(messages_.Texts().size(), 1u);
  EXPECT_EQ(messages_.Texts()[0], UnterschriftentexteNichtGespeichertText(SignaturFile()));
  EXPECT_EQ(messages_.Messages()[0].icon, MsgIcon::Error);
  EXPECT_TRUE(fs::is_directory(SignaturFile()));
  EXPECT_EQ(ReadBytes(SignaturFile() + "/x"), "bleibt");
  // The model still holds the new text after the failure, in front of the old one and with its two
  // empty lines kept as separators.
  EXPECT_EQ(liste.Model().texte, (std::vector<std::string>{"b /  / ", "a / 1 / "}));
}

TEST_F(EinstellungenTest, ThePdfShowsTheChosenLabNumbersInTheirOrderAndTheSignatureTexts) {
  Open();
  DesktopStandIn desktop;
  WriteBytes(SignaturFile(),
             "[Dr. A. Muster / Laborleitung / ]\r\n[B. Beispiel / Pr\xFC"
             "fer / Werkslabor]\r\n");
  ZEUGN_ITEM& zeugnis = Zeugnis("4711/12-#/24", "V_0001_ALLG_ANGABEN=");
  CZeugnisDlg dialog(app_, zeugnis);
  dialog.show();
  bool seen = false, allgemein = false;
  WhenShown<CEinstellungenZeugnisDlg>(
      [&](CEinstellungenZeugnisDlg* settings) {
        QTreeWidget* list = settings->LabNummernListe();
        ASSERT_EQ(list->topLevelItemCount(), 2);
        list->setCurrentItem(list->topLevelItem(1));
        Click(settings, "1102");  // 23-006 before 23-002
        WhenShown<CZeugnisAllgemeineAngabenDlg>(
            [](CZeugnisAllgemeineAngabenDlg* angaben) {
              // Sorted: "B. Beispiel ..." before "Dr. A. Muster ...".
              angaben->findChild<QComboBox*>("1110")->setCurrentIndex(1);
              // The texts are chosen against their sorted order, left the second and right the
              // first, so a PDF that ignored the sides and printed them sorted would be noticed.
              angaben->findChild<QComboBox*>("1111")->setCurrentIndex(0);
              QTest::mouseClick(angaben->findChild<QPushButton*>("1"), Qt::LeftButton);
            },
            &allgemein);
        Click(settings, "1019");
        Click(settings, "1");
      },
      &seen);
  ClickCell(dialog, 0, kSpalteEinstellungen);
  ASSERT_TRUE(seen);
  ASSERT_TRUE(allgemein);
  EXPECT_EQ(zeugnis.GetValue("V_0001_LABNUMMERN"), "[23-006][23-002]");

  ClickCell(dialog, 0, kSpalteErstellen);
  ASSERT_TRUE(fs::exists(Pdf())) << (messages_.Empty() ? "" : messages_.Texts()[0]);
  const QString text = PdfText(Pdf());
  const qsizetype n6 = text.indexOf("Labornummer 23-006");
  const qsizetype n2 = text.indexOf("Labornummer 23-002");
  // indexOf gives -1 for a missing text. With the first position at least 0 and smaller than the
  // second, both numbers must be in the PDF.
  EXPECT_GE(n6, 0);
  EXPECT_LT(n6, n2);
  for (const char* zeile : {"B. Beispiel", "Prüfer", "Werkslabor", "Dr. A. Muster", "Laborleitung"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(zeile))) << zeile;
  // The loop above has already shown that both names are there, so a -1 for the left one cannot
  // make this comparison pass.
  EXPECT_LT(text.indexOf("Dr. A. Muster"), text.indexOf("B. Beispiel")) << "left before right";
}

}  // namespace

namespace {

// A report lists a number the plant does not have (any more): "Erstellen"
// makes no PDF and says so with what to do; done as it says ("Einstellungen",
// "auswählen", OK), the number drops out and the next "Erstellen" prints.
TEST_F(EinstellungenTest, ANumberTheReportCannotPrintIsToldAndTakenOutAsTheMessageSays) {
  Open();
  DesktopStandIn desktop;
  // The unknown number stands between two known ones, which shows later that only it is taken out
  // and that its neighbours keep their order.
  ZEUGN_ITEM& zeugnis = Zeugnis("4711/12-#/24", "V_0001_LABNUMMERN=[23-002][99-999][23-006]");
  CZeugnisDlg dialog(app_, zeugnis);
  dialog.show();
  ClickCell(dialog, 0, kSpalteErstellen);
  EXPECT_FALSE(fs::exists(Pdf()));
  ASSERT_EQ(messages_.Texts().size(), 1u);
  const std::string text = messages_.Texts()[0];
  for (const std::string& gesagt :
       {std::string("Der Berichtsgenerator meldet:\nDie Labornummer 99-999 des Pr\xFC"
                    "fberichts kann nicht gedruckt werden; ohne sie wurde kein PDF erstellt."),
        std::string("bei der Vorschrift \"Einstellungen\", dort bei den Labornummern \"ausw\xE4hlen\" und \"OK\""),
        std::string("\n\nLabornummer 99-999: Die Labornummer ist im Werk nicht (mehr) vorhanden.")})
    EXPECT_NE(text.find(gesagt), std::string::npos) << gesagt << "\n" << text;

  bool seen = false, ausgewaehlt = false;
  WhenShown<CEinstellungenZeugnisDlg>(
      [&](CEinstellungenZeugnisDlg* settings) {
        // Nothing is ticked or unticked here. Confirming the selection is enough to drop a number
        // that the plant does not have.
        WhenShown<CLabNrAuswahlDlg>(
            [](CLabNrAuswahlDlg* auswahl) { QTest::mouseClick(auswahl->findChild<QPushButton*>("1"), Qt::LeftButton); },
            &ausgewaehlt);
        Click(settings, "1017");
        Click(settings, "1");
      },
      &seen);
  ClickCell(dialog, 0, kSpalteEinstellungen);
  ASSERT_TRUE(seen);
  ASSERT_TRUE(ausgewaehlt);
  EXPECT_EQ(zeugnis.GetValue("V_0001_LABNUMMERN"), "[23-002][23-006]");
  ClickCell(dialog, 0, kSpalteErstellen);
  EXPECT_TRUE(fs::exists(Pdf()));
  // The one message is still that of the first attempt, so the second one printed without any
  // complaint.
  EXPECT_EQ(messages_.Texts().size(), 1u) << messages_.Texts().back();
}

}  // namespace
