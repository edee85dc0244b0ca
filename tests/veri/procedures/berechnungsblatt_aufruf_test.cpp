// Opening the calculation sheets from the standard result dialog: the
// dispatch table, the contract (OK takes the record back and the values by
// the row's condition, Cancel changes nothing) and the particle-shape sheet.
#include "veri/procedures/berechnungsblatt_aufruf.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "common/record_string.h"
#include "veri/procedures/pcdlg_standard_model.h"
#include "veri/procedures/pruefkriterium_dispatch.h"
#include "veri/specs/pruefkriterium.h"
#include "veri/workspace/labor_nr.h"

namespace {

// A starter that types the inputs (control id -> text) into the sheet and
// confirms it with OK, or cancels it.
struct Tippen {
  std::map<int, std::string> eingaben;
  // The return value of the starter, which is what OnBerechnen treats as OK or Cancel. The inputs
  // are typed in both cases, so a cancelled run still leaves changed cells in the sheet that must
  // not reach the dialog.
  bool ok = true;
  int aufrufe = 0;
  std::string titel;
  std::string geladen;  // a cell shown when the sheet opened
  // 0 means that no cell is read on opening, so a test that leaves it alone gets an empty geladen.
  int geladenId = 0;

  // The lambda holds a pointer to this object, so the Tippen must outlive the starter made from
  // it. The cell for geladen is read before any input is typed and therefore shows the state that
  // came from the stored record. SetZelle runs in ascending order of the control ids, because the
  // inputs are in a std::map.
  BlattStarter Starter() {
    return [this](CPCBerDlgModel& blatt) {
      ++aufrufe;
      titel = blatt.titel;
      if (geladenId) geladen = blatt.Zelle(geladenId);
      for (const auto& [id, text] : eingaben) blatt.SetZelle(id, text);
      return ok;
    };
  }
};

// Gives a loaded dialog for a criterion, with the criterion's own formatted line in it. The result
// must be kept in a variable, or used within one expression, because the dialog dies with the
// unique_ptr.
std::unique_ptr<C_PCDlg_standardModel> Standard(int id, const std::string& berechnung = "") {
  auto dialog = std::make_unique<C_PCDlg_standardModel>(id);
  dialog->pruefkriteriumZeile = FormatPruefkriteriumZeile(FindPruefkriterium(id));
  dialog->Load();
  // The record is assigned after Load, so the dialog starts with exactly the text the test passed,
  // whatever Load put there.
  dialog->berechnung = berechnung;
  return dialog;
}

// The loss is taken in percent of the first reading: (5000 - 3800) / 5000 gives 24.0. The typed
// whole numbers return to the record with one decimal, while the actual value has none.
TEST(BerechnungsblattAufruf, LosAngelesValueBecomesTheFirstSingleValue) {
  auto dialog = Standard(15, "[4000;3000]");
  Tippen tippen{{{1033, "5000"}, {1034, "3800"}}};
  // 1035 is a computed cell. From the stored 4000 and 3000 it must already show (4000 - 3000) /
  // 4000 = 25.0 when the sheet opens, before anything is typed.
  tippen.geladenId = 1035;
  EXPECT_EQ(OnBerechnen(*dialog, tippen.Starter()), BlattAufruf::Bestaetigt);
  EXPECT_EQ(tippen.geladen, "25.0") << "the sheet opens on the stored readings";
  EXPECT_EQ(tippen.titel, dialog->Title());
  EXPECT_EQ(dialog->berechnung, "[5000.0;3800.0]");
  EXPECT_EQ(dialog->einzelwerte[0], "24.0");
  EXPECT_EQ(dialog->istwert, "24") << "recalculated by the criterion's decimals";
}

// A decimal comma is accepted, and the record keeps the reading as a whole number: 12,3 becomes
// 12. The second field stays empty because nothing was typed for it.
TEST(BerechnungsblattAufruf, MethyleneBlueValue) {
  auto dialog = Standard(2);
  Tippen tippen{{{1033, "12,3"}}};
  EXPECT_EQ(OnBerechnen(*dialog, tippen.Starter()), BlattAufruf::Bestaetigt);
  EXPECT_EQ(dialog->berechnung, "[12;]");
  EXPECT_EQ(dialog->einzelwerte[0], "0.6");
}

TEST(BerechnungsblattAufruf, CancelChangesNothingAndASheetWithoutResultGivesBackOnlyItsReadings) {
  // The same typing goes into four different sheets, so the input maps below mix control ids and
  // not every id has to belong to the sheet that is open.
  for (int id : {15, 28, 31, 36}) {
    auto dialog = Standard(id, "[alt]");
    dialog->einzelwerte = {"30.0", "31.0", "32.0", "33.0", ""};
    dialog->kornform = "7";
    // Recalculate comes before the two snapshots, so that istwert matches the single values set by
    // hand. Otherwise a later difference could come from the recalculation and not from the sheet.
    dialog->Recalculate();
    const auto werte = dialog->einzelwerte;
    const std::string istwert = dialog->istwert;

    // Typed readings that would give results, then Cancel.
    Tippen abbrechen{{{1033, "5000"}, {1034, "3800"}, {1147, "1000"}, {1145, "50"}, {1146, "700"}}, false};
    // These readings are enough for a result, for example 24.0 from 5000 and 3800, so values that
    // stay the same show that Cancel was respected and not that the sheet had nothing to give.
    EXPECT_EQ(OnBerechnen(*dialog, abbrechen.Starter()), BlattAufruf::Abgebrochen) << id;
    EXPECT_EQ(dialog->berechnung, "[alt]") << id;
    EXPECT_EQ(dialog->einzelwerte, werte) << id;

    // One reading only: the record comes back, the values stay.
    Tippen ohneErgebnis{{{1033, "5000"}, {1147, "1000"}, {1489, "Nr. 1"}}};
    EXPECT_EQ(OnBerechnen(*dialog, ohneErgebnis.Starter()), BlattAufruf::Bestaetigt) << id;
    // The expected record differs from sheet to sheet, so the test asks only that the old text is
    // gone. The cancelled run before left it in place, which is why the same dialog can be used
    // again.
    EXPECT_NE(dialog->berechnung, "[alt]") << id;
    EXPECT_EQ(dialog->einzelwerte, werte) << id;
    EXPECT_EQ(dialog->istwert, istwert) << id;
    EXPECT_EQ(dialog->kornform, "7") << id;
  }
}

// This sheet hands over its results without a condition. The old 2.0 and 3.0 must therefore be
// overwritten by the empty results of the two trials that have no readings.
TEST(BerechnungsblattAufruf, ImpactTrialsAreTakenAlwaysAlsoWhenEmpty) {
  auto dialog = Standard(20);
  dialog->einzelwerte = {"1.0", "2.0", "3.0", "", ""};
  Tippen tippen{{{1006, "100"}, {1007, "200"}, {1008, "300"}, {1009, "200"}, {1010, "100"}, {1034, "100"}}};
  EXPECT_EQ(OnBerechnen(*dialog, tippen.Starter()), BlattAufruf::Bestaetigt);
  // The six readings add up to 1000. The result agrees with the mean of the shares left after each
  // of the first five: 90, 70, 40, 20 and 10 percent give 230 / 5 = 46.
  EXPECT_EQ(dialog->einzelwerte[0], "46.00");
  EXPECT_EQ(dialog->einzelwerte[1], "");
  EXPECT_EQ(dialog->einzelwerte[2], "");
  // Both indexes count from 0, so this is the sixth field of the second bracket group. A typed 100
  // is stored with one decimal.
  EXPECT_EQ(GetField(GetEnclosed(dialog->berechnung, '[', ']', 1), ';', 5), "100.0");
}

TEST(BerechnungsblattAufruf, BallastImpactTakesTheSdValuesWithTheirMeanAndTheShapeShareWhenPresent) {
  auto dialog = Standard(28);
  dialog->kornform = "9";
  // K of trial 2 missing: no shape share, but the mean SD exists.
  Tippen ohneK{{{1147, "1000"},
                {1145, "50"},
                {1146, "700"},
                {1410, "1000"},
                {1412, "710"},
                {1430, "1000"},
                {1431, "60"},
                {1432, "690"}}};
  EXPECT_EQ(OnBerechnen(*dialog, ohneK.Starter()), BlattAufruf::Bestaetigt);
  // Each SD value is the loss of a trial in percent of its first weighing: (1000 - 700) / 1000 =
  // 30.0, and in the same way 29.0 for 710 and 31.0 for 690. The middle reading of a trial plays
  // no part in it, so trial 2 has a value although its K is missing.
  EXPECT_EQ(dialog->einzelwerte[0], "30.0");
  EXPECT_EQ(dialog->einzelwerte[1], "29.0");
  EXPECT_EQ(dialog->einzelwerte[2], "31.0");
  EXPECT_EQ(dialog->kornform, "9") << "no shape share: the field keeps its text";

  // Only the missing reading is typed, because the sheet opens on the record of the run before and
  // finds the other eight there. With it the shares are 50, 40 and 60 of 1000, that is 5, 4 and 6
  // percent, and their mean is the 5 in the shape field.
  Tippen mitK{{{1411, "40"}}};
  EXPECT_EQ(OnBerechnen(*dialog, mitK.Starter()), BlattAufruf::Bestaetigt);
  EXPECT_EQ(dialog->kornform, "5");
  EXPECT_EQ(dialog->berechnung, "[1000.0;50.0;700.0][1000.0;40.0;710.0][1000.0;60.0;690.0]");
}

// Both criteria use the same control ids, but the table row decides how many weighing pairs count
// and how the title is formed. Each pair gives its loss in percent: (1000 - 988) / 1000 = 1.2.
TEST(BerechnungsblattAufruf, WeighingSheetRowsAndTitleByCriterion) {
  auto dialog = Standard(36);
  Tippen tippen{{{1147, "1000"}, {1145, "988"}, {1410, "1000"}, {1411, "987"}, {1430, "1000"}, {1431, "990"}}};
  EXPECT_EQ(OnBerechnen(*dialog, tippen.Starter()), BlattAufruf::Bestaetigt);
  EXPECT_EQ(tippen.titel, "Einzelberechnung: " + dialog->Title());
  EXPECT_EQ(dialog->berechnung, "[1000.0;988.0;1000.0;987.0;1000.0;990.0;]");
  EXPECT_EQ(dialog->einzelwerte[0], "1.2");
  EXPECT_EQ(dialog->einzelwerte[1], "1.3");
  EXPECT_EQ(dialog->einzelwerte[2], "1.0");

  // Id 39: two rows; the third value stays outside the record of the sheet.
  auto mgso4 = Standard(39);
  // The third pair is typed here too, though the criterion has two rows. It must turn up neither
  // in the record nor as a third single value.
  Tippen zwei{{{1147, "1000"}, {1145, "988"}, {1410, "1000"}, {1411, "987"}, {1430, "1000"}, {1431, "990"}}};
  EXPECT_EQ(OnBerechnen(*mgso4, zwei.Starter()), BlattAufruf::Bestaetigt);
  EXPECT_EQ(zwei.titel, mgso4->Title());
  EXPECT_EQ(mgso4->berechnung, "[1000.0;988.0;1000.0;987.0;]");
  EXPECT_EQ(mgso4->einzelwerte[0], "1.2");
  EXPECT_EQ(mgso4->einzelwerte[1], "1.3");
  EXPECT_EQ(mgso4->einzelwerte[2], "");
}

TEST(BerechnungsblattAufruf, PolishedStoneValueGivesFourSingleValues) {
  auto dialog = Standard(31);
  Tippen tippen;
  // The control ids of a row are not consecutive (1527, 1584, 1529), so they are listed and cannot
  // be computed from a first id.
  const int kontrolle[4][3] = {{1527, 1584, 1529}, {1533, 1585, 1586}, {1539, 1540, 1541}, {1545, 1546, 1547}};
  const int pruef[4][3] = {{1551, 1552, 1553}, {1557, 1558, 1559}, {1563, 1564, 1565}, {1569, 1570, 1571}};
  for (int z = 0; z < 4; ++z)
    for (int s = 0; s < 3; ++s) {
      // Each row gets 58, 59 and 60 in the first group and 50, 51 and 52 in the second, with means
      // of 59 and 51. Equal readings in all four rows must lead to four equal single values, and
      // the fifth stays empty.
      tippen.eingaben[kontrolle[z][s]] = std::to_string(58 + s);
      tippen.eingaben[pruef[z][s]] = std::to_string(50 + s);
    }
  EXPECT_EQ(OnBerechnen(*dialog, tippen.Starter()), BlattAufruf::Bestaetigt);
  EXPECT_EQ(dialog->einzelwerte, (std::array<std::string, 5>{"48", "48", "48", "48", ""}));
  // The record is checked by its number of fields only, since the sheet has 24 typed readings and
  // many more cells around them.
  EXPECT_EQ(CountFields(dialog->berechnung, ';'), 81);
}

TEST(BerechnungsblattAufruf, ParticleShapeSheetFillsKornform) {
  auto dialog = Standard(20, "[messung]");
  dialog->einzelwerte[0] = "40.0";
  // The share is the first mass in percent of the sum of both: 12.5 / (12.5 + 237.5) = 5.
  Tippen tippen{{{1239, "12.5"}, {1241, "237.5"}}};
  EXPECT_EQ(OnBerechnenKornform(*dialog, tippen.Starter()), BlattAufruf::Bestaetigt);
  EXPECT_EQ(tippen.titel, "Kornform");
  EXPECT_EQ(dialog->kornformBerechnung, "[12.5;237.5]");
  EXPECT_EQ(dialog->kornform, "5");
  EXPECT_EQ(dialog->berechnung, "[messung]") << "the impact readings are another record";
  EXPECT_EQ(dialog->einzelwerte[0], "40.0");

  // The second mass is not typed again. It comes from the record of the confirmed run, which is
  // why 237.5 is still in the new one.
  Tippen leer{{{1239, ""}}};
  EXPECT_EQ(OnBerechnenKornform(*dialog, leer.Starter()), BlattAufruf::Bestaetigt);
  EXPECT_EQ(dialog->kornformBerechnung, "[;237.5]");
  EXPECT_EQ(dialog->kornform, "5") << "no share: the field keeps its text";

  Tippen abbrechen{{{1239, "1"}}, false};
  EXPECT_EQ(OnBerechnenKornform(*dialog, abbrechen.Starter()), BlattAufruf::Abgebrochen);
  EXPECT_EQ(dialog->kornformBerechnung, "[;237.5]");

  Tippen nie;
  // The temporary dialog lives until the end of the whole expression, so the reference passed on
  // stays valid during the call. A criterion without a shape sheet must return before the starter
  // is called.
  EXPECT_EQ(OnBerechnenKornform(*Standard(15), nie.Starter()), BlattAufruf::KeinBlatt);
  EXPECT_EQ(nie.aufrufe, 0);
}

TEST(BerechnungsblattAufruf, EveryCriterionOfTheTableOpensItsSheet) {
  Tippen tippen;
  EXPECT_EQ(OnBerechnen(*Standard(1), tippen.Starter()), BlattAufruf::KeinBlatt);
  EXPECT_EQ(tippen.aufrufe, 0);
  // From here on the starter cancels. Abgebrochen can only come back when a sheet was really built
  // and started, so it tells these ids apart from those with KeinBlatt without needing readings
  // for each sheet.
  tippen.ok = false;
  for (const Berechnungsblatt& zeile : GetBerechnungsblaetter())
    for (int id : zeile.ids) EXPECT_EQ(OnBerechnen(*Standard(id), tippen.Starter()), BlattAufruf::Abgebrochen) << id;
}

// The density, water and filler sheets: what the standard dialog takes back
// after OK, formatted by the criterion's decimals, and its actual value.
TEST(BerechnungsblattAufruf, DensityWaterAndFillerSheetsGiveTheSingleValues) {
  // werte may be shorter than the dialog's five single values, and only the entries listed are
  // compared. An empty string in it is an expectation of its own: the sheet has to clear that
  // value.
  struct Fall {
    int id;
    std::map<int, std::string> eingaben;
    std::vector<const char*> werte;
    const char* istwert;
  };
  // Dry mass 300 - 50 = 250 and displaced water 252.5 + 700 - 855 = 97.5 give the density 250 /
  // 97.5 = 2.56. The water absorption is 2.5 / 250 = 1.0 percent. Criteria 5 and 6 take these two
  // different results from the same sheet.
  const std::map<int, std::string> pyknometer = {
      {1435, "50"}, {1499, "300"}, {1419, "700"}, {1459, "855"}, {1473, "252.5"}};
  // The first and third rows are filled: (700 - 300) / 250 = 1.600 and (750 - 300) / 250 = 1.800.
  // The empty middle row does not count, so the mean is 1.70.
  const std::map<int, std::string> schuett = {{1033, "300"}, {1034, "250"}, {1035, "700"},
                                              {1410, "300"}, {1411, "250"}, {1412, "750"}};
  const std::map<int, std::string> fueller = {{1034, "30"}, {1035, "40"}, {1037, "86"}, {1039, "50"}};
  // The residue is 29.9 - 20 = 9.9 from 10 of filler, so 0.1 / 10 = 1.00 percent was dissolved.
  const std::map<int, std::string> loes = {{1033, "20"}, {1034, "10"}, {1035, "29.9"}};
  const std::map<int, std::string> hohlraum = {{1147, "50"},   {1145, "50"},   {1146, "50"},  {1410, "17.7"},
                                               {1411, "17.7"}, {1412, "17.7"}, {1430, "2.65"}};
  // The means 52.3 and 61.0 differ by 8.7, which goes to the nearest half degree, 8.5.
  const std::map<int, std::string> ring = {{1147, "52"}, {1145, "52.5"}, {1410, "60.5"}, {1411, "61.4"}};
  const Fall faelle[] = {
      {5, pyknometer, {"2.56", "", "", ""}, "2.56"},
      {6, pyknometer, {"1.0", "", "", ""}, "1.0"},
      {9, schuett, {"1.600", "", "1.800"}, "1.70"},
      {89, schuett, {"1.600", "", "1.800"}, "1.70"},
      {88, fueller, {"2.59", "", ""}, "2.59"},
      {100, fueller, {"2.59", "", ""}, "2.59"},
      {4, {{1033, "30"}, {1034, "40"}, {1035, "86"}, {1036, "50"}, {1037, "0.997"}}, {"2.590", ""}, "2.59"},
      {35, {{1033, "500"}, {1034, "506"}}, {"1.2", "", "", ""}, "1.2"},
      {78, loes, {"1.00", ""}, "1.0"},
      {96, loes, {"1.00", ""}, "1.0"},
      // The dialog rounds the sensitivity up itself.
      {79, {{1033, "10"}, {1034, "1"}, {1035, "1.123"}}, {"1.2"}, "2"},
      {33, {{1033, "500"}, {1034, "440"}}, {"12.0", ""}, "12"},
      {67, {{1147, "100"}, {1410, "300"}, {1430, "290"}}, {"5.0"}, "5.0"},
      {74, {{1112, "120"}, {1007, "110"}, {1019, "20"}}, {"11.1"}, "11.1"},
      {75, hohlraum, {"73.6", "73.6", "73.6"}, "73.6"},
      {94, hohlraum, {"73.6", "73.6", "73.6"}, "73.6"},
      {76, ring, {"8.5"}, "8.5"},
      {95, ring, {"8.5"}, "8.5"},
      {62, {{1147, "500"}, {1145, "0.37"}}, {"0.07"}, "0.07"},
  };
  for (const Fall& fall : faelle) {
    auto dialog = Standard(fall.id);
    // Every value starts as 9, so an expected empty string shows that the sheet's empty result
    // replaced the old value and was not skipped.
    dialog->einzelwerte = {"9", "9", "9", "9", "9"};
    Tippen tippen{fall.eingaben};
    EXPECT_EQ(OnBerechnen(*dialog, tippen.Starter()), BlattAufruf::Bestaetigt) << fall.id;
    EXPECT_EQ(tippen.titel, dialog->Title()) << fall.id;
    EXPECT_FALSE(dialog->berechnung.empty()) << fall.id;
    for (size_t i = 0; i < fall.werte.size(); ++i)
      EXPECT_EQ(dialog->einzelwerte[i], fall.werte[i]) << fall.id << " " << i;
    EXPECT_EQ(dialog->istwert, fall.istwert) << fall.id;
  }
}

// Sheets whose row has a condition give back only their readings when it
// fails; the others give their (empty) cells always.
TEST(BerechnungsblattAufruf, FillerSheetsWithoutResultKeepTheValues) {
  struct Fall {
    int id;
    std::map<int, std::string> eingaben;
    const char* record;
  };
  // Each case lacks just what its result needs: one height or temperature, the dish, or a sample
  // mass other than 0. The records show that a missing reading keeps its place as an empty field,
  // so the later ones do not move up.
  const Fall faelle[] = {
      {75,
       {{1147, "50"}, {1146, "50"}, {1410, "17.7"}, {1411, "17.7"}, {1412, "17.7"}, {1430, "2.65"}},
       "[50.00;;50.00][17.70;17.70;17.70][2.65]"},
      {76, {{1147, "52"}, {1410, "60.5"}, {1411, "61.4"}}, "[52.0;][60.5;61.4]"},
      {74, {{1112, "120"}, {1007, "110"}}, "[120.0;110.0;]"},
      {62, {{1147, "0"}, {1145, "0.37"}}, "0.0;0.37;;;"},
  };
  for (const Fall& fall : faelle) {
    auto dialog = Standard(fall.id);
    dialog->einzelwerte = {"7.0", "7.0", "7.0", "", ""};
    dialog->Recalculate();
    // The snapshot follows the recalculation for the same reason as above: only a change made by
    // OnBerechnen may show.
    const auto werte = dialog->einzelwerte;
    Tippen tippen{fall.eingaben};
    EXPECT_EQ(OnBerechnen(*dialog, tippen.Starter()), BlattAufruf::Bestaetigt) << fall.id;
    EXPECT_EQ(dialog->berechnung, fall.record) << fall.id;
    EXPECT_EQ(dialog->einzelwerte, werte) << fall.id;
  }
  // Loss on ignition has no condition: its empty result replaces the value.
  auto gluehen = Standard(67);
  gluehen->einzelwerte[0] = "7.0";
  // Equal weighings before and after mean a loss of 0, which this sheet shows as an empty cell.
  Tippen gleich{{{1147, "100"}, {1410, "300"}, {1430, "300"}}};
  EXPECT_EQ(OnBerechnen(*gluehen, gleich.Starter()), BlattAufruf::Bestaetigt);
  EXPECT_EQ(gluehen->einzelwerte[0], "");
}

// Every built sheet has the cells its row names, and the row's record key is
// one the lab-number dialog hands to the standard dialog.
TEST(BerechnungsblattAufruf, TheTableNamesCellsAndRecordsTheSheetsHave) {
  // A copy of the table, so that the row of the particle-shape sheet can be checked by the same
  // loop without being added to the table itself.
  std::vector<Berechnungsblatt> zeilen = GetBerechnungsblaetter();
  zeilen.push_back(KornformBerechnungsblatt());
  CLaborNr labornr;
  for (const Berechnungsblatt& zeile : zeilen) {
    for (int id : zeile.ids) {
      const PruefDialogAufruf aufruf =
          MakePruefDialogAufruf(labornr, FormatPruefkriteriumZeile(FindPruefkriterium(id)), false);
      EXPECT_STREQ(aufruf.klassenName, "C_PCDlg_standard") << id;
      bool gefunden = false;
      for (const BerechnungsSatz& satz : aufruf.berechnungen)
        gefunden |= satz.key == aufruf.key + zeile.berechnungSuffix;
      EXPECT_TRUE(gefunden) << id << zeile.berechnungSuffix;

      std::unique_ptr<CPCBerDlgModel> blatt = MakeBerechnungsblattModel(zeile, id);
      // A row may have no model. The check of its record key is done by then, and only the checks
      // of the cells are left out.
      if (!blatt) continue;
      EXPECT_EQ(blatt->art, zeile.art) << id;
      std::vector<int> felder = zeile.ergebnisFelder;
      // A field number of 0 means that the row has no condition or no shape field, so it is not
      // looked up among the cells.
      for (int feld : {zeile.bedingungsFeld, zeile.kornformFeld})
        if (feld) felder.push_back(feld);
      for (int feld : felder) {
        bool hat = false;
        for (const BlattZelle& zelle : blatt->Zellen()) hat |= zelle.id == feld;
        EXPECT_TRUE(hat) << id << " has no cell " << feld;
      }
    }
  }
}

}  // namespace
