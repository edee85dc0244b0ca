#include "bench/bench_table.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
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
                    // Taken in the same rounds: the median of 1.10, 1.44 and 1.09.
                    Fall{"Met", S({100, 90, 110}), S({110, 130, 120}), "<= 1.2", {}, "1.10", "yes"},
                    // Two rounds slowed by the machine, both of their figures alike,
                    // and a hiccup of the measured in one: the rounds' ratios 1.1,
                    // 1.1, 2.3, 1.15, 1.15 (the medians' would be 2.3).
                    Fall{"RoundsSlowedAlikeCancel",
                         S({100, 100, 100, 200, 200}),
                         S({110, 110, 230, 230, 230}),
                         "<= 1.2",
                         {},
                         "1.15",
                         "yes"},
                    Fall{"MissedInMostRounds",
                         S({100, 200, 100, 200, 100}),
                         S({130, 260, 110, 250, 125}),
                         "<= 1.2",
                         {},
                         "1.25",
                         "NO"},
                    // A round whose reference is nothing is beyond any ratio: it
                    // counts against the goal, never for it.
                    Fall{"RoundWithoutReference", S({100, 0, 0}), S({110, 5, 5}), "<= 1.2", {}, "-", "NO"},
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
  EXPECT_EQ(fields[kRatio], "1.88");   // of 40 / 20, 40 / 22, 45 / 24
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
// its median falls below the floor's by chance in every other run, and the
// floor's own figure moves by where in the round it is taken: only a floor
// above the work by more than the runs' spread and that move allow is a
// fault.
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
    testing::Values(
        BodenFall{"Met", S({20, 22, 18}), S({25, 30, 27}), 1.5, "1.36", "yes"},
        BodenFall{"AtTheFloor", S({20}), S({20}), 1.5, "1.00", "yes"},
        BodenFall{"Missed", S({20}), S({40}), 1.5, "2.00", "NO"},
        BodenFall{"CloserGoalMissed", S({20}), S({25}), 1.2, "1.25", "NO"},
        BodenFall{"FloorAboveTheWork", S({73, 109, 90}), S({54, 60, 50}), 1.5, "0.556", "NO (floor above the work)"},
        BodenFall{"FloorAboveTheWorkInOneRun", S({100}), S({89}), 1.2, "0.890", "NO (floor above the work)"},
        // No more than the floor's place in the round moves it.
        BodenFall{"FloorJustAboveTheWork", S({100}), S({95}), 1.2, "0.950", "yes"},
        // A report whose added work costs its floor: the work's runs
        // spread over the whole PDF's noise, its median below every
        // run of the tight floor.
        BodenFall{"SoundWorkSpreadBelowItsFloor", S({20, 21, 22, 20, 23, 21, 22}), S({8, 35, 14, 30, 18, 26, 12}), 1.5,
                  "0.783", "yes"},
        // A sweep that costs its floor, both spread by a busy machine.
        BodenFall{"SoundWorkAndFloorSpread", S({73, 92, 88, 95, 110, 85, 99}), S({53, 79, 95, 70, 120, 81, 66}), 1.2,
                  "0.859", "yes"},
        // A floor clearly above the work, one run of the work stalled
        // above it.
        BodenFall{"FloorClearlyAboveSpreadWork", S({20.6, 22.5, 21, 23, 22, 22.8, 21.5}),
                  S({-13.9, 11.5, 5, 9, 12, 3, 31}), 1.5, "0.391", "NO (floor above the work)"},
        // Rounds of a slow and a quick machine: the work below its
        // floor in every one, by more than the floor's place in the
        // round moves it, which the medians of each, spread over both,
        // would not tell.
        BodenFall{"FloorAboveTheWorkInEveryRound", S({20, 40, 20, 40, 20, 40, 20}), S({17, 34, 17, 34, 17, 34, 17}),
                  1.5, "0.850", "NO (floor above the work)"},
        // The same a little below it: within what the floor's place moves it.
        BodenFall{"WorkJustBelowItsFloorInEveryRound", S({20, 40, 20, 40, 20, 40, 20}), S({19, 38, 19, 38, 19, 38, 19}),
                  1.5, "0.950", "yes"},
        // The work at its floor round by round, a little above or below.
        BodenFall{"WorkAtItsFloorRoundByRound", S({20, 40, 20, 40, 20, 40, 20}), S({21, 39, 20, 41, 19, 40, 20}), 1.2,
                  "1.00", "yes"}),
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

// A verdict taken while the machine was loaded beyond its cores says so,
// whatever it is; a row without a goal has no verdict to mark.
TEST(Row, AVerdictTakenUnderLoadSaysSo) {
  struct {
    bench::Row row;
    const char* verdict;
  } cases[] = {
      {{"met", "ref", S({100}), S({110}), "ms", "<= 1.2", {}}, "yes (under load)"},
      {{"missed", "ref", S({100}), S({130}), "ms", "<= 1.2", {}}, "NO (under load)"},
      {{"floor", "ref", S({100}), S({130}), "ms", "<= 1.2", S({15})}, "NO (floor, under load)"},
      {bench::AboveFloorRow("work", "floor", S({100}), S({50}), "ms"), "NO (floor above the work, under load)"},
      {{"informs", "-", bench::Fixed(0), S({5}), "ms", "", {}}, ""},
  };
  for (auto& c : cases) {
    c.row.underLoad = true;
    EXPECT_EQ(Fields(bench::FormatRow(c.row))[kVerdict], c.verdict) << c.row.what;
  }
}

// A run's probes give the fastest probe and the probes of the core whose
// median is highest, which its last row informs of.
TEST(Cores, ProbesTellTheFastestAndTheSlowestCore) {
  const bench::CoreProbes probes{{{5, 0.5}, {6, 0.8}, {6, 0.9}, {7, 0.6}, {6, 0.7}}};
  EXPECT_EQ(probes.Fastest(), 0.5);
  EXPECT_EQ(probes.SlowestCore(), (std::vector<double>{0.8, 0.9, 0.7}));
  EXPECT_EQ(bench::CoreProbes{}.Fastest(), 0);
  EXPECT_TRUE(bench::CoreProbes{}.SlowestCore().empty());
}

// A watch probes each of its cores at once; a core slowed by others marks
// no verdict, whose rounds weigh it on the figure and its reference alike
// (its probes, beside the benchmark's own threads, found one slowed in
// nearly every run, quiet or not). The machine's own probe runs on any core
// this process may use, and on none it may not.
TEST(Cores, ASlowedCoreMarksNoVerdict) {
  const bench::Row row{"met", "ref", S({100, 100}), S({110, 105}), "ms", "<= 1.2", {}};
  const bench::LoadWatch watch([] { return std::optional<unsigned>(0); }, 8,
                               [](int core) { return std::optional<double>(core == 6 ? 0.9 : 0.5); }, {5, 6, 7});
  for (int waited = 0; watch.Probes().probes.size() < 3 && waited < 500; ++waited)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_GE(watch.Probes().probes.size(), 3u);
  ASSERT_FALSE(watch.Probes().SlowestCore().empty());
  EXPECT_EQ(watch.Probes().SlowestCore().front(), 0.9) << "core 6's";
  EXPECT_EQ(Fields(bench::FormatRow(bench::AsPrinted(row)))[kVerdict], "yes");
  const std::vector<int> cores = bench::AllowedCores();
  ASSERT_FALSE(cores.empty());
  std::thread([&] {
    const std::optional<double> ms = bench::ProbeOn(cores.front());
    ASSERT_TRUE(ms.has_value());
    EXPECT_GT(*ms, 0);
    EXPECT_FALSE(bench::ProbeOn(-1).has_value());
  }).join();
}

// The load of a run: the tasks ready to run as the kernel counts them,
// without the one asking.
TEST(Load, ReadyTasksAreReadFromTheKernelsLine) {
  EXPECT_EQ(bench::ReadyTasksIn("0.52 0.58 0.59 3/467 12345\n"), 2u);
  EXPECT_EQ(bench::ReadyTasksIn("17.02 9.31 4.00 25/612 999"), 24u);
  EXPECT_EQ(bench::ReadyTasksIn("0.52 0.58 0.59"), std::nullopt);
  EXPECT_EQ(bench::ReadyTasksIn("0.52 0.58 0.59 x/467 1"), std::nullopt);
  EXPECT_TRUE(bench::ReadyTasksNow().has_value()) << "this machine's";
}

// A run is under load where more tasks were ready to run, on average over
// its samples, than the machine has cores (less the busy loops started on
// purpose): every row printed then is marked, none otherwise.
TEST(Load, ARunUnderLoadMarksItsVerdicts) {
  const bench::Row row{"met", "ref", S({100, 100}), S({110, 105}), "ms", "<= 1.2", {}};
  struct {
    unsigned ready, loops;
    bool marked;
  } cases[] = {{8, 0, false}, {9, 0, true}, {30, 0, true}, {18, 10, false}, {19, 10, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ready << " ready, " << c.loops << " loops");
    if (c.loops)
      setenv("GRAVIMO_BENCH_LOOPS", std::to_string(c.loops).c_str(), 1);
    else
      unsetenv("GRAVIMO_BENCH_LOOPS");
    {
      const bench::LoadWatch watch([&c] { return std::optional<unsigned>(c.ready); }, 8);
      const bench::Load load = watch.SoFar();
      EXPECT_GE(load.samples, 1u);
      EXPECT_EQ(load.BeyondCores(), c.marked);
      EXPECT_EQ(bench::AsPrinted(row).underLoad, c.marked);
      EXPECT_EQ(Fields(bench::FormatRow(bench::AsPrinted(row)))[kVerdict], c.marked ? "yes (under load)" : "yes");
    }
    EXPECT_FALSE(bench::AsPrinted(row).underLoad) << "no watch, no mark";
  }
  unsetenv("GRAVIMO_BENCH_LOOPS");
  // Samples of a run that went quiet: their mean counts.
  const bench::Load load{7.5, 40, 8};
  EXPECT_FALSE(load.BeyondCores());
  EXPECT_FALSE((bench::Load{0, 0, 8}.BeyondCores())) << "no sample, nothing known";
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
