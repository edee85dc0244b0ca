// The views of the alkali-reactivity and petrography result dialog
// (criteria 63 and 64) and its input and evaluation sheets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "common/combobox_texte.h"
#include "common/messages.h"
#include "common/record_string.h"
#include "common/ui/small_controls.h"
#include "tests/support/hang_bound.h"
#include "tests/veri/workspace/dialog_driver.h"
#include "veri/dialogs/ergebnis_record.h"
#include "veri/procedures/alkali_auswertung_blatt.h"
#include "veri/procedures/alkali_eingabe_blatt.h"
#include "veri/procedures/berechnungsblatt_aufruf.h"
#include "veri/procedures/ui/alkali_auswertung_blatt.h"
#include "veri/procedures/ui/alkali_eingabe_blatt.h"
#include "veri/procedures/ui/berechnungsblatt_dialoge.h"
#include "veri/procedures/ui/pcdlg_alkali.h"
#include "veri/specs/material.h"
#include "veri/specs/pruefkriterium.h"

namespace {

using namespace testing_support;

// Adapts the two-argument start function to the one-argument form RunBerechnungsblatt takes. The
// bool it returns separates OK from Cancel: the tests below get true from the run after button 1
// and false after button 2.
bool StarteBlatt(CPCBerDlgModel& blatt) {
  return StarteBerechnungsblatt(blatt, nullptr);
}

// --- Evaluation sheet ----------------------------------------------------------------

bool IsOrange(QWidget* d, const char* id) {
  // Compares the Base colour of the cell's palette with one exact RGB value, so a slightly
  // different orange counts as not marked.
  return Find<QLineEdit>(d, id)->palette().color(QPalette::Base) == QColor(255, 128, 64);
}

// The cell gets the focus before the key is sent, because the shortcuts are tested as typed into
// the active cell. The paste test relies on this to show that the focused cell is not the target
// of the row.
void Taste(QWidget* d, const char* id, int key, Qt::KeyboardModifiers mods) {
  QLineEdit* edit = Find<QLineEdit>(d, id);
  edit->setFocus();
  QTest::keyClick(edit, static_cast<Qt::Key>(key), mods);
}

// The handler is registered before the run, since RunBerechnungsblatt returns only after the sheet
// is closed; the click on button 1 at the end of the handler closes it. The flag seen proves that
// the checks in the handler ran at all.
TEST(AlkaliRechView, EvaluatesWhenACellIsLeftAndMarksMissingInputsOrange) {
  CPcDlg_B_AlkaliRechModel blatt(63);
  // A key is M, one digit for the grain class and two for the row, so M201 is class 2 (4/8), row
  // 1. The text gives 80 and the cell shows 80.00, so a loaded value is brought into its display
  // form too.
  std::string auswertung = "M201:80|";  // W_PU of 4/8
  bool seen = false;
  WhenDialogOpens<CPcDlg_B_AlkaliRech>(
      [](CPcDlg_B_AlkaliRech* d) {
        EXPECT_EQ(d->objectName(), "209");
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Alkaliempfindliche Bestandteile         Prüf-Nr.: "));
        EXPECT_EQ(Text(d, "3121"), "80.00");
        EXPECT_TRUE(IsOrange(d, "3183")) << "W_PF of 4/8 is missing for the shares";
        EXPECT_FALSE(IsOrange(d, "3121"));
        EXPECT_TRUE(Find<QLineEdit>(d, "3120")->isReadOnly());
        // 4/8: W_PF 15, W_PO 5; the flint weighings.
        Type(d, "3183", "15");
        Type(d, "3227", "5");
        // The total is 80 + 15 + 5 = 100 g, so each share in percent equals its mass in grams.
        // From 99.995 on a mass is shown with one decimal, hence 100.0 and not 100.00.
        EXPECT_EQ(Text(d, "3120"), "100.0");
        EXPECT_EQ(Text(d, "3182"), "80.0");
        EXPECT_EQ(Text(d, "3184"), "15.0");
        EXPECT_EQ(Text(d, "3185"), "5.0");
        EXPECT_FALSE(IsOrange(d, "3183")) << "the mark goes once the input is there";
        Type(d, "3229", "30");
        Type(d, "3225", "18,5");
        Type(d, "3228", "29.5");
        // Volume is 30 - 18.5 = 11.50 and density 29.5 / 11.5 x 1000 = 2565. The reactive flint is
        // 15 x (8670 / 2565 - 3.33) = 0.752, shown as 0.8. It depends on the rounded density: the
        // unrounded 2565.217 would give 0.747 and so 0.7.
        EXPECT_EQ(Text(d, "3226"), "11.50");
        EXPECT_EQ(Text(d, "3128"), "2565");
        EXPECT_EQ(Text(d, "3192"), "0.8");
        // The sodium-hydroxide test: 0.5 % opal gives EI-O, with 0.8 reactive
        // flint EI-OF.
        Type(d, "3129", "100");
        Type(d, "3130", "99,5");
        // Opal is 100 - 99.5 = 0.5 g of the 100 g total. 0.5 % is still in EI-O, and 5 x 0.5 + 0.8
        // = 3.3 stays below the OF limit of 4, so both marks are in the first class.
        EXPECT_EQ(Text(d, "3187"), "0.5");
        EXPECT_EQ(Find<QLabel>(d, "3272")->text(), "X") << "EI-O of 4/8";
        EXPECT_EQ(Find<QLabel>(d, "3275")->text(), "X") << "EI-OF of 4/8";
        EXPECT_EQ(Find<QLabel>(d, "3273")->text(), "");
        Click(d, "1");
      },
      &seen);
  ASSERT_TRUE(RunBerechnungsblatt(blatt, auswertung, StarteBlatt));
  EXPECT_TRUE(seen);
  EXPECT_NE(auswertung.find("M211:2565|"), std::string::npos) << auswertung;
  // The marks are numbered from M500 with six for each grain class, O before OF. EI-O of class 2
  // is therefore 2 x 6 + 0 = 12.
  EXPECT_NE(auswertung.find("M512:X|"), std::string::npos) << auswertung;
}

TEST(AlkaliRechView, TheExchangeCellsAreOneSpreadsheetRowOnTheClipboard) {
  CPcDlg_B_AlkaliRechModel blatt(63);
  std::string auswertung;
  WhenDialogOpens<CPcDlg_B_AlkaliRech>([](CPcDlg_B_AlkaliRech* d) {
    QClipboard* clipboard = QApplication::clipboard();
    // A known text goes in first, so that the comparison below proves that the copy replaced it
    // even though the sheet is empty.
    clipboard->setText("x");
    Taste(d, "3103", Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // Each of the 43 exchange cells is followed by a tab, the last one too. That is why splitting
    // the row further down gives 44 parts, the last of them empty.
    EXPECT_EQ(clipboard->text(), QString(43, '\t')) << "an empty sheet";

    // Shift+Insert pastes the row into the exchange cells, not into the
    // cell that has the focus; nothing is evaluated yet.
    clipboard->setText(QString::fromUtf8("1\t2\t3\t250\t\xC2\xB0\t6\r\n7\t8"));
    // setText puts text into the cell without key strokes. After the paste this cell must be
    // empty, which shows that the old content does not survive and that the row did not land here.
    Find<QLineEdit>(d, "3121")->setText("typed");
    Taste(d, "3121", Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Text(d, "3100"), "1");
    EXPECT_EQ(Text(d, "3103"), "250");
    // The degree sign is still there because pasting does not evaluate; an evaluation would turn
    // text that is no number into 0.00. It also shows that a character outside ASCII survives the
    // paste.
    EXPECT_EQ(Text(d, "3104"), QString::fromUtf8("°"));
    EXPECT_EQ(Text(d, "3105"), "6");
    EXPECT_EQ(Text(d, "3106"), "") << "the row ends after six fields";
    EXPECT_EQ(Text(d, "3121"), "") << "a cell of the row without a field is emptied";

    // Ctrl+Shift+V does the same; Ctrl+Shift+C gives what the cells hold,
    // also a value just typed into the cell that has the focus.
    clipboard->setText("\t\t\t100\t99");
    // Three empty fields come first in the row, so 100 lands in exchange cell 3 and 99 in cell 4,
    // the two weighings of the sodium-hydroxide test of 1/2.
    Taste(d, "3108", Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Text(d, "3103"), "100");
    Find<QLineEdit>(d, "3108")->setText("7");
    Taste(d, "3108", Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList felder = clipboard->text().split('\t');
    ASSERT_EQ(felder.size(), 44);
    // The copied values are 100 and 7, not 100.0 and 7.00: copying takes the cell texts as they
    // stand and does not evaluate first.
    EXPECT_EQ(felder[3], "100");
    EXPECT_EQ(felder[4], "99");
    EXPECT_EQ(felder[8], "7");
    Click(d, "1");
  });
  ASSERT_TRUE(RunBerechnungsblatt(blatt, auswertung, StarteBlatt));
  EXPECT_NE(auswertung.find("M013:100.0|M014:99.00|"), std::string::npos) << "OK evaluates: " << auswertung;
}

// --- Input sheet ---------------------------------------------------------------------

TEST(AlkaliEinView, ValuesChoicesAndMarksGoIntoTheInputRecord) {
  CPcDlg_B_AlkaliEinModel blatt(63);
  blatt.titel = "Alkali-Kieselsäure-Reaktivität";
  // The record has four parts split by bars: petrography (empty here), sodium-hydroxide values,
  // ten class choices and five check marks. The choice at index 1 is 3, which is 2/4 EIII-O; the
  // check mark at index 1 is set. Entries that are absent count as empty or 0.
  std::string eingabe = "|1@2|0@3@0@0@0@0@0@0@0@0|0@1";
  WhenDialogOpens<CPcDlg_B_AlkaliEin>([](CPcDlg_B_AlkaliEin* d) {
    EXPECT_EQ(d->objectName(), "5043");
    EXPECT_EQ(Text(d, "1415"), "1.00");
    EXPECT_TRUE(Find<QRadioButton>(d, "1039")->isChecked()) << "2/4 EIII-O";
    EXPECT_TRUE(Find<QRadioButton>(d, "1032")->isChecked()) << "1/2 n/a";
    EXPECT_TRUE(Find<QCheckBox>(d, "1371")->isChecked());
    Type(d, "1451", "123,456");
    EXPECT_EQ(Text(d, "1451"), "123.5") << "a mass from 100 g on with one decimal";
    Type(d, "1460", "2565,4");
    EXPECT_EQ(Text(d, "1460"), "2565");
    // A lone dash is a valid entry and is kept as typed, where other text without a number would
    // be rounded to a zero value.
    Type(d, "1452", "-");
    EXPECT_EQ(Text(d, "1452"), "-");
    QTest::mouseClick(Find<QRadioButton>(d, "1061"), Qt::LeftButton);  // 4/8 with flint: EI-OF
    QTest::mouseClick(Find<QCheckBox>(d, "1376"), Qt::LeftButton);
    EXPECT_EQ(Find<QLabel>(d, "1612")->text().isEmpty(), false);
    Click(d, "1");
  });
  ASSERT_TRUE(RunBerechnungsblatt(blatt, eingabe, StarteBlatt));
  EXPECT_EQ(GetSubField(eingabe, 0, 0), "123.5");
  EXPECT_EQ(GetSubField(eingabe, 0, 3), "-");
  EXPECT_EQ(GetSubField(eingabe, 1, 21), "2565");
  // The first five choices are the O classes and the next five the OF classes, so 4/8 with flint
  // is index 5 + 2 = 7. The 3 at index 1 came from the loaded record and must survive the edit.
  EXPECT_EQ(GetField(eingabe, '|', 2), "0@3@0@0@0@0@0@1@0@0");
  EXPECT_EQ(GetField(eingabe, '|', 3), "0@1@0@0@1");
}

TEST(AlkaliEinView, CancelLeavesTheInputRecord) {
  CPcDlg_B_AlkaliEinModel blatt(63);
  std::string eingabe = "|1@2";
  WhenDialogOpens<CPcDlg_B_AlkaliEin>([](CPcDlg_B_AlkaliEin* d) {
    Type(d, "1415", "5");
    QTest::mouseClick(Find<QCheckBox>(d, "1370"), Qt::LeftButton);
    Click(d, "2");
  });
  EXPECT_FALSE(RunBerechnungsblatt(blatt, eingabe, StarteBlatt));
  EXPECT_EQ(eingabe, "|1@2");
}

// --- Result dialog -------------------------------------------------------------------

class AlkaliDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    material.SetValue("GESTEINSKOERNUNG_AUSDRUCK", "2/8 Kies");
    vorschriften = {{"V1", "TL V1", "EN V1", "Beton", ""}};
  }

  // Builds the call as for a real criterion and opens the dialog on it. The requirement is stored
  // under the code of the same criterion, so that the result is judged as determined only. The
  // dialog is given pointers to material, vorschriften and store, which therefore have to outlive
  // it.
  C_PCDlg_alkali& Open(int id, const std::string& ergebnis = "") {
    material.SetAnforderung("V1", FindPruefkriterium(id).code, "||NURERMITTELN|NURERMITTELN|");
    PruefDialogAufruf aufruf;
    aufruf.pruefkriteriumId = id;
    aufruf.vorlage = 177;
    aufruf.zeile = FormatPruefkriteriumZeile(FindPruefkriterium(id));
    aufruf.key = GetZeileKey(aufruf.zeile);
    aufruf.ergebnis = ergebnis;
    aufruf.material = &material;
    aufruf.vorschriften = &vorschriften;
    aufruf.werk.comboboxTexte = &store;
    aufruf.petrographie = id == 64;
    dialog = std::make_unique<C_PCDlg_alkali>(aufruf, nullptr);
    dialog->show();
    // Focus and key input need an active window, so the dialog is activated and waited for, up to
    // the hang bound, before a test uses it.
    QApplication::setActiveWindow(dialog.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get(), testing_support::kHangBoundMs));
    return *dialog;
  }

  bool Aktiv(const char* id) { return Find<QWidget>(dialog.get(), id)->isEnabled(); }

  CMaterial material;
  VorschriftListe vorschriften;
  CComboboxTexte store;
  MessageCapture messages;
  // Declared last so that it is destroyed first, while the members it was given pointers to still
  // exist.
  std::unique_ptr<C_PCDlg_alkali> dialog;
};

TEST_F(AlkaliDialog, ANewResultOpensInStandardWithTheSheetsAvailable) {
  Open(63);
  EXPECT_EQ(dialog->objectName(), "177");
  EXPECT_TRUE(Aktiv("1107"));
  EXPECT_TRUE(Aktiv("4003"));
  EXPECT_TRUE(Aktiv("4004"));
  EXPECT_FALSE(Find<QWidget>(dialog.get(), "1591")->isVisible()) << "the template keeps no remarks";

  Type(dialog.get(), "1107", " E I-O ");
  auto* anmerkungen = Find<MyEdit>(dialog.get(), "8001");
  anmerkungen->SetText("Zeile 1\r\nZeile 2");
  Find<CMonatComboBox>(dialog.get(), "1037")->SetText("05.2024");
  Click(dialog.get(), "1");
  const PruefErgebnis& e = dialog->Ergebnis();
  // Group 0 is 1 because there is an actual value, which is stored without its outer blanks. The
  // line break in the notes is stored as {{CR}}. Group 5 is mode 1, and the two sheet groups at
  // the end are empty because no sheet was opened.
  EXPECT_EQ(e.ergebnis,
            "[1][2/8 Kies{{ERGAENZENDE_BEZ}}|05.2024||Zeile 1{{CR}}Zeile 2|E I-O][][]"
            "[{{SOLL}}|{{IST}}|{{ERFUELLT}}][1][][]");
  EXPECT_EQ(e.erfuelltStatus, "0") << "determined only";
}

TEST_F(AlkaliDialog, TheSheetsSetTheModeAndKeepTheirData) {
  Open(63, "[1][|||Kies|E II-O][][][][1][][]");
  WhenDialogOpens<CPcDlg_B_AlkaliEin>([](CPcDlg_B_AlkaliEin* d) {
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Alkali-Kieselsäure-Reaktivität Alkali-Richtlinie  [-]"));
    Type(d, "1415", "200");
    Click(d, "1");
  });
  Click(dialog.get(), "4003");
  EXPECT_FALSE(Aktiv("1107"));
  EXPECT_TRUE(Aktiv("4003"));
  EXPECT_FALSE(Aktiv("4004"));

  // Confirming the input sheet has switched the evaluation button off. This click makes it
  // available again, and without it 4004 could not be pressed below.
  Click(dialog.get(), "4005");
  EXPECT_TRUE(Aktiv("4004"));
  WhenDialogOpens<CPcDlg_B_AlkaliRech>([](CPcDlg_B_AlkaliRech* d) {
    Type(d, "3103", "200");
    Type(d, "3104", "195");
    Click(d, "1");
  });
  Click(dialog.get(), "4004");
  EXPECT_FALSE(Aktiv("4003"));
  EXPECT_TRUE(Aktiv("4004"));
  EXPECT_EQ(Text(dialog.get(), "1107"), "E II-O") << "a sheet never changes the actual value";

  Click(dialog.get(), "1");
  const std::string& ergebnis = dialog->Ergebnis().ergebnis;
  EXPECT_EQ(GetErgebnisGruppe(ergebnis, 5), "3");
  EXPECT_EQ(GetSubField(GetErgebnisGruppe(ergebnis, 6), 1, 0), "200.0") << "the evaluation sheet's masses";
  EXPECT_EQ(GetSubField(GetErgebnisGruppe(ergebnis, 6), 2, 0), "3") << "2.5 % opal in 1/2: EIII-O";
  // Just the cells with content are stored: 200 - 195 = 5.00 g, and 5 / 200 = 2.5 %. Above 2 %
  // that is the third class, and a small grain class sets its O and OF marks alike, hence M502 and
  // M505.
  EXPECT_EQ(GetErgebnisGruppe(ergebnis, 7), "M013:200.0|M014:195.0|M015:5.00|M016:2.5|M502:X|M505:X|");
}

TEST_F(AlkaliDialog, PetrographyTakesOnlyTheNotes) {
  Open(64);
  for (const char* id : {"1107", "1139", "4005", "4003", "4004"})
    EXPECT_FALSE(Find<QWidget>(dialog.get(), id)->isVisible()) << id;
  Find<MyEdit>(dialog.get(), "8001")->SetText("Kalkstein, dicht");
  Click(dialog.get(), "1");
  EXPECT_EQ(GetErgebnisGruppe(dialog->Ergebnis().ergebnis, 0), "1");
  EXPECT_EQ(GetErgebnisFeld(dialog->Ergebnis().ergebnis, 1, 3), "Kalkstein, dicht");
}

// The dialog and its sheets open whole on a 1366 x 768 screen.
TEST_F(AlkaliDialog, FitsASmallScreen) {
  Open(63);
  // sizeHint does not include the window frame, so the limit of 700 leaves 68 of the 768 pixels
  // for it.
  EXPECT_LE(dialog->sizeHint().height(), 700);
  CPcDlg_B_AlkaliEinModel ein(63);
  CPcDlg_B_AlkaliRechModel rech(63);
  for (QDialog* blatt :
       std::initializer_list<QDialog*>{new CPcDlg_B_AlkaliEin(ein, nullptr), new CPcDlg_B_AlkaliRech(rech, nullptr)}) {
    blatt->show();
    EXPECT_LE(blatt->sizeHint().width(), 1366) << blatt->objectName().toStdString();
    EXPECT_LE(blatt->sizeHint().height(), 700) << blatt->objectName().toStdString();
    // The sheets are created without a parent, so nothing else deletes them. The models are
    // declared before the loop and outlive both.
    delete blatt;
  }
}

}  // namespace
