// The calculation sheets of the geometric dialogs: shape index, flakiness
// index and crushed surfaces, their figures and their records.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/record_string.h"
#include "veri/grading/geo_bruchflaechigkeit.h"
#include "veri/grading/geo_kornform_blatt.h"
#include "veri/grading/geo_plattigkeit_blatt.h"

namespace {

// The record the sheet stores on OK.
std::string Gespeichert(CPCBerDlgModel& blatt) {
  std::string record;
  // StoreTo hands the text back through its reference argument, so the caller needs a string of
  // its own to receive it.
  blatt.StoreTo(record);
  return record;
}

// --- Shape index ------------------------------------------------------------------

struct KornformFall {
  const char* name;
  // Masses go in as typed text, so an entry may be empty or carry a decimal comma. An empty entry
  // is not the same as "0": a bad column left empty has no total, one of zeros totals "0.0".
  std::vector<std::pair<const char*, const char*>> zeilen;  // bad, good from row 1 on
  const char* schlechtGesamt;
  const char* gutGesamt;
  const char* summe;
  // The index is the bad total as a whole percentage of the sum: 12.5 of 250.0 g gives 5, and 1.0
  // of 200.0 g is 0.5 %, which rounds up to 1. It stays empty when there is no sum.
  const char* si;
};

TEST(KornformBlatt, TotalsAndTheShapeIndex) {
  const KornformFall faelle[] = {
      {"one fraction", {{"12.5", "237.5"}}, "12.5", "237.5", "250.0", "5"},
      {"no badly shaped grains: SI 0", {{"0", "180"}, {"0", "70"}}, "0.0", "250.0", "250.0", "0"},
      {"a small badly shaped total counts", {{"1", "199"}}, "1.0", "199.0", "200.0", "1"},
      {"decimal comma, rounded to 0.1 g", {{"12,54", "187,46"}}, "12.5", "187.5", "200.0", "6"},
      {"only badly shaped masses", {{"5", ""}, {"7", ""}}, "12.0", "", "", ""},
      {"a row with one mass counts in its column", {{"10", "90"}, {"", "100"}}, "10.0", "190.0", "200.0", "5"},
      {"nothing", {}, "", "", "", ""},
  };
  for (const KornformFall& f : faelle) {
    SCOPED_TRACE(f.name);
    CGeo_b_KornformModel blatt;
    blatt.LoadFrom("");
    for (size_t r = 0; r < f.zeilen.size(); ++r) {
      blatt.zeilen[r].schlecht = f.zeilen[r].first;
      blatt.zeilen[r].gut = f.zeilen[r].second;
    }
    // Assigning a mass changes only that entry. Totals and index are read after this call, which
    // has to follow the last assignment.
    blatt.Recalculate();
    EXPECT_EQ(blatt.gesamt.schlecht, f.schlechtGesamt);
    EXPECT_EQ(blatt.gesamt.gut, f.gutGesamt);
    EXPECT_EQ(blatt.gesamt.summe, f.summe);
    EXPECT_EQ(blatt.Ergebnis(), f.si);
  }
}

TEST(KornformBlatt, RowsShowTheirSumAndSharesThatAddUpTo100) {
  CGeo_b_KornformModel blatt;
  // LoadFrom works out the derived columns itself, so no Recalculate is needed here. 12.5 of 200.0
  // g is 6.25 %, shown as 6, with 94 as its counterpart.
  blatt.LoadFrom("12.5|187.5|0.004|0.005|");
  EXPECT_EQ(blatt.zeilen[0].summe, "200.0");
  EXPECT_EQ(blatt.zeilen[0].schlechtAnteil, "6");
  EXPECT_EQ(blatt.zeilen[0].gutAnteil, "94");
  EXPECT_EQ(blatt.zeilen[1].summe, "0.0") << "masses rounded to 0.1 g";
  EXPECT_EQ(blatt.zeilen[1].schlechtAnteil, "") << "a sum of 0.01 g or less has no shares";
}

TEST(KornformBlatt, TheRecordHoldsAllThirtyMasses) {
  CGeo_b_KornformModel blatt;
  blatt.LoadFrom("12.5|187.5|");
  EXPECT_TRUE(blatt.zeilen[14].schlecht.empty()) << "missing fields are empty";
  // Fifteen rows of two masses make 30 fields, each closed by a bar. Two are filled here, which
  // leaves 28 bare bars.
  EXPECT_EQ(Gespeichert(blatt), "12.5|187.5|" + std::string(28, '|'));
  blatt.zeilen[14].gut = "3";  // the disabled row is stored as well
  // Fields count from 0, bad before good in each row, so the good mass of row 14 is field 14 * 2 +
  // 1 = 29. The typed "3" comes back with one decimal.
  EXPECT_EQ(GetField(Gespeichert(blatt), '|', 29), "3.0");
  EXPECT_FALSE(CGeo_b_KornformModel::IsEingabeZeile(14));
  EXPECT_TRUE(CGeo_b_KornformModel::IsEingabeZeile(13));
}

// --- Flakiness index --------------------------------------------------------------

TEST(PlattigkeitBlatt, ClassFlakinessSumsAndTheIndex) {
  struct {
    const char* name;
    // Index into the rows, counted from 0; row 5 is the class 20/25.
    int zeile;
    const char* ri;
    const char* mi;
    // The class value is 100 * mi / Ri with one decimal, the index 100 * M2 / M1 as a whole
    // number. With a single row filled both come from the same masses: 30 of 200 g gives 15.0 and
    // 15.
    const char* fli;
    const char* m1;
    const char* m2;
    const char* fi;
  } faelle[] = {
      {"20/25 with 200 and 30 g", 5, "200.0", "30.0", "15.0", "200.0", "30.0", "15"},
      {"no flaky grains: FI 0", 5, "200", "0", "0.0", "200.0", "0.0", "0"},
      {"mi without Ri counts in M2", 5, "", "30", "", "", "30.0", ""},
      {"Ri without mi: no FI", 5, "200", "", "", "200.0", "", ""},
      {"Ri of 0.001 g or less: no FLi", 0, "0.0004", "0", "", "", "0.0", ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    CGeo_b_PlattigkeitModel blatt;
    blatt.LoadFrom("");
    blatt.zeilen[static_cast<size_t>(f.zeile)].ri = f.ri;
    blatt.zeilen[static_cast<size_t>(f.zeile)].mi = f.mi;
    blatt.Recalculate();
    EXPECT_EQ(blatt.zeilen[static_cast<size_t>(f.zeile)].fli, f.fli);
    EXPECT_EQ(blatt.m1, f.m1);
    EXPECT_EQ(blatt.m2, f.m2);
    EXPECT_EQ(blatt.Ergebnis(), f.fi);
  }
}

TEST(PlattigkeitBlatt, RecordOrderRiThenMiInTwoBlocks) {
  CGeo_b_PlattigkeitModel blatt;
  std::string record;
  // Each field holds its own position counted from 1, so a loaded value tells which field it came
  // from.
  for (int i = 1; i <= 26; ++i) record += std::to_string(i) + "|";
  blatt.LoadFrom(record);
  EXPECT_EQ(blatt.zeilen[0].ri, "1.0");
  EXPECT_EQ(blatt.zeilen[0].mi, "14.0");
  EXPECT_EQ(blatt.zeilen[12].mi, "26.0");
  EXPECT_TRUE(blatt.zeilen[13].ri.empty()) << "a record of 26 fields leaves rows 14 to 18 empty";
  blatt.zeilen[13].ri = "27";
  blatt.zeilen[17].mi = "36";
  const std::string stored = Gespeichert(blatt);
  EXPECT_EQ(CountFields(stored, '|'), 37) << "36 fields, each followed by |";
  // The first block is 13 Ri and then 13 mi, fields 0 to 25. The second holds the remaining five
  // rows the same way, Ri in 26 to 30 and mi in 31 to 35.
  EXPECT_EQ(GetField(stored, '|', 13), "14.0");
  EXPECT_EQ(GetField(stored, '|', 26), "27.0");
  EXPECT_EQ(GetField(stored, '|', 35), "36.0");
  EXPECT_EQ(CGeo_b_PlattigkeitModel::Klassen()[5].kornklasse, std::string("20/25"));
  EXPECT_EQ(CGeo_b_PlattigkeitModel::Klassen()[5].schlitzweite, std::string("12,5"));
}

// --- Crushed surfaces -------------------------------------------------------------

TEST(BruchflaechigkeitBlatt, GroupSharesAddUpTo100WithTheRemainderInTheLargestGroup) {
  // Shares are whole percentages, and the largest group gets 100 less the others: three groups of
  // 100 g give 33, 33 and 34. The result text joins the first three groups only; the fourth share
  // is left out.
  struct {
    const char* name;
    std::array<const char*, 4> massen;
    const char* gesamt;
    std::array<const char*, 4> anteile;
    const char* ergebnis;
  } faelle[] = {
      {"300, 100, 50, 50 g", {"300", "100", "50", "50"}, "500.0", {"60", "20", "10", "10"}, "60|20|10"},
      {"nothing in group 1 never reads 1 %", {"", "100", "100", "100"}, "300.0", {"0", "33", "33", "34"}, "0|33|33"},
      {"equal groups: the later one takes the remainder",
       {"100", "100", "100", ""},
       "300.0",
       {"33", "33", "34", "0"},
       "33|33|34"},
      {"two thirds", {"200", "100", "", ""}, "300.0", {"67", "33", "0", "0"}, "67|33|0"},
      {"no masses", {"", "", "", ""}, "0.0", {"", "", "", ""}, "||"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    CGeo_b_BruchflaechigkeitModel blatt;
    blatt.LoadFrom("");
    // One mass per group, each in a different fraction, makes the group's sum equal to that mass.
    for (size_t g = 0; g < 4; ++g) blatt.massen[g][g] = f.massen[g];
    blatt.Recalculate();
    EXPECT_EQ(blatt.gesamt, f.gesamt);
    for (size_t g = 0; g < 4; ++g) EXPECT_EQ(blatt.anteile[g], f.anteile[g]) << "group " << g + 1;
    EXPECT_EQ(blatt.Ergebnis(), f.ergebnis);
  }
}

TEST(BruchflaechigkeitBlatt, RecordIsGroupByGroup) {
  CGeo_b_BruchflaechigkeitModel blatt;
  blatt.LoadFrom("1|2|3|4|5|6|7|8|9|10|");
  EXPECT_EQ(blatt.massen[0][8], "9.0");
  EXPECT_EQ(blatt.massen[1][0], "10.0") << "field 9 is group 2's first fraction";
  // Nine fractions per group: fields 0 to 8 belong to group 1, and 1 + 2 + ... + 9 = 45.
  EXPECT_EQ(blatt.summen[0], "45.0");
  EXPECT_EQ(blatt.summen[3], "0.0") << "an empty group sums to 0.0";
  const std::string stored = Gespeichert(blatt);
  // Four groups of nine make 36 fields; the bar after the last one adds an empty 37th to the
  // count.
  EXPECT_EQ(CountFields(stored, '|'), 37);
  EXPECT_EQ(GetField(stored, '|', 9), "10.0");
}

}  // namespace
