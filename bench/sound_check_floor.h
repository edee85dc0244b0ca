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
#include "bench/bench_werk.h"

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
// The parts of a start of `veri` at the plant's lab-number folder, each
// measured alone, run by run: the load of the plant's own files as the
// start takes it (the files of its index read and parsed on the program's
// threads, LoadThreadsFor, each record kept as the start keeps it); the
// look that runs beside the load (the other plants' indexes read on a
// thread of their own while the folder is listed on another, keeping the
// files the plant's index does not name; then those no other index names);
// then the stamp of each file so kept, on the threads. The start hides the look
// behind its load: the least wall time of the two together is the most of
// the load, the look, and their processor time spread over the cores
// (SpreadBeside), after which come the stamps. What other plants' files add
// to this is the floor of the wall time they add to a start (less the same
// of the plant alone).
struct StartTeile {
  // `liste` the look on two threads, `listeEinFaden` the same on one: the
  // start can take neither less wall time than the one nor less processor
  // time than the other.
  Zeiten laden, liste, listeEinFaden, stempel;

  void Append(const StartTeile& other);
  // The least wall time of such a start, run by run.
  Samples Least() const;
};
StartTeile StartCheckParts(const Werk& werk);
// The plant's own files are the same beside other plants as alone (MakeWerk
// makes the same plant): both floors of a round count the least load of
// the two, so that what chance gave either load does not enter what the
// other plants' files add. Each holds this round's parts (one run).
void SameLoad(StartTeile& beside, StartTeile& alone);

// The least wall time of work with a look on threads beside it, where a
// program hides the look behind that work (a report looks through the
// plant's files while it lays the PDF out; a start lists the folder while
// it loads the plant's files): the work alone, the look alone, or the
// processor time of both spread over the cores this process may use,
// whichever is most, run by run (`workMs` and `workCpuMs` the work's wall
// and processor time alone, `lookMs` the look's wall time alone on the
// program's threads, `lookCpuMs` its processor time at its least, on one
// thread: threads that share the look cost more than it, which no floor may
// count; all of the same rounds). The look measured beside the work would
// tell how the system happened to share the cores between them that round,
// not what the look must add.
Samples SpreadBeside(const Samples& workMs, const Samples& workCpuMs, const Samples& lookMs, const Samples& lookCpuMs);

// Processor time this process used so far (all its threads), and the
// processes it has waited for, in milliseconds.
double ProcessorMs();
double ChildrenProcessorMs();

}  // namespace bench
