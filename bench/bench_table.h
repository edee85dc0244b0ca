#pragma once
// What every benchmark shares: timing a step several times, and printing each
// result as a row of the one table that tools/bench.sh shows. A row pairs a
// measured figure with its reference, both measured in the same run, in turns
// (or a fixed limit the program must keep), with the minimum and the median
// of the runs, their ratio (measured median / reference median), the goal for
// that ratio where one is set, and whether it is met.
//
// Row on standard output, fields separated by tabs:
//   ROW  what  reference  ref-min  ref-median  min  median  unit  ratio  goal  verdict
// The verdict: empty where the row only informs (no goal), "yes" where the
// goal is met, "NO" where not, "NO (floor)" where not and the floor of the
// work the measured adds (times what that work may cost above it,
// Row::aboveFloor) needs more room than the goal leaves above the reference:
// the row after it judges that work against its floor. A row judging work
// against its floor says "NO (floor above the work)" where the floor is more
// than the work beyond what chance can make of their runs
// (FloorAboveTheWork): a floor measured another way than the work, which
// could never tell a regression, is a fault of the benchmark. Where the work
// costs about its floor, the ratio falls below 1 by chance in every other
// run; that is no fault, and such a row is judged by its goal. "?" where
// there is no ratio (a reference of nothing). A goal never depends on what
// was measured.
// Everything else a benchmark prints is left out of the table.
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

// Figures of several runs of one step.
struct Samples {
  std::vector<double> values;

  double Min() const;
  double Median() const;
  // Each value times the factor, or plus (minus) another's value of the
  // same run.
  Samples Times(double factor) const;
  Samples Plus(const Samples& other) const;
  Samples Minus(const Samples& other) const;
};

// A figure that is no measurement (a limit the program must keep).
Samples Fixed(double value);

// Milliseconds of each of `runs` runs of the step; `before` runs untimed
// ahead of each run (a fresh object, a cleared cache).
Samples TimeMs(int runs, const std::function<void()>& step, const std::function<void()>& before = {});

// What work that must look at every file of a folder (a sound check: the
// listing, the stamp of each file) may cost above the same work without
// those files: this many times the floor of that look (sound_check_floor.h),
// where a row sets no other.
inline constexpr double kAboveFloor = 1.5;

// How far apart two medians may lie by chance, in units of the spread of
// their difference.
inline constexpr double kChanceSpreads = 3;

// Whether the floor's runs lie above the work's beyond chance: the floor's
// median exceeds the work's by more than kChanceSpreads times the spread of
// that difference, the spread of each median taken as the width of the
// middle half of its runs (between the quartiles) over the root of their
// count. Where the work costs just its floor, chance does this to about one
// row in a hundred (seven runs each), where comparing the medians alone did
// it to every other; a floor clearly above the work is told though the runs
// spread. A single run has no spread: any floor above the work is told.
bool FloorAboveTheWork(const Samples& floor, const Samples& work);

// A row of the table.
struct Row {
  std::string what;
  std::string reference;  // "-" where there is none
  Samples referenceSamples;
  Samples measured;
  std::string unit;
  // The allowed ratio ("<= 2", "< 1", ">= 0.9"); empty where the row only
  // informs.
  std::string goal;
  // Where the measured does the reference's work and a sound check on top:
  // the floor of that check (what the measured adds, in the row's unit, run
  // by run); empty where there is none.
  Samples floor;
  // What the work the measured adds may cost: so many times its floor.
  double aboveFloor = kAboveFloor;
  // The row judges work against its floor, its reference (AboveFloorRow).
  bool judgesFloor = false;
};

// The ratio as the row prints it ("-" without a reference).
std::string RatioText(const Row& row);
// Whether the goal is met, as the row prints it (see above).
std::string Verdict(const Row& row);
// The row's line, with its line end.
std::string FormatRow(const Row& row);
void PrintRow(const Row& row);
// The same for a row without a floor.
void PrintRow(std::string_view what, std::string_view reference, const Samples& referenceSamples,
              const Samples& measured, std::string_view unit, std::string_view goal = {});

// The row that judges what a figure costs above its reference against the
// floor of that work: at most `limit` times it.
Row AboveFloorRow(std::string what, std::string floorWhat, const Samples& floor, const Samples& above, std::string unit,
                  double limit = kAboveFloor);
// A row with a floor and, after it, the row judging the same work (its
// measured less its reference) against that floor, whose reference is
// `floorWhat`, at most the row's `aboveFloor` times it.
std::vector<Row> WithFloorRow(const Row& row, const std::string& floorWhat);
void PrintRows(const std::vector<Row>& rows);

// Bytes the heap holds in use now (what the program allocated and has not
// freed), with the blocks of the value arenas (common/value_arena.h).
size_t HeapInUse();

// The runs a benchmark makes of each step (GRAVIMO_BENCH_RUNS, else the
// default given).
int Runs(int fallback);

// The plant sizes named on the command line (positive numbers), else those
// given.
std::vector<int> Sizes(int argc, char** argv, std::vector<int> fallback);

}  // namespace bench
