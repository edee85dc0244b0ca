// Loading a plant the way `veri` starts, from the first file read to the
// lab-number list's model filled: lock, reference lists, plant file,
// reports, catalogue, lab numbers through the index (and by folder scan),
// remembered entries, then the rows of the list page. Measured beside a
// plain loop on one thread that reads the same lab-number files, at 10,000
// and 50,000 lab numbers with results: the load's wall time and its
// processor time (all threads), on the threads the loader chooses, on one
// and on two (what a computer of one or two cores gets) and on twice as many
// as chosen. Also: the heap a loaded lab number holds against its file's
// bytes. The read and the loads are taken in turns.
// Run: workspace_bench [numbers ...]   (default: 10000 50000)
#include <QCoreApplication>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "bench/bench_table.h"
#include "bench/bench_werk.h"
#include "platform/file_io.h"
#include "platform/heap_pages.h"
#include "veri/workspace/ui/labnr_list_ctrl.h"
#include "veri/workspace/veri_app.h"

namespace {

// One load: the plant read and the list's rows made, as the lab-number page
// makes them. Neither taking the plant's lock before (a write, flushed to
// disk) nor the end (nothing written back) is timed.
struct Load {
  std::unique_ptr<CVeriApp> app = std::make_unique<CVeriApp>();
  std::unique_ptr<CLabNrListModel> model = std::make_unique<CLabNrListModel>();

  explicit Load(const bench::Werk& werk) {
    app->InitPathsFrom(werk.install);
    if (!app->LockPlant(werk.plantPath)) bench::Fail("plant locked", werk.plantPath);
  }
  void Run(const bench::Werk& werk, unsigned threads) {
    app->loadThreads = threads;
    if (!app->LoadPlant(werk.plantPath)) bench::Fail("plant loaded", werk.plantPath);
    std::vector<CLaborNr*> rows;
    for (auto it = app->laborNummern.rbegin(); it != app->laborNummern.rend(); ++it) rows.push_back(it->get());
    model->SetRecords(rows);
  }
  ~Load() {
    if (!app) return;
    app->laborNummernGeladen = false;
    app->ExitInstance();
  }
};

// Wall and processor milliseconds of each run of a load.
struct LoadTimes {
  bench::Samples wall, cpu;
};

// The plain read of the plant's lab-number files and the loads on each
// number of threads (0: as the loader chooses), taken in turns, so that none
// profits from what another left warm in the page cache; each round begins
// one later in their order, so that none always follows the same. Each load
// is timed after an untimed one on as many threads: the heap's per-thread
// parts are then as a load of its own kind leaves them, not as the load
// before it left them (which made a load's time swing by a quarter with the
// order of the loads).
struct Measured {
  bench::Samples read;
  std::vector<LoadTimes> loads;
  size_t bytes = 0;  // of the files read
};

Measured TimeInTurns(const bench::Werk& werk, int runs, const std::vector<unsigned>& threads) {
  Measured m;
  m.loads.resize(threads.size());
  auto read = [&] {
    m.read.values.push_back(bench::TimeMs(1, [&] {
                              m.bytes = 0;
                              std::string content;
                              for (const std::string& file : werk.files) {
                                platform::ReadFileInto(file, content);
                                m.bytes += content.size();
                              }
                            }).values[0]);
  };
  auto load = [&](size_t t) {
    Load(werk).Run(werk, threads[t]);
    Load load(werk);
    const std::clock_t cpu = std::clock();
    m.loads[t].wall.values.push_back(bench::TimeMs(1, [&] { load.Run(werk, threads[t]); }).values[0]);
    m.loads[t].cpu.values.push_back(1000.0 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC);
  };
  const size_t steps = threads.size() + 1;  // the read, then each load
  for (int i = 0; i < runs; ++i) {
    for (size_t k = 0; k < steps; ++k) {
      const size_t step = (static_cast<size_t>(i) + k) % steps;
      bench::Warm(werk);
      if (step == 0)
        read();
      else
        load(step - 1);
    }
  }
  return m;
}

struct Heap {
  double perNumber = 0;  // bytes in use after the load, per lab number
  double fileBytes = 0;  // file bytes per lab number
  size_t numbers = 0;
};

Heap MeasureHeap(const bench::Werk& werk, size_t bytes) {
  Heap heap;
  Load load(werk);
  const size_t before = bench::HeapInUse();
  load.Run(werk, 0);
  heap.numbers = load.app->laborNummern.size();
  heap.perNumber = static_cast<double>(bench::HeapInUse() - before) / static_cast<double>(heap.numbers);
  heap.fileBytes = static_cast<double>(bytes) / static_cast<double>(heap.numbers);
  return heap;
}

}  // namespace

int main(int argc, char** argv) {
  // The heap as veri's start has it.
  platform::GrowHeapAhead();
  // Rows printed while the machine was loaded beyond its cores say so.
  const bench::LoadWatch loadWatch;
  // The list's rows hold Qt texts; no window is made.
  QCoreApplication qapp(argc, argv);
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {10000, 50000};
  const int runs = bench::Runs(7);

  std::vector<Heap> heaps;
  for (int numbers : sizes) {
    const bench::Werk& werk = bench::MakeWerk(numbers);
    const std::string n = std::to_string(numbers);
    // The threads the loader chooses pay: faster than one, and twice as many
    // would not be faster (only cost more processor time).
    const unsigned chosen = LoadThreadsFor(werk.files.size());
    const Measured m = TimeInTurns(werk, runs, {0, 1, 2, 2 * chosen});
    const bench::Samples& read = m.read;
    const size_t bytes = m.bytes;
    const LoadTimes& load = m.loads[0];
    const std::string reference = "read the same files, one thread";
    bench::PrintRow("load " + n + " lab numbers: first file read to list model filled", reference, read, load.wall,
                    "ms", "<= 2");
    const std::string threads = std::to_string(chosen) + " threads (as chosen)";
    bench::PrintRow("load " + n + " on " + threads + ": processor time", reference, read, load.cpu, "ms", "<= 2");
    bench::PrintRow("load " + n + " on one thread: wall time", reference, read, m.loads[1].wall, "ms", "<= 2");
    bench::PrintRow("load " + n + " on two threads: wall time", reference, read, m.loads[2].wall, "ms", "<= 2");

    // Without an index the shared folder is scanned.
    const std::string index = werk.data + "/#daten/#labornummern/#" + werk.plantId + ".veriLabnrs";
    platform::RenameReplacing(index, index + ".kept");
    const Measured scan = TimeInTurns(werk, runs, {0});
    platform::RenameReplacing(index + ".kept", index);
    bench::PrintRow("load " + n + " lab numbers by folder scan (no index)", reference, scan.read, scan.loads[0].wall,
                    "ms");

    if (chosen > 1) {
      const LoadTimes& one = m.loads[1];
      const LoadTimes& twice = m.loads[3];
      bench::PrintRow("load " + n + " on " + threads + ": wall time", "the same on one thread", one.wall, load.wall,
                      "ms", "< 1");
      bench::PrintRow("load " + n + " on " + threads + ": processor time", "the same on one thread", one.cpu, load.cpu,
                      "ms");
      bench::PrintRow("load " + n + " on " + std::to_string(2 * chosen) + " threads: wall time", "on " + threads,
                      load.wall, twice.wall, "ms", ">= 0.9");
      bench::PrintRow("load " + n + " on " + std::to_string(2 * chosen) + " threads: processor time", "on " + threads,
                      load.cpu, twice.cpu, "ms");
    }
    heaps.push_back(MeasureHeap(werk, bytes));
    bench::PrintRow("heap per loaded lab number (" + n + ")", "its file's bytes", bench::Fixed(heaps.back().fileBytes),
                    bench::Fixed(heaps.back().perNumber), "bytes", "<= 3");
  }
  if (heaps.size() >= 2) {
    // The growth from the smallest to the largest plant: the fixed base drops out.
    const Heap& a = heaps.front();
    const Heap& b = heaps.back();
    const double perNumber =
        (b.perNumber * static_cast<double>(b.numbers) - a.perNumber * static_cast<double>(a.numbers)) /
        static_cast<double>(b.numbers - a.numbers);
    bench::PrintRow(
        "heap per further lab number (" + std::to_string(a.numbers) + " to " + std::to_string(b.numbers) + ")",
        "its file's bytes", bench::Fixed(b.fileBytes), bench::Fixed(perNumber), "bytes", "<= 3");
  }
  return 0;
}
