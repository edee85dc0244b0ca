#pragma once
// The least a sound check of a folder all plants share can cost: a plain
// loop that lists the folder and asks the stamp of every file in it (statx:
// inode, size and change time), on one thread or on the threads the
// programs use for as many files (platform::ThreadsFor). A load or a report
// that believes what it remembered of a file only while the file has the
// same stamp pays at least this; the benchmarks set what they pay above the
// same work without the shared folder against it.
#include <string>

#include "bench/bench_table.h"

namespace bench {

// Wall and processor time (all threads of this process) of several runs.
struct Zeiten {
  Samples ms, cpuMs;
  size_t files = 0;  // the files the folder held
};

Zeiten SoundCheckFloor(const std::string& folder, int runs, bool threads);

// What a load or report that looks at every file may cost above the same
// work without the shared folder: this many times the floor (on the
// program's threads).
inline constexpr double kAboveFloor = 1.5;
// Whether a goal for the ratio against `alone` (e.g. 1.2) leaves room for
// that: where it does not, the floor itself rules the ratio out, and the row
// is judged against the floor instead.
bool RatioLeavesRoom(const Zeiten& floor, const Samples& alone, double ratio);

// Processor time this process used so far (all its threads), and the
// processes it has waited for, in milliseconds.
double ProcessorMs();
double ChildrenProcessorMs();

}  // namespace bench
