#pragma once
// What every benchmark shares: timing a step several times, and printing each
// result as a row of the one table that tools/bench.sh shows. A row pairs a
// measured figure with its reference, both measured in the same run (or a
// fixed limit the program must keep), with the minimum and the median of the
// runs, their ratio (measured median / reference median) and, where one is
// set, the goal for that ratio.
//
// Row on standard output, fields separated by tabs:
//   ROW  what  reference  ref-min  ref-median  min  median  unit  ratio  goal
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
  // Each value times the factor, or plus another's value of the same run.
  Samples Times(double factor) const;
  Samples Plus(const Samples& other) const;
};

// A figure that is no measurement (a limit the program must keep).
Samples Fixed(double value);

// Milliseconds of each of `runs` runs of the step; `before` runs untimed
// ahead of each run (a fresh object, a cleared cache).
Samples TimeMs(int runs, const std::function<void()>& step, const std::function<void()>& before = {});

// The row of the table. `goal` is the allowed ratio ("<= 2"), empty where
// the row only informs.
void PrintRow(std::string_view what, std::string_view reference, const Samples& referenceSamples,
              const Samples& measured, std::string_view unit, std::string_view goal = {});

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
