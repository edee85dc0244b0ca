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

// A text with the table's separators cannot shift its columns.
TEST(Row, FieldsKeepTheirPlaces) {
  const bench::Row row{"two\tparts\nand a line", "-", bench::Fixed(0), S({-1.25}), "ms", "", {}};
  const std::vector<std::string> fields = Fields(bench::FormatRow(row));
  ASSERT_EQ(fields.size(), kFelder);
  EXPECT_EQ(fields[kWhat], "two parts and a line");
  EXPECT_EQ(fields[kMedian], "-1.25");
}

}  // namespace
