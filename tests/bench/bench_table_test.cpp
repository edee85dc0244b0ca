#include "bench/bench_table.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The fields of a printed row, after "ROW".
std::vector<std::string> Fields(const std::string& line) {
  EXPECT_TRUE(line.starts_with("ROW\t")) << line;
  EXPECT_TRUE(line.ends_with("\n")) << line;
  std::vector<std::string> fields;
  std::istringstream in(line.substr(4, line.size() - 5));
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  if (line.ends_with("\t\n")) fields.emplace_back();
  return fields;
}

enum Feld { kWhat, kReference, kRefMin, kRefMedian, kMin, kMedian, kUnit, kRatio, kGoal, kVerdict, kFelder };

bench::Samples S(std::vector<double> values) {
  return {std::move(values)};
}

struct Fall {
  const char* name;
  bench::Samples reference, measured;
  std::string goal;
  bench::Samples floor;
  const char* ratio;
  const char* verdict;
};

void PrintTo(const Fall& fall, std::ostream* out) {
  *out << fall.name;
}

class Verdicts : public testing::TestWithParam<Fall> {};

// Every row prints the goal it was given and its verdict, whatever the
// figures: a floor that leaves the goal no room changes only what the
// verdict says.
TEST_P(Verdicts, RowKeepsItsGoalAndTellsIt) {
  const Fall& fall = GetParam();
  const bench::Row row{"what", "reference", fall.reference, fall.measured, "ms", fall.goal, fall.floor};
  const std::vector<std::string> fields = Fields(bench::FormatRow(row));
  ASSERT_EQ(fields.size(), kFelder);
  EXPECT_EQ(fields[kGoal], fall.goal);
  EXPECT_EQ(fields[kRatio], fall.ratio);
  EXPECT_EQ(fields[kVerdict], fall.verdict);
  EXPECT_EQ(bench::Verdict(row), fall.verdict);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Verdicts,
    testing::Values(Fall{"NoGoalInforms", S({100}), S({150}), "", {}, "1.50", ""},
                    Fall{"Met", S({100, 90, 110}), S({110, 130, 120}), "<= 1.2", {}, "1.20", "yes"},
                    Fall{"Missed", S({100}), S({130}), "<= 1.2", {}, "1.30", "NO"},
                    // 20 ms of room above 100 ms; the floor of the added work, 15 ms,
                    // may cost 22.5 ms: more than the room.
                    Fall{"MissedWhereFloorLeavesNoRoom", S({100}), S({130}), "<= 1.2", S({15}), "1.30", "NO (floor)"},
                    Fall{"MetThoughFloorLeavesNoRoom", S({100}), S({115}), "<= 1.2", S({15}), "1.15", "yes"},
                    // A floor well within the room does not excuse a miss.
                    Fall{"MissedWithRoomForFloor", S({100}), S({130}), "<= 1.2", S({10}), "1.30", "NO"},
                    // The floor's median counts, run by run as measured.
                    Fall{"FloorMedian", S({100, 100, 100}), S({140, 140, 140}), "<= 1.2", S({5, 14, 30}), "1.40",
                         "NO (floor)"},
                    // The verdict is that of the ratio as printed.
                    Fall{"RoundedRatio", S({300}), S({450.9}), "<= 1.5", {}, "1.50", "yes"},
                    Fall{"Below", S({100}), S({95}), "< 1", {}, "0.950", "yes"},
                    Fall{"NotBelow", S({100}), S({100}), "< 1", {}, "1.00", "NO"},
                    Fall{"AtLeast", S({100}), S({89}), ">= 0.9", {}, "0.890", "NO"},
                    Fall{"FixedLimit", bench::Fixed(150), S({72.5, 71}), "< 1", {}, "0.478", "yes"},
                    Fall{"NoReference", bench::Fixed(0), S({5}), "<= 1.5", {}, "-", "?"}),
    [](const testing::TestParamInfo<Fall>& info) { return info.param.name; });

// A ratio row with a floor is followed by the row that judges the same work
// (measured less reference, run by run) against the floor, with the goal
// every sound check keeps.
TEST(FloorRow, JudgesTheSameWorkAgainstTheFloor) {
  const bench::Row row{"start beside", "alone", S({100, 110, 90}), S({140, 150, 135}), "ms", "<= 1.2", S({20, 22, 24})};
  const std::vector<bench::Row> rows = bench::WithFloorRow(row, "floor of the added files");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(bench::Verdict(rows[0]), "NO (floor)");
  EXPECT_EQ(rows[0].goal, "<= 1.2");

  const std::vector<std::string> fields = Fields(bench::FormatRow(rows[1]));
  ASSERT_EQ(fields.size(), kFelder);
  EXPECT_EQ(fields[kWhat], "start beside, above alone");
  EXPECT_EQ(fields[kReference], "floor of the added files");
  EXPECT_EQ(fields[kRefMedian], "22.0");
  EXPECT_EQ(fields[kMin], "40.0");     // 140 - 100, 150 - 110, 135 - 90
  EXPECT_EQ(fields[kMedian], "40.0");  // of 40, 40, 45
  EXPECT_EQ(fields[kRatio], "1.82");
  EXPECT_EQ(fields[kGoal], "<= 1.5");
  EXPECT_EQ(fields[kVerdict], "NO");
}

struct BodenFall {
  const char* name;
  bench::Samples floor, above;
  double limit;
  const char* ratio;
  const char* verdict;
};

void PrintTo(const BodenFall& fall, std::ostream* out) {
  *out << fall.name;
}

class FloorVerdicts : public testing::TestWithParam<BodenFall> {};

// Work never costs less than its floor: a floor above the work was measured
// another way (another process, the looks one after the other where the
// work overlaps them) and would let any regression pass, so the row says
// so and fails, whatever its goal. Where the work costs about its floor,
// its median falls below the floor's by chance in every other run: only a
// floor above the work by more than the runs' spread allows is a fault.
TEST_P(FloorVerdicts, AFloorAboveTheWorkIsAFaultOfTheBenchmark) {
  const BodenFall& fall = GetParam();
  const bench::Row row = bench::AboveFloorRow("work above alone", "floor", fall.floor, fall.above, "ms", fall.limit);
  const std::vector<std::string> fields = Fields(bench::FormatRow(row));
  ASSERT_EQ(fields.size(), kFelder);
  EXPECT_EQ(fields[kRatio], fall.ratio);
  EXPECT_EQ(fields[kVerdict], fall.verdict);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FloorVerdicts,
    testing::Values(BodenFall{"Met", S({20, 22, 18}), S({25, 30, 27}), 1.5, "1.35", "yes"},
                    BodenFall{"AtTheFloor", S({20}), S({20}), 1.5, "1.00", "yes"},
                    BodenFall{"Missed", S({20}), S({40}), 1.5, "2.00", "NO"},
                    BodenFall{"CloserGoalMissed", S({20}), S({25}), 1.2, "1.25", "NO"},
                    BodenFall{"FloorAboveTheWork", S({73, 109, 90}), S({54, 60, 50}), 1.5, "0.600",
                              "NO (floor above the work)"},
                    BodenFall{"FloorJustAboveTheWork", S({100}), S({99.4}), 1.2, "0.994", "NO (floor above the work)"},
                    // A report whose added work costs its floor: the work's runs
                    // spread over the whole PDF's noise, its median below every
                    // run of the tight floor.
                    BodenFall{"SoundWorkSpreadBelowItsFloor", S({20, 21, 22, 20, 23, 21, 22}),
                              S({8, 35, 14, 30, 18, 26, 12}), 1.5, "0.857", "yes"},
                    // A sweep that costs its floor, both spread by a busy machine.
                    BodenFall{"SoundWorkAndFloorSpread", S({73, 92, 88, 95, 110, 85, 99}),
                              S({53, 79, 95, 70, 120, 81, 66}), 1.2, "0.859", "yes"},
                    // A floor clearly above the work, one run of the work stalled
                    // above it.
                    BodenFall{"FloorClearlyAboveSpreadWork", S({20.6, 22.5, 21, 23, 22, 22.8, 21.5}),
                              S({-13.9, 11.5, 5, 9, 12, 3, 31}), 1.5, "0.409", "NO (floor above the work)"}),
    [](const testing::TestParamInfo<BodenFall>& info) { return info.param.name; });

// A row with another goal for the work above its floor passes it to the
// row judging that work, and says the floor leaves it no room only where
// that floor times it needs more room than the ratio's goal leaves.
TEST(FloorRow, TakesTheRowsGoalForTheWorkAboveItsFloor) {
  bench::Row row{"start beside", "alone", S({100}), S({135}), "ms", "<= 1.3", S({22})};
  EXPECT_EQ(bench::Verdict(row), "NO (floor)") << "1.5 x 22 ms needs more than the 30 ms of room";
  row.aboveFloor = 1.2;
  EXPECT_EQ(bench::Verdict(row), "NO") << "1.2 x 22 ms leaves it room";
  const std::vector<bench::Row> rows = bench::WithFloorRow(row, "floor");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].goal, "<= 1.2");
  EXPECT_EQ(bench::Verdict(rows[1]), "NO") << "35 ms above alone, 1.59 x its floor";
}

// A text with the table's separators cannot shift its columns.
TEST(Row, FieldsKeepTheirPlaces) {
  const bench::Row row{"two\tparts\nand a line", "-", bench::Fixed(0), S({-1.25}), "ms", "", {}};
  const std::vector<std::string> fields = Fields(bench::FormatRow(row));
  ASSERT_EQ(fields.size(), kFelder);
  EXPECT_EQ(fields[kWhat], "two parts and a line");
  EXPECT_EQ(fields[kMedian], "-1.25");
}

}  // namespace
