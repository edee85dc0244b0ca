// The views of resistance to freezing and thawing: the frost sheet and the
// result dialogs of the criteria 46 and 50 (RC and HMVA) and 41 (RC, STS).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

#include "common/combobox_texte.h"
#include "common/messages.h"
#include "common/record_string.h"
#include "common/ui/recent_combo_box.h"
#include "common/ui/small_controls.h"
#include "tests/support/hang_bound.h"
#include "tests/veri/workspace/dialog_driver.h"
#include "veri/dialogs/ergebnis_record.h"
#include "veri/procedures/berechnungsblatt_aufruf.h"
#include "veri/procedures/frost_blatt.h"
#include "veri/procedures/ui/berechnungsblatt_dialoge.h"
#include "veri/procedures/ui/frost_blatt.h"
#include "veri/procedures/ui/pcdlg_widerstandfrost.h"
#include "veri/specs/material.h"
#include "veri/specs/pruefkriterium.h"
#include "veri/specs/ui/soll_list_view.h"

namespace {

using namespace testing_support;

// Drives the frost sheet and the frost result dialogs through their widgets, found by control
// number, and checks the texts shown and the record that OK leaves. A sheet runs modally, so its
// test first registers a WhenDialogOpens callback, which types the masses and clicks "1" for OK or
// "2" for cancel. The FrostDialog fixture shows a result dialog without blocking, so those tests
// type into it directly. Its button 1020 opens the sheet, whose losses then land in the dialog's
// value rows.
bool StarteBlatt(CPCBerDlgModel& blatt) {
  return StarteBerechnungsblatt(blatt, nullptr);
}

TEST(FrostBlattView, ComputesTheLossesOfTheSamplesAndOkGivesTheRecord) {
  C_B_PCDlg_FrostBerech2Model blatt(46);
  // Each sample takes six places: three masses, the computed mass below 0,71 mm and two losses.
  // Places 6 and 7 are therefore the first two masses of sample 2, and its loss is (1000 - 900) /
  // 1000 = 10.0 %.
  std::string berechnung = ";;;;;;1000;900;;;;;";  // sample 2 from an earlier visit
  // Set when the callback has run. Without this check, a sheet that never opened would skip the
  // expectations inside the lambda unnoticed.
  bool seen = false;
  WhenDialogOpens<QDialog>(
      [](QDialog* d) {
        EXPECT_EQ(d->objectName(), "5026");
        EXPECT_EQ(d->windowTitle(), "Absplitterung durch Frost");
        EXPECT_EQ(Text(d, "1411"), "1000.0");
        EXPECT_EQ(Text(d, "1415"), "10.0");
        Type(d, "1145", "500,0");
        Type(d, "1146", "450,0");
        Type(d, "1148", "30,04");
        EXPECT_EQ(Text(d, "1148"), "30.0") << "a mass is shown to one decimal once left";
        // 500 - 450 - 30 = 20 g are left over. The losses relate to the first mass: 50 / 500 =
        // 10.0 % and 20 / 500 = 4.0 %.
        EXPECT_EQ(Text(d, "1374"), "20.0");
        EXPECT_EQ(Text(d, "1375"), "10.0");
        EXPECT_EQ(Text(d, "1376"), "4.0");
        EXPECT_EQ(Text(d, "1192"), "10.0") << "the mean of the two samples below 4,0 mm";
        // Sample 2 has no third mass and so no loss here. The mean is that of sample 1 alone, not
        // halved.
        EXPECT_EQ(Text(d, "1202"), "4.0");
        for (const char* berechnet : {"1374", "1375", "1376", "1192", "1202"})
          EXPECT_TRUE(Find<QLineEdit>(d, berechnet)->isReadOnly()) << berechnet;
        EXPECT_EQ(Find<QLabel>(d, "1208")->text(), "Einwaage\n[g]");
        // Confirmed with OK while the field still has the focus: OK counts it.
        Find<QLineEdit>(d, "1433")->setText("5");
        Find<QLineEdit>(d, "1431")->setText("100");
        Find<QLineEdit>(d, "1432")->setText("80");
        Click(d, "1");
      },
      &seen);
  ASSERT_TRUE(RunBerechnungsblatt(blatt, berechnung, StarteBlatt));
  EXPECT_TRUE(seen);
  // Sample 3 shows that OK took in the last field: 100 - 80 - 5 = 15 g, with losses of 20 / 100 =
  // 20.0 % and 15 / 100 = 15.0 %.
  EXPECT_EQ(berechnung, "500.0;450.0;30.0;20.0;10.0;4.0;1000.0;900.0;;;10.0;;100.0;80.0;5.0;15.0;20.0;15.0;");
  // (10 + 10 + 20) / 3 = 13.33, shown to one decimal.
  EXPECT_EQ(blatt.mittelUnter4, "13.3");
  EXPECT_FALSE(blatt.vollstaendig) << "sample 2 has no loss below 0,71 mm";
}

TEST(FrostBlattView, CancelLeavesTheRecord) {
  C_B_PCDlg_FrostBerech2Model blatt(41);
  std::string berechnung = "500;450;30;;;;";
  WhenDialogOpens<QDialog>([](QDialog* d) {
    Type(d, "1145", "600");
    Click(d, "2");
  });
  EXPECT_FALSE(RunBerechnungsblatt(blatt, berechnung, StarteBlatt));
  // The text must come back unchanged, down to "500" not being rewritten as "500.0".
  EXPECT_EQ(berechnung, "500;450;30;;;;");
}

// A frost dialog on a recycled material with two specifications, shown (not
// modal) and active.
class FrostDialog : public ::testing::Test {
 protected:
  // The material's expression returns as the first field of the result record, and the ids V1 and
  // V2 are the ones Anforderung refers to.
  void SetUp() override {
    material.SetValue("GESTEINSKOERNUNG_AUSDRUCK", "RC 0/32");
    vorschriften = {{"V1", "TL V1", "EN V1", "Tragschicht", ""}, {"V2", "TL V2", "EN V2", "Frostschutz", ""}};
  }

  // Builds the call by hand and shows the dialog. A second Open in the same test deletes the
  // dialog before it, so references to that one must not be used afterwards.
  template <class Dialog>
  Dialog& Open(int id, const std::string& ergebnis = "", bool nurLesen = false) {
    PruefDialogAufruf aufruf;
    aufruf.pruefkriteriumId = id;
    // The template number reappears as the dialog's objectName, 207 for STS and 172 for RC and
    // HMVA.
    aufruf.vorlage = id == 41 ? 207 : 172;
    aufruf.zeile = FormatPruefkriteriumZeile(FindPruefkriterium(id));
    aufruf.key = GetZeileKey(aufruf.zeile);
    aufruf.ergebnis = ergebnis;
    aufruf.nurLesen = nurLesen;
    aufruf.material = &material;
    aufruf.vorschriften = &vorschriften;
    aufruf.werk.comboboxTexte = &store;
    // The value after the bar is the fines content of the sieving, the fixed part of the sum: with
    // a row 3 mean of 1,0 the sum is 3.5.
    aufruf.feinanteile = "?datum?|2,5";
    auto* dialog = new Dialog(aufruf, nullptr);
    offen.reset(dialog);
    dialog->show();
    QApplication::setActiveWindow(dialog);
    // Leaving an edit is what formats and counts its value, and focus only moves dependably in an
    // active window. EXPECT is used because ASSERT cannot stand in a function that returns a
    // value.
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog, testing_support::kHangBoundMs));
    return *dialog;
  }

  void Anforderung(const std::string& vorschrift, int id, const std::string& text) {
    material.SetAnforderung(vorschrift, FindPruefkriterium(id).code, text);
  }

  QWidget* Dlg() { return offen.get(); }
  // Types into the edit and leaves it.
  void Tippe(const char* id, const char* text) { Type(Dlg(), id, text); }

  CMaterial material;
  VorschriftListe vorschriften;
  CComboboxTexte store;
  MessageCapture messages;
  // Declared last so that it is destroyed first: the dialog was given pointers to the material,
  // the specifications and the store above.
  std::unique_ptr<CBemDialog> offen;
};

TEST_F(FrostDialog, RcRowsMeansSumAndTheirListsGiveTheResult) {
  Anforderung("V1", 42, "a|1|F4|LE_2||");
  Anforderung("V2", 44, "c|1|F63|LE_0,5||");
  auto& d = Open<C_PCDlg_widerstandfrost>(46);
  EXPECT_EQ(d.objectName(), "172");
  EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Widerstand g. Frost RC FSS DIN EN 1367-1  [M.-%]"));
  for (const char* id : {"1113", "1114", "1115", "1116"}) EXPECT_TRUE(Find<CSollListView>(Dlg(), id)->isEnabled());
  EXPECT_EQ(Find<CSollListView>(Dlg(), "1113")->Liste().GetRowCount(), 1);

  // 1078 and 1081 are the first two values of row 1, 1080 and 1083 those of row 3. The means stand
  // in 1087 to 1089, the sum in 1090.
  Tippe("1078", "1");
  Tippe("1081", "2,04");
  EXPECT_EQ(Text(Dlg(), "1081"), "2.0");
  EXPECT_EQ(Text(Dlg(), "1087"), "1.5") << "the mean of the two values given";
  EXPECT_EQ(Text(Dlg(), "1090"), "") << "no row 3 yet";
  Tippe("1080", "1");
  EXPECT_EQ(Text(Dlg(), "1089"), "1.0");
  EXPECT_EQ(Text(Dlg(), "1090"), "3.5") << "2,5 of the sieving plus 1,0";
  EXPECT_TRUE(Find<QLineEdit>(Dlg(), "1090")->isReadOnly());

  Find<CRecentComboBox>(Dlg(), "1038")->SetText("0/32");
  Find<CMonatComboBox>(Dlg(), "1037")->SetText("04.2024");
  Find<CRecentComboBox>(Dlg(), "1040")->SetText("0/4");
  Find<CRecentComboBox>(Dlg(), "1422")->SetText("Wasser");
  Find<QLineEdit>(Dlg(), "1083")->setText("2");  // confirmed with OK while it has the focus
  Click(Dlg(), "1");
  const PruefErgebnis& e = d.Ergebnis();
  // The unconfirmed 2 counts: row 3 has the mean (1 + 2) / 2 = 1.5 and the sum is 2.5 + 1.5 = 4.0.
  // Row 2 is empty, so its values are "-" and its mean is blank.
  EXPECT_EQ(e.ergebnis,
            "[1][RC 0/32{{ERGAENZENDE_BEZ}}|04.2024|0/32||0/4|1.0 2.0 - - - - 1.0 2.0 -][1.5||1.5|4.0][]"
            "[{{SOLL0}}|{{IST0}}|{{ERFUELLT0}}|{{SOLL1}}|{{IST1}}|{{ERFUELLT1}}|{{SOLL2}}|{{IST2}}|{{ERFUELLT2}}|"
            "{{SOLL3}}|{{IST3}}|{{ERFUELLT3}}][Wasser]");
  // Lists "1", "9", "2" (1.5 above 0,5) and "9" give "2".
  EXPECT_EQ(e.erfuelltStatus, "2");
  ASSERT_EQ(e.berechnungen.size(), 2u);
  EXPECT_EQ(e.berechnungen[0].key, "PC_WIDERSTAND_FROST_RC_BERECHNUNG1");
  EXPECT_EQ(store.Lookup("PRUEFKOERNUNG_PC_WIDERSTAND_FROST_RC_2"), "0/4")
      << store.Lookup("PRUEFKOERNUNG_PC_WIDERSTAND_FROST_RC_2");
}

TEST_F(FrostDialog, HmvaHasNoRowBelow071) {
  // The record stores nine values, three per row, so the 5.0s belong to row 2.
  auto& d = Open<C_PCDlg_widerstandfrost>(50, "[1][|||||1.0 1.0 1.0 5.0 5.0 5.0 1.0 1.0 1.0][]");
  EXPECT_EQ(Find<QLabel>(Dlg(), "1619")->text(), "<=d/2");
  EXPECT_EQ(Find<QLabel>(Dlg(), "1620")->text(), "");
  EXPECT_EQ(Find<QLabel>(Dlg(), "1622")->text(), "< 4.0\n(<= d/2)");
  EXPECT_FALSE(Find<QLabel>(Dlg(), "1621")->isVisible());
  EXPECT_FALSE(Find<CSollListView>(Dlg(), "1114")->isEnabled());
  for (const char* id : {"1079", "1082", "1085"}) {
    EXPECT_FALSE(Find<QLineEdit>(Dlg(), id)->isEnabled()) << id;
    EXPECT_EQ(Text(Dlg(), id), "") << "an old record's row 2 is emptied";
  }
  EXPECT_EQ(Text(Dlg(), "1088"), "");
  Click(Dlg(), "1");
  EXPECT_EQ(GetErgebnisFeld(d.Ergebnis().ergebnis, 1, 5), "1.0 1.0 1.0 - - - 1.0 1.0 1.0");
  EXPECT_EQ(GetErgebnisGruppe(d.Ergebnis().ergebnis, 2), "1.0||1.0|3.5");
}

TEST_F(FrostDialog, TheFrostSheetFillsRowsOneAndTwo) {
  Open<C_PCDlg_widerstandfrost>(46);
  // The third value of row 1, which the sheet would fill only from a third sample.
  Tippe("1084", "7");
  bool seen = false;
  WhenDialogOpens<C_B_PCDlg_FrostBerech2>(
      [](C_B_PCDlg_FrostBerech2* blatt) {
        EXPECT_EQ(blatt->windowTitle(), "Absplitterung durch Frost");
        Type(blatt, "1145", "500");
        Type(blatt, "1146", "450");
        Type(blatt, "1148", "30");
        Click(blatt, "1");
      },
      &seen);
  Click(Dlg(), "1020");
  EXPECT_TRUE(seen);
  EXPECT_EQ(Text(Dlg(), "1078"), "10.0");
  EXPECT_EQ(Text(Dlg(), "1079"), "4.0");
  EXPECT_EQ(Text(Dlg(), "1084"), "7.0") << "a value the sheet has none for stays as typed";
  // (10.0 + 7.0) / 2: sheet values and typed values enter the mean alike.
  EXPECT_EQ(Text(Dlg(), "1087"), "8.5");
  Click(Dlg(), "1");
  EXPECT_EQ(static_cast<C_PCDlg_widerstandfrost*>(Dlg())->Ergebnis().berechnungen[1].wert,
            "500.0;450.0;30.0;20.0;10.0;4.0;;;;;;;;;;;;;");
}

TEST_F(FrostDialog, StsTwoRowsTwoListsAndTheFrostSheet) {
  Anforderung("V1", 40, "a|1|F4|LE_2||");
  Anforderung("V1", 41, "b|1|F71|LE_1||");
  auto& d =
      Open<C_PCDlg_widerstandfrostSts>(41, "[1][RC 0/32{{ERGAENZENDE_BEZ}}|04.2024|0/32|||1.0 - 2.0 1.0 1.0 1.0]");
  EXPECT_EQ(d.objectName(), "207");
  // The STS template has no third row and no list for it; the widgets are absent, not just
  // disabled.
  EXPECT_EQ(Dlg()->findChild<QWidget*>("1115"), nullptr);
  EXPECT_EQ(Dlg()->findChild<QWidget*>("1080"), nullptr);
  EXPECT_EQ(Text(Dlg(), "1087"), "1.5");
  EXPECT_EQ(Text(Dlg(), "1088"), "1.0");
  WhenDialogOpens<C_B_PCDlg_FrostBerech2>([](C_B_PCDlg_FrostBerech2* blatt) {
    Type(blatt, "1411", "500");
    Type(blatt, "1412", "460");
    Type(blatt, "1413", "30");
    Click(blatt, "1");
  });
  Click(Dlg(), "1020");
  // 40 of 500 g is 8.0 %, and the 10 g left after the 30 g are 2.0 %. As sample 2 they go into the
  // second column and replace the stored "-" and 1.0.
  EXPECT_EQ(Text(Dlg(), "1081"), "8.0");
  EXPECT_EQ(Text(Dlg(), "1082"), "2.0");
  Click(Dlg(), "1");
  EXPECT_EQ(GetErgebnisFeld(d.Ergebnis().ergebnis, 1, 5), "1.0 8.0 2.0 1.0 2.0 1.0");
  EXPECT_EQ(GetErgebnisGruppe(d.Ergebnis().ergebnis, 0), "1");
  EXPECT_EQ(d.Ergebnis().erfuelltStatus, "2") << "row 2 with 1.3 above 1";
  EXPECT_EQ(d.Ergebnis().berechnungen[0].key, "PC_WIDERST_FROST_RC_STS_71_BERECHNUNG");
}

TEST_F(FrostDialog, ReadOnlyShowsTheResultWithOkDisabled) {
  Open<C_PCDlg_widerstandfrost>(46, "[1][|||||1.0 1.0 1.0]", true);
  // The record holds values but no means, so the mean shown was computed on loading.
  EXPECT_EQ(Text(Dlg(), "1087"), "1.0");
  EXPECT_FALSE(Find<QPushButton>(Dlg(), "1")->isEnabled());
}

// Every frost dialog opens whole on a 1366 x 768 screen, also with every
// list showing three specifications.
TEST_F(FrostDialog, FitsASmallScreen) {
  // Must precede Open, so that the lists are built with the third specification.
  vorschriften.push_back({"V3", "TL V3", "EN V3", "Tragschicht", ""});
  for (int id : {40, 41, 42, 43, 44, 45, 47, 48, 49})
    for (const char* v : {"V1", "V2", "V3"}) Anforderung(v, id, "a|1|F4|LE_2||");
  for (int id : {46, 50, 41}) {
    if (id == 41)
      Open<C_PCDlg_widerstandfrostSts>(id);
    else
      Open<C_PCDlg_widerstandfrost>(id);
    const QSize size = Dlg()->sizeHint();
    EXPECT_LE(size.width(), 1366) << id;
    // The limit of 700 keeps 68 of the 768 pixels of height free.
    EXPECT_LE(size.height(), 700) << id;
  }
}

}  // namespace
