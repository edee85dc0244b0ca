// The calculation sheets of the mechanical tests: Los Angeles and methylene
// blue, weighing and back-weighing, impact test, ballast impact, particle
// shape and polished-stone value.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "common/record_string.h"
#include "veri/procedures/einwaage_rueckwaage_blatt.h"
#include "veri/procedures/kornform_blatt.h"
#include "veri/procedures/la_blatt.h"
#include "veri/procedures/polieren_blatt.h"
#include "veri/procedures/schlagversuch_blatt.h"
#include "veri/procedures/schotterschlag_blatt.h"

namespace {

// --- Los Angeles and methylene blue -------------------------------------------

TEST(LaBlatt, LosAngelesAndMethyleneBlueValues) {
  // One input pair with the texts expected after storing: E as shown, the value with one decimal,
  // the whole-number value and the record.
  struct Fall {
    int id;
    const char *e, *r;
    const char *eGezeigt, *einzelwert, *istwert, *record;
  };
  // The value is (E - R) / E in percent, e.g. (5000 - 3775) / 5000 = 24.5. A missing R or an E of
  // 0 gives no value, and text that is no number counts as 0. Methylene blue divides the rounded E
  // by a number that depends on the id: 12 / 20 = 0.6 for id 2, 4 / 3 = 1.3 for 73 and 93.
  const Fall faelle[] = {
      {15, "5000", "3800", "5000.0", "24.0", "24", "[5000.0;3800.0]"},
      {25, "5000", "3775", "5000.0", "24.5", "25", "[5000.0;3775.0]"},  // 24.50001
      {17, "5000,0", "3800", "5000.0", "24.0", "24", "[5000.0;3800.0]"},
      {15, "5000", "", "5000.0", "", "", "[5000.0;]"},
      {15, "0", "100", "0.0", "", "", "[0.0;100.0]"},
      {15, "abc", "100", "0.0", "", "", "[0.0;100.0]"},
      // Methylene blue: E rounded to whole grams, R not used.
      {2, "12,3", "", "12", "0.6", "", "[12;]"},
      {2, "", "", "", "", "", "[;]"},
      {2, "0", "", "0", "", "", "[0;]"},
      {73, "4", "", "4", "1.3", "", "[4;]"},
      {93, "4", "", "4", "1.3", "", "[4;]"},
  };
  for (const Fall& fall : faelle) {
    C_B_PCDlg_LASplittSchotterModel blatt(fall.id);
    // Starts from an empty record; the fields are then set directly, as raw text that has not been
    // formatted yet.
    blatt.LoadFrom("");
    blatt.einwaage = fall.e;
    blatt.rueckstand = fall.r;
    std::string record;
    blatt.StoreTo(record);  // recalculates first
    // StoreTo also rewrites the model's own inputs, so "5000" has become "5000.0" here.
    EXPECT_EQ(blatt.einwaage, fall.eGezeigt) << fall.id << " " << fall.e;
    EXPECT_EQ(blatt.einzelwert, fall.einzelwert) << fall.id << " " << fall.e;
    EXPECT_EQ(blatt.istwert, fall.istwert) << fall.id << " " << fall.e;
    EXPECT_EQ(record, fall.record) << fall.id << " " << fall.e;
  }
}

TEST(LaBlatt, ReadsItsRecordAndShowsTheMethyleneBlueForm) {
  C_B_PCDlg_LASplittSchotterModel la(15);
  // No Recalculate follows: loading alone must already fill the computed cells.
  la.LoadFrom("[5000;3775]");
  EXPECT_EQ(la.Zelle(1035), "24.5");
  EXPECT_EQ(la.Zelle(1036), "25");
  EXPECT_FALSE(la.IsMethylenblau());
  EXPECT_EQ(la.Beschriftungen().rueckstand, "> 1,6mm [g]");

  // Nothing is loaded here; the form and its labels depend on the id given to the constructor
  // alone.
  C_B_PCDlg_LASplittSchotterModel mb(2);
  EXPECT_TRUE(mb.IsMethylenblau());
  EXPECT_EQ(mb.Beschriftungen().formel, "E/20");
  EXPECT_EQ(mb.Beschriftungen().einzelwert, "Einzelwert  [g/kg]");
  EXPECT_EQ(C_B_PCDlg_LASplittSchotterModel(73).Beschriftungen().formel, "E/3");
  // Of all cells only E (1033) may be an input; the view makes its controls editable or read-only
  // from this flag.
  for (const BlattZelle& zelle : mb.Zellen())
    EXPECT_EQ(zelle.eingabe, zelle.id == 1033) << "R is not used for methylene blue: " << zelle.id;
}

// --- Weighing and back-weighing -------------------------------------------------

TEST(EinwaageRueckwaageBlatt, SingleValuesAndTheMeanOfTheShownRows) {
  struct Fall {
    int id;
    int zeilen;
    // One pair of E and R per shown row, from the top.
    std::vector<std::pair<const char*, const char*>> massen;
    std::vector<const char*> einzelwerte;
    // Expected in the last shown row; empty when there must be no mean.
    const char* mittel;
    const char* record;
  };
  // The single value is (E - R) / E in percent: 988 of 1000 gives 1.2 and 987 gives 1.3. Their
  // mean 1.25 is shown as "1.3" with one decimal and as "1" for id 39. One empty row among three
  // is enough to drop the mean, although the other two have values.
  const Fall faelle[] = {
      {17, 1, {{"2000", "1950"}}, {"2.5"}, "2.5", "[2000.0;1950.0;]"},
      // Every shown row needs its value for the mean.
      {36, 3, {{"1000", "988"}, {"", ""}, {"1000", "987"}}, {"1.2", "", "1.3"}, "", "[1000.0;988.0;;;1000.0;987.0;]"},
      // Id 39: the mean without decimals (1.25 gives 1); every other id one.
      {39, 2, {{"1000", "988"}, {"1000", "987"}}, {"1.2", "1.3"}, "1", "[1000.0;988.0;1000.0;987.0;]"},
      {36, 2, {{"1000", "988"}, {"1000", "987"}}, {"1.2", "1.3"}, "1.3", "[1000.0;988.0;1000.0;987.0;]"},
      // E 0 gives no value even with R.
      {17, 1, {{"0", "10"}}, {""}, "", "[0.0;10.0;]"},
  };
  for (const Fall& fall : faelle) {
    C_B_PCDlg_EinwaageRueckwaageModel blatt(fall.id);
    // Decides how many rows count: the record gets two fields per shown row (two for one row, six
    // for three), and the mean goes to the last of them.
    blatt.zeilenAnzahl = fall.zeilen;
    blatt.LoadFrom("");
    for (size_t r = 0; r < fall.massen.size(); ++r) {
      blatt.zeilen[r].einwaage = fall.massen[r].first;
      blatt.zeilen[r].rueckwaage = fall.massen[r].second;
    }
    std::string record;
    blatt.StoreTo(record);
    for (size_t r = 0; r < fall.einzelwerte.size(); ++r)
      EXPECT_EQ(blatt.zeilen[r].einzelwert, fall.einzelwerte[r]) << fall.id << " row " << r;
    // The row count is 1-based and the index 0-based, so with two shown rows the mean is read from
    // zeilen[1].
    EXPECT_EQ(blatt.zeilen[static_cast<size_t>(fall.zeilen) - 1].mittelwert, fall.mittel) << fall.id;
    // The sheet reports a result exactly when there is a mean; *fall.mittel is the terminating
    // zero for an empty expected text.
    EXPECT_EQ(blatt.MeldetErgebnis(), *fall.mittel != '\0') << fall.id;
    EXPECT_EQ(record, fall.record) << fall.id;
  }
}

TEST(EinwaageRueckwaageBlatt, ARecordWithFewerFieldsLeavesTheMissingMassesEmpty) {
  C_B_PCDlg_EinwaageRueckwaageModel blatt(36);
  blatt.zeilenAnzahl = 3;
  // Two fields for three shown rows. Row 1 still gets its value, (2000 - 1950) / 2000 = 2.5 %,
  // while the missing masses must stay "" and not turn into "0.0", which would read as a weighed
  // mass.
  blatt.LoadFrom("[2000;1950;]");
  EXPECT_EQ(blatt.Zelle(1147), "2000.0");
  EXPECT_EQ(blatt.Zelle(1146), "2.5");
  EXPECT_EQ(blatt.Zelle(1410), "");
  EXPECT_EQ(blatt.Zelle(1433), "");
  // Rows 2 and 3 have no value, so there is no mean to report.
  EXPECT_FALSE(blatt.MeldetErgebnis());
}

// --- Impact test ------------------------------------------------------------------

// Residues of the rows 8, 5, 2, 0,63, 0,2 mm and the pan of one trial.
void Rueckstaende(CSchlagversuchDlgModel::Versuch& versuch, std::vector<const char*> werte) {
  for (size_t z = 0; z < werte.size(); ++z) versuch.rueckstandG[z] = werte[z];
}

TEST(SchlagversuchBlatt, ResiduesPassingsAndTheImpactValueOfATrial) {
  CSchlagversuchDlgModel blatt(20);
  blatt.LoadFrom("");
  Rueckstaende(blatt.versuche[0], {"100", "200", "300", "200", "100", "100"});
  // Assigning the fields directly computes nothing; the results exist only after this call.
  blatt.Recalculate();
  const auto& v = blatt.versuche[0];
  // Entry 6 is the sum of the six residues and the base of all percentages: 100 / 1000 = 10.00 %.
  EXPECT_EQ(v.rueckstandG[6], "1000.0");
  EXPECT_EQ(v.rueckstandProzent,
            (std::array<std::string, 7>{"10.00", "20.00", "30.00", "20.00", "10.00", "10.00", "100.00"}));
  // Each passing is the one before minus the row's percentage, starting from 100: 90, 70, 40, 20,
  // 10. The pan has none, and the last entry is the sum of the five, 230.00.
  EXPECT_EQ(v.durchgang, (std::array<std::string, 7>{"90.00", "70.00", "40.00", "20.00", "10.00", "", "230.00"}));
  // 230.00 / 5 = 46.00.
  EXPECT_EQ(v.wert, "46.00");
  EXPECT_EQ(blatt.Zelle(1052), "46.00");
  EXPECT_EQ(blatt.endwert, "") << "the other trials have no value";
}

// The trials differ only in the fifth residue and the pan, so only the fifth passing changes: 15 %
// gives 235 / 5 = 47.00, and 7.5 % gives 227.5 / 5 = 45.50. The mean is 138.5 / 3 = 46.1667, shown
// with one decimal.
TEST(SchlagversuchBlatt, TheFinalValueIsTheMeanOfThreeTrials) {
  CSchlagversuchDlgModel blatt(20);
  blatt.LoadFrom("");
  Rueckstaende(blatt.versuche[0], {"100", "200", "300", "200", "100", "100"});  // 46.00
  Rueckstaende(blatt.versuche[1], {"100", "200", "300", "200", "50", "150"});   // 47.00
  Rueckstaende(blatt.versuche[2], {"100", "200", "300", "200", "125", "75"});   // 45.50
  std::string record;
  blatt.StoreTo(record);
  EXPECT_EQ(blatt.Zelle(1074), "47.00");
  EXPECT_EQ(blatt.Zelle(1096), "45.50");
  EXPECT_EQ(blatt.Zelle(1097), "46.2");  // 46.1667
  // The group of the masses is written even when all six are empty, and the sums of the residues
  // are left out.
  EXPECT_EQ(record,
            "[;;;;;;][100.0;200.0;300.0;200.0;100.0;100.0;100.0;200.0;300.0;200.0;50.0;150.0;"
            "100.0;200.0;300.0;200.0;125.0;75.0;]");

  // A trial without residues: no value, and so no final value.
  Rueckstaende(blatt.versuche[1], {"", "", "", "", "", ""});
  blatt.Recalculate();
  // The 47.00 from the first calculation must be gone; a result is cleared when its inputs are.
  EXPECT_EQ(blatt.versuche[1].wert, "");
  EXPECT_EQ(blatt.versuche[1].rueckstandProzent[0], "");
  // No mean over the two remaining trials, which would be 45.75.
  EXPECT_EQ(blatt.endwert, "");
}

TEST(SchlagversuchBlatt, ImpactValueNeedsAllFiveSievesAndTheSumIsClearedWithoutResidues) {
  CSchlagversuchDlgModel blatt(20);
  // The second group ends after the six fields of trial 1; the fourth residue is empty. The fields
  // of the other trials may be missing altogether.
  blatt.LoadFrom("[;;;;;;][100;200;300;;100;100;]");
  // A reference, so it also shows the state after the later Recalculate.
  const auto& v = blatt.versuche[0];
  // The empty row is skipped: no percentage, the others still relative to the sum.
  EXPECT_EQ(v.rueckstandG[6], "800.0");
  EXPECT_EQ(v.rueckstandProzent[3], "");
  EXPECT_EQ(v.durchgang[3], "");
  // The percentages refer to the sum 800: 100 - 12.5 - 25 - 37.5 - 12.5 = 12.50. The empty row
  // takes nothing off and the chain goes on behind it.
  EXPECT_EQ(v.durchgang[4], "12.50");
  // SZ is the mean of five passings: without the fifth there is none.
  EXPECT_EQ(v.wert, "");

  // Empties all seven entries of the array, the sum among them; Recalculate must then not bring a
  // sum back.
  blatt.versuche[0].rueckstandG = {};
  blatt.Recalculate();
  EXPECT_EQ(v.rueckstandG[6], "") << "the sum of removed residues is not kept";
  EXPECT_EQ(blatt.Zelle(1035), "");
}

TEST(SchlagversuchBlatt, MassesGiveTheLossAndItsPercentages) {
  struct Fall {
    const char *schlag, *siebung;
    const char *verlust, *schlagProzent, *siebungProzent, *verlustProzent;
  };
  // Both masses are needed for any result, even for the 100.00 % of the first one. With 0 and 0
  // the loss is a valid 0.0, but the percentages would divide by zero and stay empty.
  const Fall faelle[] = {
      {"2000", "1950", "50.0", "100.00", "97.50", "2.50"},
      {"2000", "", "", "", "", ""},
      {"", "1950", "", "", "", ""},
      {"0", "0", "0.0", "", "", ""},
  };
  for (const Fall& fall : faelle) {
    CSchlagversuchDlgModel blatt(20);
    blatt.LoadFrom("");
    // The masses go in and come out by control id, which also checks that these ids lead to the
    // fields of trial 3.
    blatt.SetZelle(1014, fall.schlag);  // trial 3
    blatt.SetZelle(1025, fall.siebung);
    blatt.Recalculate();
    EXPECT_EQ(blatt.Zelle(1031), fall.verlust) << fall.schlag << "/" << fall.siebung;
    EXPECT_EQ(blatt.Zelle(1015), fall.schlagProzent) << fall.schlag << "/" << fall.siebung;
    EXPECT_EQ(blatt.Zelle(1026), fall.siebungProzent) << fall.schlag << "/" << fall.siebung;
    EXPECT_EQ(blatt.Zelle(1032), fall.verlustProzent) << fall.schlag << "/" << fall.siebung;
    // The masses do not enter the sieve evaluation.
    EXPECT_EQ(blatt.Zelle(1096), "");
  }
}

// --- Ballast impact ---------------------------------------------------------------

TEST(SchotterschlagBlatt, ImpactValuesTheirMeanAndTheShapeShare) {
  // Inputs and SD values stand per trial, in the order of the trials; the sums, the mean and the
  // share exist once per sheet.
  struct Fall {
    std::vector<const char*> e, k, r;
    std::vector<const char*> sd;
    const char *summeE, *summeK, *mittel, *anteil;
  };
  // SD is (E - R) / E in percent, so 700 of 1000 gives 30.0; the share is the sum of K over the
  // sum of E, 150 / 3000 = 5 %. A sum needs all three of its values: with one E missing it is ""
  // and not 2000.0. Since K does not enter SD, a missing K costs only its sum and the share.
  const Fall faelle[] = {
      {{"1000", "1000", "1000"},
       {"50", "40", "60"},
       {"700", "710", "690"},
       {"30.0", "29.0", "31.0"},
       "3000.0",
       "150.0",
       "30",
       "5"},
      // The mean of the unrounded values: 90.12 / 3.
      {{"1000", "1000", "1000"},
       {"50", "40", "60"},
       {"699.6", "709.6", "689.6"},
       {"30.0", "29.0", "31.0"},
       "3000.0",
       "150.0",
       "30",
       "5"},
      // One K missing: no shape share, the SD values and their mean stay.
      {{"1000", "1000", "1000"},
       {"50", "", "60"},
       {"700", "710", "690"},
       {"30.0", "29.0", "31.0"},
       "3000.0",
       "",
       "30",
       ""},
      // An empty E: no SD there, no mean, no sum.
      {{"1000", "", "1000"}, {"50", "40", "60"}, {"700", "710", "690"}, {"30.0", "", "31.0"}, "", "150.0", "", ""},
  };
  for (const Fall& fall : faelle) {
    C_B_PCDlg_SchotterschlagModel blatt(28);
    blatt.LoadFrom("");
    for (size_t t = 0; t < 3; ++t) {
      blatt.versuche[t].einwaage = fall.e[t];
      blatt.versuche[t].kornform = fall.k[t];
      blatt.versuche[t].rest = fall.r[t];
    }
    blatt.Recalculate();
    for (size_t t = 0; t < 3; ++t) EXPECT_EQ(blatt.versuche[t].sd, fall.sd[t]) << fall.r[0] << " trial " << t;
    EXPECT_EQ(blatt.summeEinwaage, fall.summeE) << fall.r[0];
    EXPECT_EQ(blatt.summeKornform, fall.summeK) << fall.r[0];
    // The mean is shown as a whole number, unlike the SD values with their one decimal.
    EXPECT_EQ(blatt.Zelle(1453), fall.mittel) << fall.r[0];
    EXPECT_EQ(blatt.Zelle(1165), fall.anteil) << fall.r[0];
  }
}

TEST(SchotterschlagBlatt, RecordHasOneGroupPerTrial) {
  C_B_PCDlg_SchotterschlagModel blatt(28);
  // The third group has only two fields; its missing R is read as empty.
  blatt.LoadFrom("[1000;50;700][1000;40;710][1000;60]");
  EXPECT_EQ(blatt.Zelle(1413), "29.0");
  EXPECT_EQ(blatt.Zelle(1433), "") << "R of trial 3 is missing";
  std::string record;
  blatt.StoreTo(record);
  // Storing completes the short group to three fields again: the ";" after 60.0 marks the empty R.
  // Within a group the fields are separated, not terminated, by ";".
  EXPECT_EQ(record, "[1000.0;50.0;700.0][1000.0;40.0;710.0][1000.0;60.0;]");
}

// --- Particle shape ---------------------------------------------------------------

TEST(KornformBlatt, SumAndSharesAddUpToHundred) {
  struct Fall {
    const char *schlecht, *gut;
    const char *summe, *schlechtProzent, *gutProzent, *record;
  };
  // Shares are whole percents of the sum: 12.5 / 250 = 5, and 1 / 3 and 2 / 3 round to 33 and 67,
  // together 100. With one mass missing there is no sum either, although the other is known. Two
  // zeros give the sum 0.0 but no shares.
  const Fall faelle[] = {
      {"12.5", "237.5", "250.0", "5", "95", "[12.5;237.5]"},
      {"1", "2", "3.0", "33", "67", "[1.0;2.0]"},
      {"12,5", "", "", "", "", "[12.5;]"},
      {"0", "0", "0.0", "", "", "[0.0;0.0]"},
  };
  for (const Fall& fall : faelle) {
    C_B_PCDlg_KornformModel blatt;
    blatt.LoadFrom("");
    blatt.SetZelle(1239, fall.schlecht);
    blatt.SetZelle(1241, fall.gut);
    std::string record;
    // Storing recalculates, so the cells read below are up to date, and "12,5" is written with a
    // point.
    blatt.StoreTo(record);
    EXPECT_EQ(blatt.Zelle(1243), fall.summe) << fall.schlecht << "/" << fall.gut;
    EXPECT_EQ(blatt.Zelle(1240), fall.schlechtProzent) << fall.schlecht << "/" << fall.gut;
    EXPECT_EQ(blatt.Zelle(1242), fall.gutProzent) << fall.schlecht << "/" << fall.gut;
    EXPECT_EQ(record, fall.record);
  }
  EXPECT_EQ(C_B_PCDlg_KornformModel().titel, "Kornform");
}

// --- Polished-stone value -----------------------------------------------------------

// Readings a, b, c in the rows.
void Ablesungen(C_B_PCDlg_PolierenModel& blatt, std::vector<int> zeilen, const char* a, const char* b, const char* c) {
  for (int z : zeilen) {
    auto& zeile = blatt.raster[static_cast<size_t>(z)];
    zeile[4] = a;
    zeile[5] = b;
    zeile[6] = c;
  }
}

TEST(PolierenBlatt, ControlAndTestStoneGiveThePolishedStoneValue) {
  C_B_PCDlg_PolierenModel blatt(31);
  blatt.LoadFrom("");
  Ablesungen(blatt, {0, 1, 2, 3}, "58", "59", "60");
  Ablesungen(blatt, {4, 5, 6, 7}, "50", "51", "52");
  std::string record;
  blatt.StoreTo(record);
  EXPECT_EQ(blatt.Zelle(1536), "59.0") << "R of wheel R1";
  EXPECT_EQ(blatt.Zelle(1548), "59.0") << "R of wheel R2";
  // C is the mean over both wheels of the control stone, here 59.0 from each; 56 / 59 = 0.9492.
  EXPECT_EQ(blatt.C(), "59.0");
  EXPECT_EQ(blatt.Zelle(1550), "0.9492");
  for (int id : {1554, 1560, 1566, 1572}) EXPECT_EQ(blatt.Zelle(id), "51.0") << "MW1 " << id;
  EXPECT_EQ(blatt.Zelle(1561), "51.0");
  EXPECT_EQ(blatt.Zelle(1573), "51.0");
  EXPECT_EQ(blatt.S(), "51.0");
  // S + 56 - C = 51 + 56 - 59 = 48.0.
  EXPECT_EQ(blatt.psv, "48.0");
  EXPECT_EQ(blatt.einzelwerte, (std::array<std::string, 4>{"48", "48", "48", "48"}));
  EXPECT_EQ(blatt.Zelle(1588), "48");
  // The grid has 8 rows of 10 cells. The ";" after the last cell opens one more, empty field,
  // hence 81.
  EXPECT_EQ(CountFields(record, ';'), 81) << "80 cells, each followed by \";\"";
  // Cells are written row by row, so field 4 is the first reading of row 0 and field 79 the last
  // cell of row 7.
  EXPECT_EQ(GetField(record, ';', 4), "58");
  EXPECT_EQ(GetField(record, ';', 79), "51.0") << "S";

  // The record brings the grid back, the single values follow from it.
  C_B_PCDlg_PolierenModel wieder(31);
  // The PSV and the single values lie outside the 80 stored cells, so loading has to compute them
  // anew.
  wieder.LoadFrom(record);
  EXPECT_EQ(wieder.raster, blatt.raster);
  EXPECT_EQ(wieder.psv, "48.0");
  EXPECT_EQ(wieder.einzelwerte[3], "48");
}

TEST(PolierenBlatt, ReadingsAreWholeNumbersAndOneWheelGivesC) {
  C_B_PCDlg_PolierenModel blatt(31);
  blatt.LoadFrom("");
  Ablesungen(blatt, {0, 1}, "58,6", "59", "60");  // only wheel R1 of the control stone
  blatt.Recalculate();
  // The reading itself is rounded before the mean is taken: (59 + 59 + 60) / 3 = 59.3, whereas
  // 58.6 would have given 59.2.
  EXPECT_EQ(blatt.raster[0][4], "59");
  EXPECT_EQ(blatt.Zelle(1536), "59.3");
  EXPECT_EQ(blatt.Zelle(1548), "");
  // With readings on one wheel only, C is that wheel's mean; the empty wheel does not count as 0.
  EXPECT_EQ(blatt.C(), "59.3");
  EXPECT_EQ(blatt.psv, "") << "no test stone";
}

TEST(PolierenBlatt, WithoutControlReadingsThereIsNoPsvAndNoStaleSingleValue) {
  C_B_PCDlg_PolierenModel blatt(31);
  blatt.LoadFrom("");
  Ablesungen(blatt, {0, 1, 2, 3}, "58", "59", "60");
  Ablesungen(blatt, {4, 5, 6, 7}, "50", "51", "52");
  blatt.Recalculate();
  // The precondition for what follows: only a value that was there before can show that it is
  // cleared. ASSERT, because the rest would prove nothing without it.
  ASSERT_EQ(blatt.einzelwerte[1], "48");

  // Control row 2 loses its readings: its single value goes, the others stay.
  Ablesungen(blatt, {1}, "", "", "");
  blatt.Recalculate();
  // Each single value depends on its own control row, so only index 1 is emptied.
  EXPECT_EQ(blatt.einzelwerte, (std::array<std::string, 4>{"48", "", "48", "48"}));
  // The mean takes in just the three single values left; unlike the impact test it does not need
  // all of them.
  EXPECT_EQ(blatt.mittelEinzelwerte, "48");

  // No control readings at all: no C, no 56/C, no PSV (not S + 56).
  Ablesungen(blatt, {0, 2, 3}, "", "", "");
  blatt.Recalculate();
  EXPECT_EQ(blatt.C(), "");
  EXPECT_EQ(blatt.Zelle(1550), "");
  // S comes from the test stone alone and survives the loss of the control readings.
  EXPECT_EQ(blatt.S(), "51.0");
  // An empty C taken as 0 would give 51 + 56 = 107 here.
  EXPECT_EQ(blatt.psv, "");
  EXPECT_EQ(blatt.einzelwerte, (std::array<std::string, 4>{"", "", "", ""}));
  EXPECT_EQ(blatt.mittelEinzelwerte, "");

  // No test readings of wheel R2: no S and no PSV either.
  Ablesungen(blatt, {0, 1, 2, 3}, "58", "59", "60");
  // The control readings are back, so only the test stone can be the cause now. S needs both
  // wheels: rows 4 and 5 still have readings, yet there is no S, whereas C is content with one
  // wheel.
  Ablesungen(blatt, {6, 7}, "", "", "");
  blatt.Recalculate();
  EXPECT_EQ(blatt.S(), "");
  EXPECT_EQ(blatt.psv, "");
}

TEST(PolierenBlatt, TextColumnsCannotBreakTheRecord) {
  C_B_PCDlg_PolierenModel blatt(31);
  blatt.LoadFrom("");
  // ";" separates the cells of the record; left in the text it would add a field and shift every
  // cell behind it.
  blatt.SetZelle(1489, "Nr. 1;2");
  // "|" becomes a comma like ";", and square brackets become round ones.
  blatt.SetZelle(1490, "K|Z [a]");
  std::string record;
  blatt.StoreTo(record);
  // Still 80 cells with a ";" each; an unreplaced ";" in the text would make it 82.
  EXPECT_EQ(CountFields(record, ';'), 81);
  EXPECT_EQ(GetField(record, ';', 0), "Nr. 1,2");
  EXPECT_EQ(GetField(record, ';', 1), "K,Z (a)");
}

// --- Every sheet ---------------------------------------------------------------------

TEST(Berechnungsblatt, CellsHaveDistinctControlIds) {
  std::vector<std::unique_ptr<CPCBerDlgModel>> blaetter;
  blaetter.push_back(std::make_unique<C_B_PCDlg_LASplittSchotterModel>(15));
  blaetter.push_back(std::make_unique<C_B_PCDlg_EinwaageRueckwaageModel>(36));
  blaetter.push_back(std::make_unique<CSchlagversuchDlgModel>(20));
  blaetter.push_back(std::make_unique<C_B_PCDlg_SchotterschlagModel>(28));
  blaetter.push_back(std::make_unique<C_B_PCDlg_KornformModel>(20));
  blaetter.push_back(std::make_unique<C_B_PCDlg_PolierenModel>(31));
  // In the order of the sheets above, so a new sheet needs its count at the same place. An impact
  // trial has 6 mass cells, 3 columns of 7 sieve cells and its value; with the final value that
  // makes 3 * 28 + 1 = 85. The polishing sheet adds the PSV, four single values and their mean to
  // the 80 grid cells.
  const size_t anzahl[] = {4, 12, 3 * (6 + 21 + 1) + 1, 17, 5, 80 + 6};
  for (size_t b = 0; b < blaetter.size(); ++b) {
    std::set<int> ids;
    // insert reports false in .second for an id already in the set, so the message names the
    // doubled one.
    for (const BlattZelle& zelle : blaetter[b]->Zellen()) EXPECT_TRUE(ids.insert(zelle.id).second) << zelle.id;
    EXPECT_EQ(ids.size(), anzahl[b]) << "sheet " << b;
  }
}

}  // namespace
