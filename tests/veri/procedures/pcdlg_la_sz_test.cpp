// The heat-stress and sunburn dialog: the captions and value fields of its
// mode, the rows' sheets, and the record with the partner's verdict.
#include "veri/procedures/ui/pcdlg_la_sz.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "common/combobox_texte.h"
#include "common/messages.h"
#include "common/record_string.h"
#include "common/ui/multi_static.h"
#include "tests/support/hang_bound.h"
#include "tests/veri/workspace/dialog_driver.h"
#include "veri/dialogs/ergebnis_record.h"
#include "veri/dialogs/ui/pcber_dlg.h"
#include "veri/specs/material.h"
#include "veri/specs/pruefkriterium.h"
#include "veri/specs/ui/soll_list_view.h"

namespace {

using namespace testing_support;

class LaSzDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    material.SetValue("GESTEINSKOERNUNG_AUSDRUCK", "8/11 Splitt");
    vorschriften = {{"0001", "TL Asphalt", "EN 13043", "Asphalt", ""}};
  }

  // The call carries raw pointers to the fixture's material, specifications and combo texts, so a
  // test sets requirements before Open and can look into the store afterwards. The partner is the
  // id just below: 17 is opened with 16. A second Open in one test replaces the dialog, and widget
  // pointers found earlier then dangle.
  C_PCDlg_la_sz& Open(int id, const std::string& ergebnis = "") {
    PruefDialogAufruf aufruf;
    aufruf.pruefkriteriumId = id;
    aufruf.partnerId = id - 1;
    aufruf.vorlage = 170;
    aufruf.zeile = FormatPruefkriteriumZeile(FindPruefkriterium(id));
    aufruf.key = GetZeileKey(aufruf.zeile);
    aufruf.ergebnis = ergebnis;
    aufruf.material = &material;
    aufruf.vorschriften = &vorschriften;
    aufruf.werk.comboboxTexte = &store;
    dialog = std::make_unique<C_PCDlg_la_sz>(aufruf, nullptr);
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    // Qt gives keyboard focus to widgets of the active window, and the fields are entered and left
    // by focus, so a test must not type before this.
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get(), testing_support::kHangBoundMs));
    return *dialog;
  }

  QLineEdit* Edit(const char* id) { return Find<QLineEdit>(dialog.get(), id); }

  // Types into the value field and leaves it.
  void Wert(const char* id, const char* text) { Type(dialog.get(), id, text); }

  // Clicks the row's "Berechnen"; `act` works on the sheet it opens.
  void Berechnen(const char* id, const std::function<void(CPCBerDlg*)>& act) {
    // Without this flag a button that opens nothing would pass, as the checks inside `act` would
    // simply not run. The handler is set up before the click and must be done with `seen` when
    // this returns, since it is a local.
    bool seen = false;
    WhenDialogOpens<CPCBerDlg>(act, &seen);
    Click(dialog.get(), id);
    EXPECT_TRUE(seen) << id;
  }

  CMaterial material;
  VorschriftListe vorschriften;
  CComboboxTexte store;
  MessageCapture messages;
  // Declared last, hence destroyed first: the dialog was given pointers to the material,
  // specifications and store above.
  std::unique_ptr<C_PCDlg_la_sz> dialog;
};

TEST_F(LaSzDialog, LaModeShowsOneValuePerRowAndItsCaptions) {
  Open(19);
  EXPECT_EQ(dialog->objectName(), "170");
  EXPECT_EQ(Find<CMultiStatic>(dialog.get(), "1607")->Text(),
            "Zunahme des Los Angeles Koeffizienten nach Kochen (S<t>LA<n>)");
  EXPECT_EQ(Find<CMultiStatic>(dialog.get(), "1075")->Text(), "LA<t>1");
  EXPECT_EQ(Find<CMultiStatic>(dialog.get(), "1077")->Text(),
            "S<t>LA<n> = ((LA<t>1<n> - LA<t>0<n>) / LA<t>0<n>) * 100");
  for (const char* id : {"1053", "1070", "1072"}) EXPECT_TRUE(Edit(id)->isEnabled()) << id;
  for (const char* id : {"1054", "1055", "1071", "1058", "1073", "1059"}) EXPECT_FALSE(Edit(id)->isEnabled()) << id;
  for (const char* id : {"1364", "1365", "1366"}) EXPECT_FALSE(Find<QLabel>(dialog.get(), id)->isVisible()) << id;
  for (const char* id : {"5025", "5026"}) EXPECT_NE(Find<CSollListView>(dialog.get(), id), nullptr);
  EXPECT_LE(dialog->minimumSizeHint().width(), 1366);
  EXPECT_LE(dialog->minimumSizeHint().height(), 768 - 60) << "fits a small screen";
  Wert("1070", "24");
  Wert("1072", "18");
  // In the formula of caption 1077, 1070 is LA1 and 1072 is LA0: (24 - 18) / 18 * 100 = 33.3,
  // shown without decimals.
  EXPECT_EQ(Edit("1045")->text(), "33");

  Open(22);
  EXPECT_TRUE(Edit("1071")->isEnabled());
  EXPECT_TRUE(Find<QLabel>(dialog.get(), "1365")->isVisible());
  Wert("1070", "30");
  Wert("1071", "30");
  // (30 + 30) / 2 = 30.0; a trial left empty is not counted as zero, which would give 20.0 over
  // three.
  EXPECT_EQ(Edit("1044")->text(), "30.0") << "the mean of the values entered";
}

TEST_F(LaSzDialog, TheRowsSheetsFillTheValuesAndTheRecordCarriesThePartner) {
  // This requirement belongs to the opened criterion 17, the next one to its partner, whose
  // verdict is looked up in the record below.
  material.SetAnforderung("0001", "HITZEBEANSPRUCHUNG_LA", "m|1|V<t>LA<n>10|LE_10||");
  material.SetAnforderung("0001", "HITZEBEANSPRUCHUNG_LAU", "p|1|l 1|LE_1||");
  Open(17);
  const std::string titel = dialog->windowTitle().toStdString();
  Berechnen("1051", [&](CPCBerDlg* sheet) {
    EXPECT_EQ(sheet->objectName(), "208");
    EXPECT_EQ(sheet->windowTitle().toStdString(), titel);
    EXPECT_FALSE(Find<QLineEdit>(sheet, "1410")->isVisible()) << "one row in LA mode";
    Type(sheet, "1147", "2000");
    Type(sheet, "1145", "1990");
    Click(sheet, "1");
  });
  // (2000 - 1990) / 2000 * 100 = 0.5.
  EXPECT_EQ(Edit("1053")->text(), "0.5");
  Berechnen("1114", [](CPCBerDlg* sheet) {
    EXPECT_EQ(sheet->objectName(), "189");
    Type(sheet, "1033", "5000");
    Type(sheet, "1034", "3800");
    Click(sheet, "1");
  });
  Berechnen("1115", [](CPCBerDlg* sheet) {
    Type(sheet, "1033", "5000");
    Type(sheet, "1034", "4100");
    Click(sheet, "1");
  });
  // (5000 - 3800) / 5000 * 100 = 24, and with 4100 left over 18.
  EXPECT_EQ(Edit("1070")->text(), "24");
  EXPECT_EQ(Edit("1072")->text(), "18");
  // 24 - 18 = 6: criterion 17 takes the plain difference, while 19 relates it to the second value.
  EXPECT_EQ(Edit("1045")->text(), "6");
  // Cancel in a sheet changes nothing.
  Berechnen("1115", [](CPCBerDlg* sheet) {
    Type(sheet, "1034", "1000");
    Click(sheet, "2");
  });
  EXPECT_EQ(Edit("1072")->text(), "18");

  Click(dialog.get(), "1");
  const PruefErgebnis& e = dialog->Ergebnis();
  // Three rows of three trials come first, with "-" for a trial without a value, then the result
  // of each row.
  EXPECT_EQ(GetErgebnisFeld(e.ergebnis, 1, 3), "0.5 - - 24 - - 18 - - 0.5 24 18");
  EXPECT_EQ(GetErgebnisGruppe(e.ergebnis, 2), "6");
  const std::string item = GetEnclosedText(e.ausgewertet, "<\xBF<", ">\xBF>", 0);
  // The text "l 1" comes from the partner's requirement; its 0.5 is within the limit of 1, hence
  // "ja".
  EXPECT_EQ(GetEnclosed(item, '[', ']', 5), "l 1||ja") << item;
  EXPECT_EQ(e.erfuelltStatus, "1");
  ASSERT_EQ(e.berechnungen.size(), 3u);
  EXPECT_EQ(e.berechnungen[0].wert, "[2000.0;1990.0;]");
  // Still 4100 and not the 1000 typed into the cancelled sheet. The calculation records follow the
  // order of the rows.
  EXPECT_EQ(e.berechnungen[2].wert, "[5000.0;4100.0]");
  EXPECT_TRUE(messages.Empty());
}

TEST_F(LaSzDialog, SzModeTakesTheImpactTrials) {
  Open(22);
  Berechnen("1114", [](CPCBerDlg* sheet) {
    EXPECT_EQ(sheet->objectName(), "183");
    const char* const rueckstaende[] = {"1006", "1007", "1008", "1009", "1010", "1034"};
    const char* const werte[] = {"100", "200", "300", "200", "100", "100"};
    for (int i = 0; i < 6; ++i) Type(sheet, rueckstaende[i], werte[i]);
    Click(sheet, "1");
  });
  // The six residues add up to 1000. Taking off the first five in turn leaves 900, 700, 400, 200
  // and 100, or 90, 70, 40, 20 and 10 percent, whose mean is 46.
  EXPECT_EQ(Edit("1070")->text(), "46.00");
  EXPECT_EQ(Edit("1071")->text(), "") << "a trial without residues gives no value";
  EXPECT_EQ(Edit("1044")->text(), "46.0");
  Berechnen("1051", [](CPCBerDlg* sheet) {
    EXPECT_TRUE(Find<QLineEdit>(sheet, "1433")->isVisible()) << "three rows in SZ mode";
    Click(sheet, "1");
  });
  EXPECT_EQ(Edit("1053")->text(), "") << "no mean: nothing taken";
}

TEST_F(LaSzDialog, AValueConfirmedWithEnterIsInTheRecord) {
  Open(17, "[1][8/11 Splitt{{ERGAENZENDE_BEZ}}|05.2024|8/11|2.5 - - 24 - - 18 - - 2.5 24 18][6][alt][]");
  EXPECT_EQ(Edit("1072")->text(), "18");
  // Return goes straight to the focused field, so the value is not left first as it is with Wert.
  // Selecting all makes 20 replace the stored 18.
  Edit("1072")->setFocus();
  Edit("1072")->selectAll();
  QTest::keyClicks(Edit("1072"), "20");
  QTest::keyClick(Edit("1072"), Qt::Key_Return);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  // 24 - 20 = 4 takes the place of the stored 6.
  EXPECT_EQ(GetErgebnisGruppe(dialog->Ergebnis().ergebnis, 2), "4");
  EXPECT_EQ(store.Lookup("PRUEFKOERNUNG_PC_HITZEBEANSPRUCHUNG_LA"), "8/11");
  EXPECT_TRUE(store.Lookup("LASTBEM_PC_HITZEBEANSPRUCHUNG_LA").empty()) << "the template has no remembered remarks";
}

}  // namespace
