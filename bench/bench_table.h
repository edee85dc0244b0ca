#pragma once
// What every benchmark shares: timing a step several times, and printing each
// result as a row of the one table that tools/bench.sh shows. A row pairs a
// measured figure with its reference, both measured in the same run, in turns
// (or a fixed limit the program must keep), with the minimum and the median
// of the runs, their ratio, the goal for that ratio where one is set, and
// whether it is met. Where the figure and its reference were taken in the
// same rounds, one after the other (as many runs of each), the ratio is the
// median of the rounds' own ratios: what the machine does meanwhile weighs on
// both of a round alike and cancels out, so the verdict stays the same from
// run to run; otherwise (a fixed limit) it is the measured median over the
// reference's.
//
// Row on standard output, fields separated by tabs:
//   ROW  what  reference  ref-min  ref-median  min  median  unit  ratio  goal  verdict
// The verdict: empty where the row only informs (no goal), "yes" where the
// goal is met, "NO" where not, "NO (floor)" where not and the floor of the
// work the measured adds (times what that work may cost above it,
// Row::aboveFloor) needs more room than the goal leaves above the reference:
// the row after it judges that work against its floor. A row judging work
// against its floor says "NO (floor above the work)" where the floor is more
// than the work beyond what chance and the floor's place in the round can
// make of their runs (FloorAboveTheWork): a floor measured another way than
// the work, which could never tell a regression, is a fault of the benchmark.
// Where the work costs about its floor, the ratio falls below 1 by chance in
// every other run; that is no fault, and such a row is judged by its goal.
// "?" where there is no ratio (a reference of nothing). A goal never depends
// on what was measured. A verdict taken while the machine was loaded beyond
// its cores (LoadWatch) says so: "yes (under load)",
// "NO (floor, under load)". A core slowed by others beside this machine
// (core_speed.h) marks no verdict: its probes, short and taken beside the
// benchmark's own threads, found a core slowed in nearly every run, quiet or
// not, and the paired rounds weigh such a slowing on a figure and its
// reference alike; each program's last row informs of them.
// Everything else a benchmark prints is left out of the table.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/core_speed.h"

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

// How much a floor's own figure moves by where in the round it is taken:
// what the system keeps in the cores' caches of the files the step before
// it touched, which no spread of one run shows (its rounds share the
// place). Measured on 3 pinned cores: the look at 10,000 files' stamps on
// threads, the same in one process, 1-2 ms dearer (of 25-28 ms) right after
// a look at them on one thread or a report that read them; a report's look
// against that floor, run after run of the same code, 0.90-1.13. A floor
// above the work by less is no sign of a floor measured another way.
inline constexpr double kFloorPlace = 0.1;

// Whether both were taken in the same rounds: as many runs, more than one.
bool Paired(const Samples& a, const Samples& b);

// Whether the floor's runs lie above the work's beyond chance and beyond
// kFloorPlace: the median of the rounds' ratios (work over floor) lies below
// 1 by more than kFloorPlace and by more than kChanceSpreads times its
// spread, taken as the width of the middle half of the ratios (between the
// quartiles) over the root of their count. Runs not taken in the same
// rounds: the floor's median exceeds the work's by more than kFloorPlace of
// it and by more than that many times the spread of the difference of the
// two medians, each median's taken so. Where the work costs just its floor,
// chance does this to about one row in a hundred (seven runs each), where
// comparing the medians alone did it to every other; a floor clearly above
// the work is told though the runs spread. A single run has no spread: a
// floor above the work by more than kFloorPlace is told.
bool FloorAboveTheWork(const Samples& floor, const Samples& work);

// The machine's load while a benchmark ran: the mean number of tasks ready to
// run (running or waiting for a core), machine-wide, over samples taken while
// it ran, less those started on purpose (the busy loops of
// BENCH_BUSY, GRAVIMO_BENCH_LOOPS), against the machine's cores. Where more
// were ready than it has cores, some waited for one all along: figures taken
// then tell a busy machine, not the program.
struct Load {
  double readyTasks = 0;
  size_t samples = 0;
  unsigned cores = 0;
  bool BeyondCores() const { return samples > 0 && readyTasks > static_cast<double>(cores); }
};

// The tasks ready to run as a line of /proc/loadavg counts them (its
// fourth field, "ready/all"), without the one reading it; none where the
// line holds no such field.
std::optional<unsigned> ReadyTasksIn(std::string_view loadavg);
// The same as the kernel counts them now.
std::optional<unsigned> ReadyTasksNow();

// Samples the tasks ready to run, at once and then every kLoadTick on a
// thread of its own, and probes the speed of each core the program may run
// on, each once at once and then one every kProbeTicks ticks in turn, to its
// end; lets every row printed meanwhile (PrintRow) tell whether the machine
// was loaded beyond its cores. One for the whole run of a benchmark program,
// made first in its main; at its end it prints the informing row of its
// slowest core's probes.
class LoadWatch {
 public:
  static constexpr std::chrono::milliseconds kLoadTick{100};
  static constexpr int kProbeTicks = 10;
  using Source = std::function<std::optional<unsigned>()>;
  using Prober = std::function<std::optional<double>(int core)>;
  // The machine's own: its ready tasks and its cores, the program's cores
  // probed.
  LoadWatch();
  // `source` tells the tasks ready now, `cores` the machine's (0: as many as
  // are online), `prober` times a probe on one of `probed` (tests give their
  // own); prints nothing.
  LoadWatch(Source source, unsigned cores, Prober prober = {}, std::vector<int> probed = {});
  ~LoadWatch();
  LoadWatch(const LoadWatch&) = delete;
  LoadWatch& operator=(const LoadWatch&) = delete;

  // The load so far.
  Load SoFar() const;
  // The cores' probes so far.
  CoreProbes Probes() const;

 private:
  void Sample();
  void ProbeNext();

  Source source_;
  unsigned cores_ = 0;
  unsigned loops_ = 0;  // started on purpose
  std::atomic<unsigned long long> sum_{0}, samples_{0};
  Prober prober_;
  std::vector<int> probed_;
  size_t nextProbe_ = 0;
  mutable std::mutex probesMutex_;
  CoreProbes probes_;
  bool printsCores_ = false;
  std::mutex mutex_;
  std::condition_variable stop_;
  bool stopped_ = false;
  std::thread thread_;
};

// The load of the machine while the LoadWatch of this process ran so far;
// none without one.
std::optional<Load> LoadSoFar();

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
  // Measured while the machine was loaded beyond its cores (Load): the
  // verdict says so. PrintRow sets it from the process's LoadWatch.
  bool underLoad = false;
};

// The ratio the verdict judges (see above): the median of the rounds' ratios
// (a round whose reference is nothing or less counts as beyond any ratio), or
// the medians'; none without a reference.
std::optional<double> Ratio(const Row& row);

// The ratio as the row prints it ("-" without a reference).
std::string RatioText(const Row& row);
// Whether the goal is met, as the row prints it (see above).
std::string Verdict(const Row& row);
// The row's line, with its line end.
std::string FormatRow(const Row& row);
// The row as printed: marked as taken under load where the process's
// LoadWatch saw the machine loaded beyond its cores so far.
Row AsPrinted(const Row& row);
// Prints the row as printed; with GRAVIMO_BENCH_ROUNDS set, its rounds too
// on standard error (RoundsText), for a look at their spread.
void PrintRow(const Row& row);
// "ROUNDS<tab>what<tab>the reference's runs<tab>the measured's runs", each
// run's figure after a blank, with its line end.
std::string RoundsText(const Row& row);
// The same for a row without a floor.
void PrintRow(std::string_view what, std::string_view reference, const Samples& referenceSamples,
              const Samples& measured, std::string_view unit, std::string_view goal = {});

// The number in its shortest form ("1.3", "5.5"), whatever the locale: for
// goals and texts of rows.
std::string ShortNumber(double value);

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

// Ends the benchmark program where a step of it failed: names the step and
// why on standard error, and as the line "FAILED<tab>step: why" on standard
// output, which tools/bench.sh puts into the table's header (TableText);
// the rows printed before stay in the table.
[[noreturn]] void Fail(std::string_view step, std::string_view why);
// Why a call failed by its errno, as the system says it.
std::string ErrnoText(int error);

// The runs a benchmark makes of each step (GRAVIMO_BENCH_RUNS, else the
// default given).
int Runs(int fallback);

// The plant sizes named on the command line (positive numbers), else those
// given.
std::vector<int> Sizes(int argc, char** argv, std::vector<int> fallback);

}  // namespace bench
