/*
 * Drives the standard result dialog with simulated keys, clicks and focus changes and checks both
 * what its widgets show and what its model records. The fixture's Open builds a call for one
 * criterion, makes the dialog from it and waits until the window is active; widgets are then found
 * by their numeric object names. Leaving a value field, or confirming, carries the typed text into
 * the model, which formats it, averages it and judges it against the specification. Calculation
 * sheets open as further dialogs, so their handler has to be armed before the click that opens
 * them. Results are read back as bracketed groups from the model or as remembered texts from the
 * shared store.
 */
#include "veri/procedures/ui/pcdlg_standard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "common/combobox_texte.h"
#include "common/messages.h"
#include "common/text_literal.h"
#include "common/ui/recent_combo_box.h"
#include "common/ui/small_controls.h"
#include "platform/qt/text_convert.h"
#include "tests/support/hang_bound.h"
#include "tests/veri/workspace/dialog_driver.h"
#include "veri/dialogs/ergebnis_record.h"
#include "veri/dialogs/ui/pcber_dlg.h"
#include "veri/procedures/berechnungsblaetter.h"
#include "veri/procedures/berechnungsblatt_aufruf.h"
#include "veri/procedures/ui/berechnungsblatt_dialoge.h"
#include "veri/specs/material.h"
#include "veri/specs/pruefkriterium.h"
#include "veri/specs/ui/soll_list_view.h"

namespace {

// The standard dialog of a criterion on a material with one specification
// that requires it, shown (not modal) and active.
class StandardDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    material.SetValue("GESTEINSKOERNUNG_AUSDRUCK", "0/2 Natursand");
    vorschriften = {{"0012", "Mörtel"_cp, "EN 13139", "", ""}};
  }

  // Stores the requirement first, then builds the call and shows the dialog. A second Open in the
  // same test destroys the dialog before it, so widget pointers and model references taken earlier
  // must not be used afterwards.
  C_PCDlg_standard& Open(int id, const std::string& ergebnis = "", bool nurLesen = false) {
    // LE_1.5 sets an upper limit of 1.5: the tests below see 1.5 judged "ja" and a mean of 1.65
    // judged "nein".
    material.SetAnforderung("0012", FindPruefkriterium(id).code, "fg|1||LE_1.5||[@@@@LE_1.5]");
    PruefDialogAufruf aufruf;
    aufruf.pruefkriteriumId = id;
    aufruf.vorlage = 145;
    aufruf.zeile = FormatPruefkriteriumZeile(FindPruefkriterium(id));
    // The key is derived from the row text, so zeile has to be filled before this line.
    aufruf.key = GetZeileKey(aufruf.zeile);
    aufruf.ergebnis = ergebnis;
    aufruf.nurLesen = nurLesen;
    aufruf.material = &material;
    aufruf.vorschriften = &vorschriften;
    // The dialog works on the fixture's own store, which lets a test put remembered texts in
    // before opening and read back what a confirmation left there.
    aufruf.werk.comboboxTexte = &store;
    dialog = std::make_unique<C_PCDlg_standard>(aufruf, nullptr);
    dialog->show();
    // Qt delivers focus changes only in an active window. Without this and the wait below, moving
    // the focus out of a value field would not end its editing, and the formatting checks would
    // fail.
    QApplication::setActiveWindow(dialog.get());
    // EXPECT rather than ASSERT, because a fatal assertion can stand only in a function that
    // returns void.
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get(), testing_support::kHangBoundMs));
    return *dialog;
  }

  // Finds a widget by object name and type. A missing id is reported with its number, but the null
  // pointer is still returned, as the function has to return something.
  template <typename W = QWidget>
  W* Item(const char* id) {
    W* w = dialog->findChild<W*>(id);
    EXPECT_NE(w, nullptr) << id;
    return w;
  }

  // The five value fields have consecutive ids: index 0 is 1053 and index 4 is 1057.
  QLineEdit* Wert(int i) { return Item<QLineEdit>(std::to_string(1053 + i).c_str()); }

  // Types into the value field and leaves it.
  void Type(int i, const char* text) {
    Wert(i)->setFocus();
    // Selecting the old text first makes the typed keys replace it instead of being added to it.
    Wert(i)->selectAll();
    QTest::keyClicks(Wert(i), text);
    // Moving the focus to the remarks field is what ends the editing; the key clicks alone leave
    // the value unformatted.
    Item<QPlainTextEdit>("8003")->setFocus();
  }

  CMaterial material;
  VorschriftListe vorschriften;
  CComboboxTexte store;
  MessageCapture messages;
  // Declared last so that it is destroyed first: the call handed the dialog pointers to material,
  // vorschriften and store, which must outlive it.
  std::unique_ptr<C_PCDlg_standard> dialog;
};

// Opens one criterion after another, since which fields are enabled or visible depends on the
// criterion. isVisible() is true only while the window itself is shown, so these checks rely on
// Open having called show().
TEST_F(StandardDialog, ShowsTheFieldsOfTheCriterion) {
  Open(5);  // four values with two decimals, a long name, a calculation sheet
  EXPECT_EQ(dialog->objectName(), "145");
  EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Rohdichte, ofentrocken DIN EN 1097-6  [Mg/m³]"));
  EXPECT_EQ(Item<QLabel>("1800")->text(), "Rohdichte, ofentrocken (rd)");
  // All five fields exist whatever the criterion; those beyond its number of values are disabled,
  // here the fifth.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Wert(i)->isEnabled(), i < 4) << i;
  EXPECT_TRUE(Item("1364")->isVisible());
  EXPECT_TRUE(Item("1013")->isVisible());
  EXPECT_FALSE(Item("1109")->isVisible());
  EXPECT_FALSE(Item("1066")->isVisible());
  EXPECT_FALSE(Item("1422")->isVisible());
  EXPECT_TRUE(Item<QLineEdit>("1043")->isReadOnly());
  EXPECT_TRUE(Item<QPushButton>("1")->isEnabled());
  EXPECT_NE(Item<CSollListView>("5024"), nullptr);
  // These ids are checked for presence only; their visibility may depend on the criterion, as it
  // does for 1114 and 2423 further down.
  for (const char* id : {"1037", "1038", "1591", "8003", "2", "1070", "1064", "1065", "1067", "1114", "2423"})
    EXPECT_NE(dialog->findChild<QWidget*>(id), nullptr) << id;

  Open(3);  // one value, the long name is the name, no sheet
  EXPECT_EQ(Item<QLabel>("1800")->text(), "");
  EXPECT_FALSE(Item("1364")->isVisible());
  EXPECT_FALSE(Wert(1)->isEnabled());
  EXPECT_FALSE(Item("1013")->isVisible());

  Open(54);
  EXPECT_TRUE(Item("1109")->isVisible());
  EXPECT_EQ(Item<QPushButton>("1109")->text(), "<");
  Open(20);
  EXPECT_TRUE(Item("1066")->isVisible());
  EXPECT_TRUE(Item("1114")->isVisible());
  Open(75);
  EXPECT_TRUE(Item("1422")->isVisible());
  EXPECT_EQ(Item<QLabel>("2423")->text(), "werkstypisch:");
}

// Follows a value from the focus change to the verdict: the field is formatted, the mean is taken
// over the filled fields, and the list is judged anew.
TEST_F(StandardDialog, LeavingAValueFormatsAveragesAndJudges) {
  Open(36);  // three values, one decimal
  // A decimal comma is accepted and shown as a point, and the tie 1.25 is rounded up to 1.3.
  Type(0, "1,25");
  EXPECT_EQ(Wert(0)->text(), "1.3");
  EXPECT_EQ(Item<QLineEdit>("1043")->text(), "1.3");
  // The mean uses the formatted values. From the typed ones it would be (1.25 + 1.6) / 2 = 1.425,
  // shown as 1.4, so the expected 1.5 tells the two apart.
  Type(1, "1,6");
  EXPECT_EQ(Item<QLineEdit>("1043")->text(), "1.5") << "(1.3 + 1.6) / 2 = 1.45";
  CSollListView* liste = Item<CSollListView>("5024");
  // One row for the one specification of the fixture; column 3 holds its verdict.
  EXPECT_EQ(liste->model()->rowCount(), 1);
  EXPECT_EQ(liste->model()->index(0, 3).data().toString(), "ja");
  // (1.3 + 2.0) / 2 = 1.65 is above the limit of 1.5, so the same row turns to "nein" without the
  // dialog being reopened.
  Type(1, "2,0");
  EXPECT_EQ(liste->model()->index(0, 3).data().toString(), "nein");
}

// Return is pressed while the value field still has the focus, so no focus change has taken the
// value in beforehand. Confirming has to do that itself, or the record would lack the last value
// typed.
TEST_F(StandardDialog, AValueConfirmedWithEnterIsInTheRecord) {
  Open(2);
  Wert(0)->setFocus();
  QTest::keyClicks(Wert(0), "1,2");
  QTest::keyClick(Wert(0), Qt::Key_Return);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  const C_PCDlg_standardModel& m = dialog->Model();
  EXPECT_EQ(GetErgebnisGruppe(m.ergebnis, 0), "1");
  // Group 1 holds the general fields, with the single values at index 3; group 2 holds the mean,
  // which equals the value when there is just one.
  EXPECT_EQ(GetErgebnisFeld(m.ergebnis, 1, 3), "1.2");
  EXPECT_EQ(GetErgebnisGruppe(m.ergebnis, 2), "1.2");
  EXPECT_EQ(m.erfuelltStatus, "1");
  // Nine bytes cover the opening marks, the specification number 0012 and the bracket that begins
  // its copy of the record.
  EXPECT_EQ(m.ergebnisAusgewertet.substr(0, 9), "<\xBF<0012\xBF[");
}

TEST_F(StandardDialog, ReadOnlyShowsTheStoredValuesWithOkDisabled) {
  // The single values share one field and are separated by a space, so "1.0 2.0" fills two inputs.
  // In the remark group a bar stands for a line break.
  Open(36, "[1][0/2 Natursand{{ERGAENZENDE_BEZ}}|05.2024|0/2|1.0 2.0][1.5][erste|zweite][]", true);
  EXPECT_FALSE(Item<QPushButton>("1")->isEnabled());
  EXPECT_EQ(Wert(0)->text(), "1.0");
  EXPECT_EQ(Wert(1)->text(), "2.0");
  EXPECT_EQ(Item<QLineEdit>("1043")->text(), "1.5");
  EXPECT_EQ(Item<CMonatComboBox>("1037")->Text(), "05.2024");
  EXPECT_EQ(Item<CRecentComboBox>("1038")->Text(), "0/2");
  EXPECT_EQ(Item<QPlainTextEdit>("8003")->toPlainText(), "erste\nzweite");
  Wert(0)->setFocus();
  // The OK button is disabled, so Return must neither close the dialog nor start an evaluation;
  // the empty evaluated text below shows that none was made.
  QTest::keyClick(Wert(0), Qt::Key_Return);
  EXPECT_TRUE(dialog->isVisible()) << "Enter does not confirm a read-only dialog";
  EXPECT_TRUE(dialog->Model().ergebnisAusgewertet.empty());
}

// Covers the limits on free text: the number of lines in the remark, and the characters that would
// break the record's structure if they were stored as typed.
TEST_F(StandardDialog, RemarksKeepEightLinesAndTheRecordItsGroups) {
  Open(2);
  auto* edit = Item<QPlainTextEdit>("8003");
  edit->setFocus();
  for (int i = 1; i <= 10; ++i) {
    QTest::keyClicks(edit, QString("Zeile %1").arg(i));
    QTest::keyClick(edit, Qt::Key_Return);
  }
  // Seven Enters make eight lines. The Enters after "Zeile 8", "Zeile 9" and "Zeile 10" add none.
  EXPECT_EQ(edit->blockCount(), 8) << "Enter does nothing at eight lines";
  // Brackets delimit groups and bars delimit fields and lines. A bar kept in the remark would come
  // back as an additional line, so the record turns it into a semicolon and the brackets into
  // parentheses.
  edit->setPlainText("Probe [nass] | feucht\nzweite");
  Item<CRecentComboBox>("1038")->SetText("0/2 [gew.]");
  Type(0, "1,0");
  QTest::mouseClick(Item<QPushButton>("1"), Qt::LeftButton);
  // A reference into the dialog's model, valid here because no further Open follows in this test.
  const std::string& ergebnis = dialog->Model().ergebnis;
  EXPECT_EQ(GetErgebnisGruppe(ergebnis, 3), "Probe (nass) ; feucht|zweite");
  EXPECT_EQ(GetErgebnisFeld(ergebnis, 1, 2), "0/2 (gew.)");
  EXPECT_EQ(GetErgebnisGruppe(ergebnis, 2), "1.0");
  // Grading and remark are remembered for the next time.
  EXPECT_EQ(store.Lookup("PRUEFKOERNUNG_PC_METHYLEN_BLAU"), "0/2  gew. ");
  // In the store the line break becomes a semicolon, since a bar separates whole remembered
  // entries there, as the next test shows.
  EXPECT_EQ(store.Lookup("LASTBEM_PC_METHYLEN_BLAU"), "Probe (nass) ; feucht;zweite");
}

TEST_F(StandardDialog, ARememberedRemarkReplacesTheLines) {
  // Two entries, the first with two lines. They are stored before Open so that the dialog finds
  // them when it is built.
  store.SetAt("LASTBEM_PC_METHYLEN_BLAU", "erste;zweite|andere");
  Open(2);
  auto* combo = Item<CRecentComboBox>("1591");
  ASSERT_GE(combo->count(), 2);
  combo->setCurrentIndex(0);
  // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the signal
  // the dialog reacts to is sent by hand.
  emit combo->activated(0);
  EXPECT_EQ(Item<QPlainTextEdit>("8003")->toPlainText(), "erste\nzweite");
}

// Opens the form of the particle shape sheet and of each row in the sheet table, so a row added
// without a form fails here. The first id of a row is enough to build its model, which means a row
// must not have an empty id list.
TEST_F(StandardDialog, EverySheetOfTheTableHasItsForm) {
  std::vector<const Berechnungsblatt*> zeilen = {&KornformBerechnungsblatt()};
  for (const Berechnungsblatt& zeile : GetBerechnungsblaetter()) zeilen.push_back(&zeile);
  for (const Berechnungsblatt* zeile : zeilen) {
    std::unique_ptr<CPCBerDlgModel> blatt = MakeBerechnungsblattModel(*zeile, zeile->ids.front());
    ASSERT_NE(blatt, nullptr) << zeile->klasse;
    bool seen = false;
    // Has to be armed before the start below, which returns only after the sheet has closed. The
    // handler just looks, so the sheet ends as cancelled and the start yields false.
    testing_support::WhenDialogOpens<CPCBerDlg>(
        [zeile](CPCBerDlg* sheet) { EXPECT_EQ(sheet->objectName(), QString::number(zeile->vorlage)); }, &seen);
    EXPECT_FALSE(StarteBerechnungsblatt(*blatt, nullptr)) << "cancelled";
    // A cancelled sheet and one that never appeared could both give false; the flag proves that it
    // was open.
    EXPECT_TRUE(seen) << zeile->klasse;
  }
  EXPECT_TRUE(messages.Empty());

  // A sheet without a form would be told, and the values typed directly.
  TellBerechnungsblattMissing(2);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Texts()[0],
            "Das Berechnungsblatt für \"Methylenblau-Wert\" ist in dieser Version noch nicht verfügbar.\n\n"
            "Bitte geben Sie die Einzelwerte direkt ein."_cp);
}

// Acts on the sheet that the next click opens; a sheet left open is
// cancelled.
void OnSheet(const std::function<void(CPCBerDlg*)>& act) {
  testing_support::WhenDialogOpens<CPCBerDlg>(act);
}

// Checks the path from the button of the dialog to the right form, using a fresh dialog for each
// criterion. The flag starts as false in every round, so a click that opens nothing is reported
// with its id.
TEST_F(StandardDialog, EveryMechanicalTestOpensItsSheet) {
  const std::pair<int, const char*> faelle[] = {{2, "189"},  {15, "189"},  {20, "183"}, {25, "189"},
                                                {28, "190"}, {31, "5031"}, {36, "208"}, {37, "208"},
                                                {39, "208"}, {73, "189"},  {93, "189"}};
  for (const auto& [id, vorlage] : faelle) {
    Open(id);
    bool seen = false;
    testing_support::WhenDialogOpens<CPCBerDlg>(
        [vorlage](CPCBerDlg* sheet) { EXPECT_EQ(sheet->objectName(), vorlage); }, &seen);
    QTest::mouseClick(Item<QPushButton>("1013"), Qt::LeftButton);
    EXPECT_TRUE(seen) << id;
  }
  EXPECT_TRUE(messages.Empty());
}

// Confirms, cancels and then confirms an incomplete sheet in one dialog. The steps build on each
// other: every later sheet starts from the readings that the previous confirmation left in the
// model.
TEST_F(StandardDialog, BerechnenTakesTheSheetsValueAndKeepsItsReadings) {
  Open(15);
  OnSheet([this](CPCBerDlg* sheet) {
    EXPECT_EQ(sheet->objectName(), "189");
    EXPECT_EQ(sheet->windowTitle(), dialog->windowTitle()) << "the sheet carries the criterion's title";
    // The loss in percent is (5000 - 3800) / 5000 = 24. The value field shows it with one decimal,
    // the mean without.
    testing_support::Type(sheet, "1033", "5000");
    testing_support::Type(sheet, "1034", "3800");
    testing_support::Click(sheet, "1");
  });
  QTest::mouseClick(Item<QPushButton>("1013"), Qt::LeftButton);
  EXPECT_EQ(Wert(0)->text(), "24.0");
  EXPECT_EQ(Item<QLineEdit>("1043")->text(), "24");
  EXPECT_EQ(dialog->Model().berechnung, "[5000.0;3800.0]");

  // Cancel changes neither the values nor the readings.
  OnSheet([](CPCBerDlg* sheet) {
    EXPECT_EQ(testing_support::Text(sheet, "1035"), "24.0") << "the readings come back";
    // Taken over, this reading would give (5000 - 3000) / 5000 = 40, so an unchanged 24.0 proves
    // that cancelling discards it.
    testing_support::Type(sheet, "1034", "3000");
    testing_support::Click(sheet, "2");
  });
  QTest::mouseClick(Item<QPushButton>("1013"), Qt::LeftButton);
  EXPECT_EQ(Wert(0)->text(), "24.0");
  EXPECT_EQ(dialog->Model().berechnung, "[5000.0;3800.0]");

  // Confirmed without a result: the readings come back, the values stay.
  OnSheet([](CPCBerDlg* sheet) {
    // With the second reading gone there is nothing to calculate. The readings are still replaced,
    // leaving an empty second place, while the earlier value stays in the field.
    testing_support::Type(sheet, "1034", "");
    testing_support::Click(sheet, "1");
  });
  QTest::mouseClick(Item<QPushButton>("1013"), Qt::LeftButton);
  EXPECT_EQ(Wert(0)->text(), "24.0");
  EXPECT_EQ(dialog->Model().berechnung, "[5000.0;]");
  EXPECT_TRUE(messages.Empty());
}

TEST_F(StandardDialog, ImpactTestsTakeTheTrialsAndTheParticleShape) {
  Open(28);
  OnSheet([](CPCBerDlg* sheet) {
    EXPECT_EQ(sheet->objectName(), "190");
    // One row per trial, with ids for the total, the shape part and the remaining mass. The losses
    // are 300, 290 and 310 of 1000, giving 30, 29 and 31; the shape parts of 50, 40 and 60 give 5,
    // 4 and 6 percent, whose mean is 5.
    const char* const eingaben[][2] = {{"1147", "1000"}, {"1145", "50"}, {"1146", "700"},
                                       {"1410", "1000"}, {"1411", "40"}, {"1412", "710"},
                                       {"1430", "1000"}, {"1431", "60"}, {"1432", "690"}};
    for (const auto& [id, text] : eingaben) testing_support::Type(sheet, id, text);
    testing_support::Click(sheet, "1");
  });
  QTest::mouseClick(Item<QPushButton>("1013"), Qt::LeftButton);
  EXPECT_EQ(Wert(0)->text(), "30.0");
  EXPECT_EQ(Wert(1)->text(), "29.0");
  EXPECT_EQ(Wert(2)->text(), "31.0");
  EXPECT_EQ(Item<QLineEdit>("1043")->text(), "30.0");
  EXPECT_EQ(Item<QLineEdit>("1067")->text(), "5") << "the ballast sheet's shape share";

  OnSheet([](CPCBerDlg* sheet) {
    EXPECT_EQ(sheet->objectName(), "203");
    EXPECT_EQ(sheet->windowTitle(), "Kornform");
    // The share is taken of the sum: 1 / (1 + 2) = 33.3, shown as 33. Dividing by the second mass
    // alone would give 50. It replaces the 5 that came from the trials.
    testing_support::Type(sheet, "1239", "1");
    testing_support::Type(sheet, "1241", "2");
    testing_support::Click(sheet, "1");
  });
  QTest::mouseClick(Item<QPushButton>("1114"), Qt::LeftButton);
  EXPECT_EQ(Item<QLineEdit>("1067")->text(), "33");
  EXPECT_EQ(dialog->Model().kornformBerechnung, "[1.0;2.0]");
  QTest::mouseClick(Item<QPushButton>("1"), Qt::LeftButton);
  // The shape share is the second field of group 5; the first is empty for this criterion.
  EXPECT_EQ(GetErgebnisGruppe(dialog->Model().ergebnis, 5), "|33");
}

// Switching the button formats the mean again without the value being retyped: 0.05 becomes 0.050.
// The choice also reaches the record, where group 5 then reads _NULL_.
TEST_F(StandardDialog, TheLessThanButtonSwitchesTheMode) {
  Open(54);
  Type(0, "0,05");
  EXPECT_EQ(Item<QLineEdit>("1043")->text(), "0.05");
  QTest::mouseClick(Item<QPushButton>("1109"), Qt::LeftButton);
  EXPECT_EQ(Item<QPushButton>("1109")->text(), "");
  EXPECT_EQ(Item<QLineEdit>("1043")->text(), "0.050");
  QTest::mouseClick(Item<QPushButton>("1"), Qt::LeftButton);
  EXPECT_EQ(GetErgebnisGruppe(dialog->Model().ergebnis, 5), "_NULL_");
}

}  // namespace
