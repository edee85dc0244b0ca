#pragma once
// The plant the benchmarks measure on: a demo plant whose lab numbers all
// carry results (a grading and a few criteria each, tools/demo_data.h), with
// an installation folder beside it that points at it, as `veri` is
// installed.
//
// With GRAVIMO_BENCH_DATEN set (tools/bench.sh sets it) the plants are made
// there once and every benchmark of the run uses them; a plant found there
// is taken as it is. Otherwise each is made in a temporary folder that goes
// when the benchmark ends.
#include <string>
#include <vector>

namespace bench {

struct Werk {
  std::string data;     // the data folder
  std::string install;  // installation folder: datenpfad.txt, "#systemdaten"
  std::string system;   // its "#systemdaten"
  std::string plantId;
  std::string plantPath;  // the plant file
  // The lab-number files of the plant's index, in its order.
  std::vector<std::string> files;
  // Made by this process (not found made by an earlier one).
  bool made = false;
};

// Other plants in the plant's data folder: the lab-number folder is shared.
struct Nachbarn {
  int plants = 0;     // how many
  int numbers = 0;    // lab numbers of each, without results
  bool index = true;  // whether they have their lab-number indexes
};

// The plant of `numbers` lab numbers (with `nachbarn` beside it in its data
// folder); ends the benchmark with a message when it cannot be made. The
// plant is the same with or without neighbours.
const Werk& MakeWerk(int numbers, const Nachbarn& nachbarn = {});

// The same plant (without neighbours) made anew in a folder of its own,
// which goes once it is made: what the generator takes where MakeWerk found
// the plant made by an earlier run.
void MakeWerkAnew(int numbers);

// Reads every file of the plant's data folder that a start or a report
// reads (its lab-number folder, shared with its neighbours, and its plant
// files), untimed, before the steps that are set against each other: the
// machine pages out file contents not read for a while (on the benchmark's
// virtual machine some of a plant's files within a minute: 2-8 % of 50,000
// after 30-70 s), and a step that finds some of its files on disk waits for
// them by chance, 10 % and more of a start.
void Warm(const Werk& werk);

}  // namespace bench
