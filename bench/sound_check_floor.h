#pragma once
// The least a sound check of a folder all plants share can cost: a plain
// loop that lists the folder and asks the stamp of every file in it (statx:
// inode, size and change time), on one thread or on the threads the
// programs use for as many files (platform::ThreadsFor); or, for a report
// that follows the plant's index, one that reads the index and asks the
// stamp of each file it names up to the last the report needs. A load or a
// report that believes what it remembered of a file only while the file has
// the same stamp pays at least this; the benchmarks set what they pay above
// the same work without those files against the floor of the files that
// work adds (the floor of the larger folder less that of the smaller, run by
// run), at most kAboveFloor times it (bench/bench_table.h).
#include <string>

#include "bench/bench_table.h"

namespace bench {

// Wall and processor time (all threads of this process) of several runs.
struct Zeiten {
  Samples ms, cpuMs;
  size_t files = 0;  // the files looked at (of the last run)

  // The runs of another after these.
  void Append(const Zeiten& other);
  // Less another's of the same runs: the floor of what these look at
  // beyond it.
  Zeiten Minus(const Zeiten& other) const;
};

// Lists the folder and asks the stamp of each file.
Zeiten SoundCheckFloor(const std::string& folder, int runs, bool threads);

// Reads the index (a line of its version, then names, one a line) and asks the stamp of each
// of the first `count` files it names in the folder.
Zeiten IndexCheckFloor(const std::string& folder, const std::string& index, size_t count, int runs, bool threads);

// Processor time this process used so far (all its threads), and the
// processes it has waited for, in milliseconds.
double ProcessorMs();
double ChildrenProcessorMs();

}  // namespace bench
