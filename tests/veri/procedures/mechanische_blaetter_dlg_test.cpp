// The views of the mechanical tests' sheets, run through the sheet starter
// of the result dialogs: every cell has its control (inputs editable, the
// computed ones read-only), what is typed is computed at once, OK gives the
// record back and Cancel leaves it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <functional>
#include <memory>

#include "common/messages.h"
#include "tests/veri/workspace/dialog_driver.h"
#include "veri/dialogs/ui/pcber_dlg.h"
#include "veri/procedures/berechnungsblatt_aufruf.h"
#include "veri/procedures/einwaage_rueckwaage_blatt.h"
#include "veri/procedures/kornform_blatt.h"
#include "veri/procedures/la_blatt.h"
#include "veri/procedures/polieren_blatt.h"
#include "veri/procedures/schlagversuch_blatt.h"
#include "veri/procedures/schotterschlag_blatt.h"
#include "veri/procedures/ui/berechnungsblatt_dialoge.h"

namespace {

using namespace testing_support;

// Runs the sheet on the record through the starter of the result dialogs;
// `act` works on the open sheet and closes it (a sheet left open is
// cancelled). True after OK.
bool Blatt(CPCBerDlgModel& blatt, std::string& berechnung, const std::function<void(CPCBerDlg*)>& act) {
  // Turned true through WhenDialogOpens once a sheet has opened; without it a sheet that never
  // came up would look like a cancelled one, and the checks inside `act` would simply be skipped.
  bool seen = false;
  WhenDialogOpens<CPCBerDlg>(act, &seen);
  const bool ok =
      RunBerechnungsblatt(blatt, berechnung, [](CPCBerDlgModel& b) { return StarteBerechnungsblatt(b, nullptr); });
  EXPECT_TRUE(seen) << "no sheet opened";
  return ok;
}

// Reads a control's text by its id as std::string, so that cells compare directly with the
// literals of the tests.
std::string Of(QWidget* d, const char* id) {
  return Text(d, id).toStdString();
}

TEST(MechanischeBlaetterView, EveryCellHasItsControlAndTheSheetFitsTheScreen) {
  struct Fall {
    const char* name;
    // A factory instead of a finished model: each sheet is built when its turn comes, and the
    // const table need not give up ownership of anything.
    std::function<std::unique_ptr<CPCBerDlgModel>()> make;
    // Object name the opened dialog must carry, compared as a decimal string.
    int vorlage;
  };
  const Fall faelle[] = {
      {"Schlagversuch", [] { return std::make_unique<CSchlagversuchDlgModel>(20); }, 183},
      {"LA", [] { return std::make_unique<C_B_PCDlg_LASplittSchotterModel>(15); }, 189},
      {"Schotterschlag", [] { return std::make_unique<C_B_PCDlg_SchotterschlagModel>(28); }, 190},
      {"Kornform", [] { return std::make_unique<C_B_PCDlg_KornformModel>(20); }, 203},
      {"Einwaage", [] { return std::make_unique<C_B_PCDlg_EinwaageRueckwaageModel>(36); }, 208},
      {"Polieren", [] { return std::make_unique<C_B_PCDlg_PolierenModel>(31); }, 5031},
  };
  // Must live before the first sheet opens, because the check after the loop covers the messages
  // of all six sheets together.
  MessageCapture messages;
  // A fixed size instead of the real screen keeps the result independent of the machine the test
  // runs on.
  const QSize bildschirm(1366, 768);
  for (const Fall& fall : faelle) {
    std::unique_ptr<CPCBerDlgModel> blatt = fall.make();
    std::string berechnung;
    // The lambda may capture by reference because it runs while Blatt is still executing. It
    // closes nothing, so the sheet is cancelled and the return value is of no interest.
    Blatt(*blatt, berechnung, [&](CPCBerDlg* d) {
      EXPECT_EQ(d->objectName(), QString::number(fall.vorlage)) << fall.name;
      for (const BlattZelle& zelle : blatt->Zellen()) {
        const QList<QLineEdit*> edits = d->findChildren<QLineEdit*>(QString::number(zelle.id));
        // Exactly one control per id: 0 means a cell without a control, 2 a doubled id. ASSERT
        // leaves only this lambda, which protects the access to edits[0] below and lets the loop
        // go on with the next sheet.
        ASSERT_EQ(edits.size(), 1) << fall.name << " " << zelle.id;
        EXPECT_EQ(edits[0]->isReadOnly(), !zelle.eingabe) << fall.name << " " << zelle.id;
      }
      EXPECT_LE(d->width(), bildschirm.width()) << fall.name;
      // 60 pixels of the height stay free, so a sheet may be at most 768 - 60 = 708 high.
      EXPECT_LE(d->height(), bildschirm.height() - 60) << fall.name;
      // Fails when a visible control reaches beyond the dialog's edge and would be cut off.
      EXPECT_TRUE(d->rect().contains(d->childrenRect())) << fall.name;
    });
  }
  EXPECT_TRUE(messages.Empty()) << "every sheet has its view";
}

TEST(MechanischeBlaetterView, LosAngelesAndMethyleneBlue) {
  C_B_PCDlg_LASplittSchotterModel la(15);
  la.titel = "Los Angeles Splitt DIN EN 1097-2 Abs. 5  [M.-%]";
  // Masses without decimals: the sheet shows them with one, and (5000 - 3800) / 5000 gives the
  // 24.0 %.
  std::string berechnung = "[5000;3800]";
  EXPECT_TRUE(Blatt(la, berechnung, [](CPCBerDlg* d) {
    EXPECT_EQ(d->windowTitle(), "Los Angeles Splitt DIN EN 1097-2 Abs. 5  [M.-%]");
    EXPECT_EQ(Of(d, "1033"), "5000.0");
    EXPECT_EQ(Of(d, "1035"), "24.0");
    EXPECT_EQ(Of(d, "1036"), "24");
    EXPECT_EQ(Find<QLabel>(d, "1145")->text(), "> 1,6mm [g]");
    // (5000 - 3775) / 5000 = 24.5 %; the whole-number cell rounds the half up to 25.
    Type(d, "1034", "3775");
    EXPECT_EQ(Of(d, "1035"), "24.5");
    EXPECT_EQ(Of(d, "1036"), "25");
    Click(d, "1");
  }));
  // Only the two inputs are stored, with one decimal each; the computed cells are not part of the
  // record.
  EXPECT_EQ(berechnung, "[5000.0;3775.0]");

  C_B_PCDlg_LASplittSchotterModel mb(2);
  berechnung.clear();
  EXPECT_TRUE(Blatt(mb, berechnung, [](CPCBerDlg* d) {
    EXPECT_EQ(Find<QLabel>(d, "1006")->text(), "Eingabewert E [g]");
    EXPECT_EQ(Find<QLabel>(d, "1146")->text(), "Einzelwert  [g/kg]");
    EXPECT_EQ(Find<QLabel>(d, "1150")->text(), "E/20");
    EXPECT_FALSE(Find<QLineEdit>(d, "1034")->isEnabled()) << "no R for methylene blue";
    // A decimal comma is accepted; E is rounded to 12 first, and 12 / 20 = 0.6.
    Type(d, "1033", "12,3");
    EXPECT_EQ(Of(d, "1033"), "12");
    EXPECT_EQ(Of(d, "1035"), "0.6");
    Click(d, "1");
  }));
  // The unused R keeps its empty field, so the record has two fields for either kind of sheet.
  EXPECT_EQ(berechnung, "[12;]");
}

TEST(MechanischeBlaetterView, WeighingShowsTheRowsTheOpenerChose) {
  C_B_PCDlg_EinwaageRueckwaageModel eine(17);
  eine.zeilenAnzahl = 1;
  std::string berechnung;
  EXPECT_TRUE(Blatt(eine, berechnung, [](CPCBerDlg* d) {
    EXPECT_TRUE(Find<QLineEdit>(d, "1148")->isVisible()) << "the mean in the only row";
    for (const char* id : {"1410", "1413", "1430", "1433"}) EXPECT_FALSE(Find<QLineEdit>(d, id)->isVisible()) << id;
    Type(d, "1147", "2000");
    Type(d, "1145", "1950");
    // (2000 - 1950) / 2000 = 2.5 %, and the mean of a single row is that same value.
    EXPECT_EQ(Of(d, "1146"), "2.5");
    EXPECT_EQ(Of(d, "1148"), "2.5");
    Click(d, "1");
  }));
  EXPECT_EQ(berechnung, "[2000.0;1950.0;]");

  // zeilenAnzahl is left as the constructor sets it; for this id three rows appear and the mean
  // moves from row 1 to row 3.
  C_B_PCDlg_EinwaageRueckwaageModel drei(50);
  drei.beschreibung = "Korngr. <= d/2";
  berechnung = "[1000;990;1000;980;]";
  EXPECT_FALSE(Blatt(drei, berechnung, [](CPCBerDlg* d) {
    EXPECT_EQ(Find<QLabel>(d, "1623")->text(), "Korngr. <= d/2");
    EXPECT_FALSE(Find<QLineEdit>(d, "1148")->isVisible());
    EXPECT_TRUE(Find<QLineEdit>(d, "1433")->isVisible());
    EXPECT_EQ(Of(d, "1412"), "2.0");
    EXPECT_EQ(Of(d, "1433"), "") << "row 3 has no value yet";
    Type(d, "1430", "1000");
    // Row 3 becomes 3.0 %, which completes the mean: (1.0 + 2.0 + 3.0) / 3 = 2.0.
    Type(d, "1431", "970");
    EXPECT_EQ(Of(d, "1433"), "2.0");
    Click(d, "2");
  }));
  // Neither the typed third row nor the one-decimal form of the loaded masses may reach the
  // string.
  EXPECT_EQ(berechnung, "[1000;990;1000;980;]") << "Cancel leaves the record";
}

TEST(MechanischeBlaetterView, ImpactTrialsAndTheirMean) {
  CSchlagversuchDlgModel blatt(20);
  std::string berechnung;
  EXPECT_TRUE(Blatt(blatt, berechnung, [](CPCBerDlg* d) {
    const char* const rueckstaende[] = {"1006", "1007", "1008", "1009", "1010", "1034"};
    const char* const werte[] = {"100", "200", "300", "200", "100", "100"};
    // The residues add up to 1000, so each 10 g are 1 %. The passings 90, 70, 40, 20 and 10 sum to
    // 230, and a fifth of that is the trial's value 46.00.
    for (int i = 0; i < 6; ++i) Type(d, rueckstaende[i], werte[i]);
    EXPECT_EQ(Of(d, "1035"), "1000.0");
    EXPECT_EQ(Of(d, "1045"), "90.00");
    EXPECT_EQ(Of(d, "1049"), "10.00");
    EXPECT_EQ(Of(d, "1051"), "230.00");
    EXPECT_EQ(Of(d, "1052"), "46.00");
    EXPECT_EQ(Of(d, "1097"), "") << "two trials are missing";
    Type(d, "1005", "2000");
    Type(d, "1021", "1950");
    EXPECT_EQ(Of(d, "1027"), "50.0");
    EXPECT_EQ(Of(d, "1028"), "2.50");
    Click(d, "1");
  }));
  // The first group holds two masses for each of three trials, the second six residues for each.
  // Trials 2 and 3 keep their empty fields, so positions never shift.
  EXPECT_EQ(berechnung, "[2000.0;1950.0;;;;;][100.0;200.0;300.0;200.0;100.0;100.0;;;;;;;;;;;;;]");
}

TEST(MechanischeBlaetterView, BallastImpactAndParticleShape) {
  C_B_PCDlg_SchotterschlagModel schotter(28);
  std::string berechnung = "[1000;50;700][1000;40;710][1000;60;]";
  EXPECT_TRUE(Blatt(schotter, berechnung, [](CPCBerDlg* d) {
    EXPECT_FALSE(Find<QLineEdit>(d, "1452")->isVisible());
    EXPECT_EQ(Of(d, "1453"), "") << "trial 3 has no R";
    // R of trial 3 gives (1000 - 690) / 1000 = 31.0 % and with it the mean (30 + 29 + 31) / 3 =
    // 30. The shape share is the sum of K over the sum of E: 150 / 3000 = 5 %.
    Type(d, "1432", "690");
    EXPECT_EQ(Of(d, "1148"), "30.0");
    EXPECT_EQ(Of(d, "1433"), "31.0");
    EXPECT_EQ(Of(d, "1450"), "3000.0");
    EXPECT_EQ(Of(d, "1453"), "30");
    EXPECT_EQ(Of(d, "1165"), "5");
    Click(d, "1");
  }));
  EXPECT_EQ(berechnung, "[1000.0;50.0;700.0][1000.0;40.0;710.0][1000.0;60.0;690.0]");

  C_B_PCDlg_KornformModel kornform(28);
  berechnung.clear();
  EXPECT_TRUE(Blatt(kornform, berechnung, [](CPCBerDlg* d) {
    EXPECT_EQ(d->windowTitle(), "Kornform");
    Type(d, "1239", "12,5");
    Type(d, "1241", "237,5");
    EXPECT_EQ(Of(d, "1243"), "250.0");
    EXPECT_EQ(Of(d, "1240"), "5");
    EXPECT_EQ(Of(d, "1242"), "95");
    // With both masses 0 the sum is a valid 0.0, but there is nothing to divide by: the shares
    // must go empty and not keep the earlier 5 and 95.
    Type(d, "1239", "0");
    Type(d, "1241", "0");
    EXPECT_EQ(Of(d, "1243"), "0.0");
    EXPECT_EQ(Of(d, "1240"), "");
    Click(d, "1");
  }));
  EXPECT_EQ(berechnung, "[0.0;0.0]");
}

TEST(MechanischeBlaetterView, PolishedStoneValue) {
  C_B_PCDlg_PolierenModel blatt(31);
  std::string berechnung;
  EXPECT_TRUE(Blatt(blatt, berechnung, [](CPCBerDlg* d) {
    // Readings 5-7 of the control rows, then of the test rows.
    const int ablesungen[8][3] = {{1527, 1584, 1529}, {1533, 1585, 1586}, {1539, 1540, 1541}, {1545, 1546, 1547},
                                  {1551, 1552, 1553}, {1557, 1558, 1559}, {1563, 1564, 1565}, {1569, 1570, 1571}};
    // The control ids do not run on evenly from row to row, hence the table. Control rows get 58,
    // 59, 60 (mean 59), test rows 50, 51, 52 (mean 51).
    for (int z = 0; z < 8; ++z)
      for (int i = 0; i < 3; ++i)
        Type(d, std::to_string(ablesungen[z][i]).c_str(), QString::number((z < 4 ? 58 : 50) + i));
    EXPECT_EQ(Of(d, "1549"), "59.0") << "C";
    EXPECT_EQ(Of(d, "1550"), "0.9492") << "56/C";
    EXPECT_EQ(Of(d, "1574"), "51.0") << "S";
    // S + 56 - C = 51 + 56 - 59 = 48.0; multiplying S by 56/C would give 48.4 instead.
    EXPECT_EQ(Of(d, "1528"), "48.0") << "PSV";
    for (const char* id : {"1534", "1535", "1581", "1582", "1588"}) EXPECT_EQ(Of(d, id), "48") << id;
    Type(d, "1489", "K[1]");  // a text column keeps the record whole
    Click(d, "1");
  }));
  // The prefix covers row 1 with its ten cells (text, three empty, three readings, three empty)
  // and row 2 up to its second reading. The brackets typed in the text column have become
  // parentheses.
  EXPECT_EQ(berechnung.substr(0, 28), "K(1);;;;58;59;60;;;;;;;;58;5");
}

}  // namespace
