// `veri` from its start to its painted main window, as the plant selection
// starts it, on the offscreen platform: the time from starting the process
// to the line "shown" it writes once its main window has been painted
// (GRAVIMO_REPORT_SHOWN; the window then closes and the program ends the
// usual way, untimed). On plants of 1,000 and 10,000 lab numbers with
// results, beside its reference: the same start of an empty Qt window
// (bench/empty_window) plus twice a plain one-thread read of the plant's
// lab-number files; and beside `veri` on a plant of ten numbers (its own
// fixed start) plus the same reads. Also the peak memory of `veri` at that
// moment. The start grows with the plant's numbers no faster than they do:
// what a start of 50,000 numbers costs above veri with ten, against the same
// of 10,000, in wall as in processor time, at most kLinear times the five
// times the numbers. The plants alone (those of that growth among them),
// and the plant beside others with their indexes and alone, are started
// kStartsPerRound times a round, in turns, the middle start counting:
// their differences are small against what one start varies by.
// The shared lab-number folder costs a plant little: the start on 50,000
// numbers beside five other plants of 50,000 each against the same plant
// alone (at most 5 % more; it reads their indexes and lists their files,
// which on three cores may cost more than that: what it adds is set against
// the floor of that beside the load of the plant's own files, as below), and
// a plant of six numbers beside a plant of 50,000 without
// its index against the six alone, and 50,000 beside five plants of 50,000
// without their indexes; each started once untimed before, as a computer
// that has started it before (what it learnt of the folder kept in its cache
// folder), the last two and their plants alone also once a round untimed
// right before their kTwinStarts starts, the middle counting (the memory it
// takes as a start finds it after another). And what the first start costs,
// with an empty cache folder, beside five plants of 50,000 without their
// indexes (all their files are read once), against the same plant alone.
// Where no index names the neighbours' files, every start looks at each of
// them (its stamp): what a start costs above the same plant alone, in wall
// and in processor time (the whole run), is set against the floor of such a
// sound check of the files the neighbours add (bench/sound_check_floor.h:
// that of the shared folder less that of the plant's folder alone),
// measured in the same turns: at most 1.2 times it on a quiet machine. A
// start lists the folder while it loads the plant's own files, which hides
// the listing: its wall time is set against the least of that look beside
// the same load, their processor time spread over the cores
// (StartCheckParts), its processor time against the plain look. The
// first start's reading of the files no index names is shown split into the
// listing, the stamps, the reading and the parsing of their heads. Also the
// peak memory beside 250,000 foreign files and the size of the cache file
// that remembers them.
// With the machine busy (GRAVIMO_BENCH_BUSY, set by tools/bench.sh, which
// starts the busy loops: "others" on every core but the benchmark's, "all"
// on its own cores too) only the plant of six numbers beside 50,000 foreign
// files and alone is measured, against the floor with the goal of such a
// machine.
// Run: veri_start_bench [numbers ...]   (default: 1000 10000 50000)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_table.h"
#include "bench/bench_werk.h"
#include "bench/sound_check_floor.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "platform/heap_pages.h"
#include "platform/parallel.h"
#include "platform/private_folder.h"
#include "platform/system_info.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/veri_app.h"
#include "veri/workspace/workspace_files.h"

namespace {

// How much faster than the numbers what a start adds may grow.
constexpr double kLinear = 1.1;
// How often a round starts a plant whose start is set against another's
// by a difference small against what a start varies by: 30-90 ms against
// +-40 ms at 50,000 numbers on 3 cores (with three, the start beside
// plants with their indexes above alone still went -15 to +48 ms from
// round to round, against a floor of 31-53 ms).
constexpr int kStartsPerRound = 5;
// How often a round starts a plant beside files no index names, and the
// same alone, each after an untimed start of its own: the middle counts. A
// start beside 250,000 such files went 650-950 ms from round to round on 3
// quiet cores (its plant alone 400-500), one start a round left the
// median of the rounds' ratios against their floor 1.07-1.22 from run to
// run.
constexpr int kTwinStarts = 3;

struct Start {
  double ms = 0;
  double peakMb = 0;  // the process's peak resident memory when it was shown
  double cpuMs = 0;   // processor time of the whole run, all its threads
};

double PeakMb(qint64 pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;  // kB
  return 0;
}

// One start of the program with the arguments; ends the benchmark when the
// program does not report its window.
Start StartOnce(const std::string& program, const QStringList& arguments, const std::string& folder) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("GRAVIMO_REPORT_SHOWN", "1");
  // Messages go to a file, never into a box nobody closes.
  environment.insert("GRAVIMO_MESSAGE_LOG", QString::fromStdString(folder + "/messages.log"));
  environment.insert("XDG_CONFIG_HOME", QString::fromStdString(folder + "/config"));
  environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(folder + "/runtime"));
  environment.insert("XDG_CACHE_HOME", QString::fromStdString(folder + "/cache"));
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);

  Start start;
  const double cpu = bench::ChildrenProcessorMs();
  QElapsedTimer clock;
  clock.start();
  process.start(QString::fromStdString(program), arguments);
  while (!process.canReadLine()) {
    if (!process.waitForReadyRead(60000))
      bench::Fail("start of " + program + " " + arguments.join(' ').toStdString(),
                  "it did not report its window within a minute (" +
                      (process.state() == QProcess::NotRunning ? "ended with " + std::to_string(process.exitCode())
                                                               : std::string("still running")) +
                      "; see " + folder + "/messages.log)");
  }
  start.ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  start.peakMb = PeakMb(process.processId());
  process.waitForFinished(60000);
  start.cpuMs = bench::ChildrenProcessorMs() - cpu;
  return start;
}

// The middle of several starts of the same plant: the median of their
// times, the highest peak.
Start Middle(std::vector<Start> starts) {
  auto median = [&](auto field) {
    std::vector<double> values;
    for (const Start& start : starts) values.push_back(start.*field);
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
  };
  Start middle{median(&Start::ms), 0, median(&Start::cpuMs)};
  for (const Start& start : starts) middle.peakMb = std::max(middle.peakMb, start.peakMb);
  return middle;
}

struct Starts {
  bench::Samples ms, peakMb, cpuMs;

  void Add(const Start& start) {
    ms.values.push_back(start.ms);
    peakMb.values.push_back(start.peakMb);
    cpuMs.values.push_back(start.cpuMs);
  }
};

// The first start's work on the files no index names, as plain loops on the
// threads the program uses: the listing, their stamps, reading them, and
// reading and parsing their heads (ReadLaborNrKopf).
struct Teile {
  bench::Samples listing, stamps, reading, readingParsing;
  size_t files = 0;  // in the folder
};

void MeasureTeile(const bench::Werk& werk, Teile& teile) {
  const std::string folder = werk.data + "/#daten/#labornummern";
  std::vector<std::string> index, names;
  if (!ReadLaborNrIndex(LaborNrIndexPath(werk.data, werk.plantId), index))
    bench::Fail("first start's floor", "no lab-number index in " + werk.data);
  std::sort(index.begin(), index.end());
  teile.listing.values.push_back(bench::TimeMs(1, [&] {
                                   std::vector<std::string> all;
                                   platform::ListFolderFiles(folder, all);
                                   teile.files = all.size();
                                   names.clear();
                                   for (std::string& name : all)
                                     if (name.ends_with(".labnr") &&
                                         !std::binary_search(index.begin(), index.end(), name))
                                       names.push_back(std::move(name));
                                 }).values[0]);
  // As many threads as the start takes for those files.
  const unsigned threads = LoadThreadsFor(names.size());
  const platform::OpenFolder offen(folder);
  teile.stamps.values.push_back(bench::TimeMs(1, [&] {
                                  platform::ForEachIndex(names.size(), threads,
                                                         [&](size_t i) { (void)offen.StampOf(names[i]); });
                                }).values[0]);
  auto lies = [&](bool parse) {
    platform::ForEachIndex(names.size(), threads, [&](size_t i) {
      thread_local std::string bytes;
      platform::FileStamp stamp;
      if (offen.ReadInto(names[i], bytes, stamp) && parse) (void)ReadLaborNrKopf(bytes);
    });
  };
  teile.reading.values.push_back(bench::TimeMs(1, [&] { lies(false); }).values[0]);
  teile.readingParsing.values.push_back(bench::TimeMs(1, [&] { lies(true); }).values[0]);
}

std::string Prepared(const std::string& folder) {
  for (const char* sub : {"config", "runtime", "cache"}) {
    if (!platform::PrivateFolder().Open(folder + "/" + sub, true))
      bench::Fail("folders of the starts made", "no private folder " + folder + "/" + sub);
  }
  return folder;
}

// How busy tools/bench.sh made the machine: what the rows then say, and
// what a start beside other plants' files may cost above the plant alone,
// so many times the floor of the look at the files they add.
struct Maschine {
  std::string what;  // appended to the rows: "" for a quiet machine
  double aboveFloor = 1.2;
};

Maschine MaschineNow() {
  const std::string busy = platform::Environment("GRAVIMO_BENCH_BUSY").value_or("");
  if (busy == "others") return {" (the machine's other cores busy)", 1.5};
  if (busy == "all") return {" (every core busy, its own 3 times over)", 2};
  if (!busy.empty()) {
    bench::Fail("GRAVIMO_BENCH_BUSY read", "\"others\" or \"all\", not \"" + busy + "\"");
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  // The floors model veri's start in this process: on the heap veri has.
  platform::GrowHeapAhead();
  // Rows printed while the machine was loaded beyond its cores say so.
  const bench::LoadWatch loadWatch;
  QCoreApplication app(argc, argv);
  const Maschine maschine = MaschineNow();
  const bool busy = !maschine.what.empty();
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {1000, 10000, 50000};
  // Rounds of some ten seconds: more of them steady the median of the paired
  // starts' ratios while a core runs slowed for a while (with seven, the
  // plant beside five indexed plants went 1.02-1.15 from run to run). The
  // start beside plants with their indexes against its floor, some 50 ms
  // above 600, and the growth from 10,000 to 50,000 numbers, a ratio of two
  // differences, need more than eleven: with eleven, the medians their
  // rounds allow spread over 0.3-1.2 and 5.1-5.8.
  const int runs = bench::Runs(21);
  // What only informs (the first start's parts, the floors on one thread)
  // is taken in every third round.
  auto informs = [](int round) { return round % 3 == 0; };

  // `veri` on a plant of ten numbers: its own fixed start (reading the
  // reference lists, building its main window), for comparison.
  const int kKlein = 10;
  struct Plant {
    int numbers;
    const bench::Werk* werk;
    std::string veri, folder;
    Starts start;
    bench::Samples read;
  };
  std::vector<Plant> plants;
  if (!busy) {
    for (int numbers : sizes) plants.push_back({numbers, nullptr, {}, {}, {}, {}});
    plants.push_back({kKlein, nullptr, {}, {}, {}, {}});
  }
  // The plants beside others, and the same alone.
  struct Nachbarschaft {
    int numbers;
    bench::Nachbarn nachbarn;
    bool kalt;  // each start with an empty cache folder
    std::string what, goal;
    Plant alone, beside;
  };
  std::vector<Nachbarschaft> nachbarschaften = {
      {50000, {5, 50000, true}, false, "beside 5 other plants of 50,000 numbers", "<= 1.05", {}, {}},
      {6, {1, 50000, false}, false, "beside a plant of 50,000 numbers without its index", "<= 1.5", {}, {}},
      {50000, {5, 50000, false}, false, "beside 5 other plants of 50,000 numbers without their indexes", "", {}, {}},
      {50000,
       {5, 50000, false},
       true,
       "beside 5 other plants of 50,000 numbers without their indexes, first start (empty cache folder)",
       "<= 4",
       {},
       {}}};
  // A busy machine: the plant of six numbers beside 50,000 foreign files.
  if (busy) nachbarschaften = {nachbarschaften[1]};
  // The floor of a sound check of each shared folder whose files no index
  // names and of the folder of the same plant alone, on one thread and on
  // the program's threads, in the same turns; and beside the load of the
  // plant's own files, behind which a start hides its listing.
  struct Boden {
    bench::Zeiten beside1, beside, alone1, alone;
    bench::StartTeile besideStart, aloneStart;
  };
  std::vector<Boden> boden(nachbarschaften.size());
  Teile teile;
  std::vector<Plant*> all;
  for (Plant& plant : plants) all.push_back(&plant);
  for (Nachbarschaft& n : nachbarschaften) {
    n.alone = {n.numbers, &bench::MakeWerk(n.numbers), {}, {}, {}, {}};
    n.beside = {n.numbers, &bench::MakeWerk(n.numbers, n.nachbarn), {}, {}, {}, {}};
    all.push_back(&n.alone);
    all.push_back(&n.beside);
  }
  for (Plant* plant : all) {
    if (!plant->werk) plant->werk = &bench::MakeWerk(plant->numbers);
    // `veri` runs from the plant's installation folder, as installed.
    plant->veri = plant->werk->install + "/veri";
    if (!platform::CopyFileAtomically(GRAVIMO_INSTALL_DIR "/veri", plant->veri) ||
        !platform::MakeExecutable(plant->veri))
      bench::Fail("veri installed", "not copied to " + plant->veri);
    plant->folder = Prepared(plant->werk->install + "/../start");
  }
  // Started once before: what a start learns of the shared folder is kept.
  for (Nachbarschaft& n : nachbarschaften)
    for (Plant* plant : {&n.alone, &n.beside})
      StartOnce(plant->veri, {QString::fromStdString(plant->werk->plantPath)}, plant->folder);
  // The first start: nothing learnt.
  auto vergiss = [](const Plant& plant) {
    if (!platform::RemoveFolderTreeIfPresent(plant.folder + "/cache") ||
        !platform::PrivateFolder().Open(plant.folder + "/cache", true))
      bench::Fail("cache folder emptied", plant.folder + "/cache");
  };

  // Everything in turns, so that no start profits from what another left
  // warm (its memory, the processor's caches); the files a plant's starts
  // read are read untimed just before them, so that none finds them paged
  // out by chance (bench::Warm).
  Starts empty, emptyText;
  for (int i = 0; i < runs; ++i) {
    if (!busy) {
      empty.Add(StartOnce(GRAVIMO_BENCH_DIR "/empty_window", {}, plants.front().folder));
      emptyText.Add(StartOnce(GRAVIMO_BENCH_DIR "/empty_window", {"--text"}, plants.front().folder));
    }
    // Starts whose difference is small against what one start varies by
    // (the growth: 10,000 numbers above veri with 10; 50,000 beside plants
    // with their indexes above alone) are taken kStartsPerRound times a
    // round, in turns: the round's figure is their middle.
    auto startInTurns = [&](const std::vector<Plant*>& turn, int times) {
      std::vector<std::vector<Start>> starts(turn.size());
      for (int t = 0; t < times; ++t)
        for (size_t p = 0; p < turn.size(); ++p)
          starts[p].push_back(
              StartOnce(turn[p]->veri, {QString::fromStdString(turn[p]->werk->plantPath)}, turn[p]->folder));
      for (size_t p = 0; p < turn.size(); ++p) turn[p]->start.Add(Middle(starts[p]));
    };
    std::vector<Plant*> turn;
    for (const Plant& plant : plants) bench::Warm(*plant.werk);
    for (Plant& plant : plants) {
      plant.read.values.push_back(bench::TimeMs(1, [&] {
                                    std::string content;
                                    for (const std::string& file : plant.werk->files)
                                      platform::ReadFileBytes(file, content);
                                  }).values[0]);
      turn.push_back(&plant);
    }
    startInTurns(turn, kStartsPerRound);
    // Starts kTwinStarts times a round, after an untimed start of the same
    // plant: each finds the memory the start before gave back as it left it.
    // On a virtual machine whose host takes back the memory its guest has
    // freed for a while, a start that came later pays the first touch of
    // what it takes anew: clearing its heap's pages cost the plant alone
    // 150-300 ms of processor time after the files were read untimed, and
    // 15-30 ms right after another start (perf, 3 pinned cores); the start
    // beside the neighbours, right after the plant alone, found that
    // plant's pages and paid the less, which the difference of the two
    // counted as the neighbours' gain.
    // The first start, with an empty cache folder, is taken right after the
    // plant alone: reading every file no index names dwarfs what its
    // memory adds.
    auto startAfterItsTwin = [&](Plant& plant) {
      StartOnce(plant.veri, {QString::fromStdString(plant.werk->plantPath)}, plant.folder);
      startInTurns({&plant}, kTwinStarts);
    };
    for (size_t k = 0; k < nachbarschaften.size(); ++k) {
      Nachbarschaft& n = nachbarschaften[k];
      if (n.kalt) vergiss(n.beside);
      bench::Warm(*n.alone.werk);
      bench::Warm(*n.beside.werk);
      if (n.nachbarn.index || n.kalt) {
        startInTurns({&n.alone, &n.beside}, n.nachbarn.index ? kStartsPerRound : 1);
      } else {
        startAfterItsTwin(n.alone);
        startAfterItsTwin(n.beside);
      }
      if (n.kalt) {
        if (informs(i)) MeasureTeile(*n.beside.werk, teile);
        continue;
      }
      bench::StartTeile beside = bench::StartCheckParts(*n.beside.werk);
      bench::StartTeile alone = bench::StartCheckParts(*n.alone.werk);
      bench::SameLoad(beside, alone);
      boden[k].besideStart.Append(beside);
      boden[k].aloneStart.Append(alone);
      // Files other plants' indexes name are not looked at one by one.
      if (n.nachbarn.index) continue;
      const std::string folder = "/#daten/#labornummern";
      if (informs(i)) {
        boden[k].beside1.Append(bench::SoundCheckFloor(n.beside.werk->data + folder, 1, false));
        boden[k].alone1.Append(bench::SoundCheckFloor(n.alone.werk->data + folder, 1, false));
      }
      boden[k].beside.Append(bench::SoundCheckFloor(n.beside.werk->data + folder, 1, true));
      boden[k].alone.Append(bench::SoundCheckFloor(n.alone.werk->data + folder, 1, true));
    }
  }

  // The empty window is painted before Qt has set up its fonts; a window
  // with text (every real one) pays for that first.
  if (!busy) {
    bench::PrintRow("start of an empty Qt window to its painting", "-", bench::Fixed(0), empty.ms, "ms");
    bench::PrintRow("start of an empty Qt window with one line of text to its painting", "the empty window", empty.ms,
                    emptyText.ms, "ms");
    bench::PrintRow("veri with " + std::to_string(kKlein) + " lab numbers: start to painted main window",
                    "empty Qt window with text", emptyText.ms, plants.back().start.ms, "ms");
  }
  for (size_t p = 0; p + 1 < plants.size(); ++p) {
    const Plant& plant = plants[p];
    const Plant& klein = plants.back();
    const std::string n = std::to_string(plant.numbers);
    // No goal: the fixed part of a start is veri's own main window (the row
    // against veri on ten numbers shows the load adds about 2 x the read).
    bench::PrintRow("veri with " + n + " lab numbers: start to painted main window",
                    "empty Qt window + 2 x read the files, one thread", empty.ms.Plus(plant.read.Times(2)),
                    plant.start.ms, "ms");
    bench::PrintRow("veri with " + n + " lab numbers: start to painted main window",
                    "empty Qt window with text + 2 x read the files, one thread",
                    emptyText.ms.Plus(plant.read.Times(2)), plant.start.ms, "ms");
    bench::PrintRow("veri with " + n + " lab numbers: start to painted main window",
                    "veri with " + std::to_string(kKlein) + " + 2 x read the files, one thread",
                    klein.start.ms.Plus(plant.read.Times(2)), plant.start.ms, "ms");
    if (plant.numbers == 10000)
      bench::PrintRow("veri with " + n + " lab numbers: peak memory at the painted window", "limit", bench::Fixed(150),
                      plant.start.peakMb, "MB", "< 1");
    else
      bench::PrintRow("veri with " + n + " lab numbers: peak memory at the painted window", "-", bench::Fixed(0),
                      plant.start.peakMb, "MB");
  }
  // What the start adds to veri with ten numbers grows as the numbers do:
  // from the smallest plant of 10,000 numbers or more to the largest.
  const Plant* klein = nullptr;
  const Plant* gross = nullptr;
  for (size_t p = 0; p + 1 < plants.size(); ++p) {
    if (plants[p].numbers >= 10000 && (!klein || plants[p].numbers < klein->numbers)) klein = &plants[p];
    if (!gross || plants[p].numbers > gross->numbers) gross = &plants[p];
  }
  if (klein && gross && gross->numbers > klein->numbers) {
    const double times = static_cast<double>(gross->numbers) / klein->numbers;
    const std::string goal = "<= " + bench::ShortNumber(std::round(kLinear * times * 100) / 100);
    const std::string what = "veri with " + std::to_string(gross->numbers) +
                             " lab numbers: start to painted main window, above veri with " + std::to_string(kKlein);
    const std::string reference = "the same of veri with " + std::to_string(klein->numbers) + " (x " +
                                  bench::ShortNumber(times) + " the numbers)";
    const Plant& zehn = plants.back();
    bench::PrintRow(what, reference, klein->start.ms.Minus(zehn.start.ms), gross->start.ms.Minus(zehn.start.ms), "ms",
                    goal);
    bench::PrintRow(what + ", processor time of the run", reference + ", processor time",
                    klein->start.cpuMs.Minus(zehn.start.cpuMs), gross->start.cpuMs.Minus(zehn.start.cpuMs), "ms", goal);
    // Where the start grows faster than its numbers, the plain reading of
    // the same files may too (the memory and the file system's caches of a
    // larger plant): the same growth of that read beside it.
    bench::PrintRow("  the plain read of the plant's files, one thread, plant of " + std::to_string(gross->numbers) +
                        " against " + std::to_string(klein->numbers),
                    "the same of the plant of " + std::to_string(klein->numbers), klein->read, gross->read, "ms");
    // Veri reads the font configuration beside its application's start; the
    // rest of its font setup for its first window (the wait box) veri with
    // ten numbers does while nothing else is to be done, a larger plant's
    // start beside the load of its files, where it costs a share of the
    // cores only. What the numbers add is then taken short by up to that
    // setup in both plants, which weighs most in the smaller: the growth with
    // the whole setup of a plain window (an empty window's first line of
    // text above the empty window) counted as hidden, beside it.
    const bench::Samples fonts = emptyText.ms.Minus(empty.ms);
    bench::PrintRow("  the same, the font setup of veri with " + std::to_string(kKlein) +
                        " counted as hidden in the larger plants' starts",
                    reference + ", the same setup counted", klein->start.ms.Minus(zehn.start.ms).Plus(fonts),
                    gross->start.ms.Minus(zehn.start.ms).Plus(fonts), "ms");
  }
  for (size_t k = 0; k < nachbarschaften.size(); ++k) {
    const Nachbarschaft& n = nachbarschaften[k];
    const std::string plant = "veri with " + std::to_string(n.numbers) + " lab numbers";
    const std::string what = n.what + maschine.what;
    bench::Row start{plant + " " + what + ": start to painted main window",
                     "the same plant alone",
                     n.alone.start.ms,
                     n.beside.start.ms,
                     "ms",
                     n.goal,
                     {}};
    if (n.nachbarn.index) {
      // Beside plants with their indexes a start reads those indexes and
      // lists the folder, which holds their files too: what it costs above
      // the plant alone is set against the floor of that, beside the load of
      // the plant's own files, which hides it in the start.
      start.floor = boden[k].besideStart.Least().Minus(boden[k].aloneStart.Least());
      start.aboveFloor = maschine.aboveFloor;
      bench::PrintRows(
          bench::WithFloorRow(start,
                              "floor: read the plant's files (threads), beside them read the other "
                              "plants' indexes (one thread) and list the folder (another), spread over the "
                              "cores, less the same of the plant alone"));
      bench::PrintRow(plant + " " + what + ": processor time of the run", "the same plant alone", n.alone.start.cpuMs,
                      n.beside.start.cpuMs, "ms");
      continue;
    }
    if (n.kalt) {
      bench::PrintRow(start);
      bench::PrintRow(plant + " " + what + ": processor time of the run", "the same plant alone", n.alone.start.cpuMs,
                      n.beside.start.cpuMs, "ms");
    } else {
      // Every start beside plants without their indexes looks at each of
      // their files: what it costs above the plant alone is set against the
      // floor of that look at the files the neighbours add (the plant alone
      // lists its own files too). Its wall time against that look beside the
      // load of the plant's own files, which hides the listing in the start.
      const bench::Zeiten added1 = boden[k].beside1.Minus(boden[k].alone1);
      const bench::Zeiten added = boden[k].beside.Minus(boden[k].alone);
      const std::string floor =
          "floor: list the folder, stamp of each file (threads), less the same of the plant alone";
      start.floor = boden[k].besideStart.Least().Minus(boden[k].aloneStart.Least());
      start.aboveFloor = maschine.aboveFloor;
      bench::PrintRows(
          bench::WithFloorRow(start,
                              "floor: read the plant's files (threads), beside them read the other "
                              "plants' indexes (one thread) and list the folder (another), spread over the "
                              "cores, then stamp each file no index names (threads), less the same of "
                              "the plant alone"));
      bench::PrintRow(bench::AboveFloorRow(
          plant + " " + what + ": processor time of the run, above the same plant alone", floor + ", processor time",
          added.cpuMs, n.beside.start.cpuMs.Minus(n.alone.start.cpuMs), "ms", maschine.aboveFloor));
      bench::PrintRow("floor of a sound check of the files the neighbours add to the shared lab-number folder (" +
                          std::to_string(boden[k].beside.files) + " files, " + std::to_string(boden[k].alone.files) +
                          " of the plant alone): list it, stamp of each file, one thread" + maschine.what,
                      "-", bench::Fixed(0), added1.ms, "ms");
      bench::PrintRow("the same, processor time", "-", bench::Fixed(0), added1.cpuMs, "ms");
      bench::PrintRow("the same on the program's threads", "-", bench::Fixed(0), added.ms, "ms");
      bench::PrintRow("the same on the program's threads, processor time", "-", bench::Fixed(0), added.cpuMs, "ms");
    }
    if (n.numbers >= 50000) {
      // The first start learns every foreign file: it has no limit.
      bench::PrintRow(plant + " " + what + ": peak memory at the painted window", n.kalt ? "-" : "limit",
                      bench::Fixed(n.kalt ? 0 : 200), n.beside.start.peakMb, "MiB", n.kalt ? "" : "<= 1");
    }
    if (n.kalt) {
      const std::string of =
          " of the " + std::to_string(n.nachbarn.plants * n.nachbarn.numbers) + " files no index names";
      bench::PrintRow("the first start's floor, on the program's threads: listing the folder (" +
                          std::to_string(teile.files) + " files)",
                      "-", bench::Fixed(0), teile.listing, "ms");
      bench::PrintRow("the same: the stamps" + of, "-", bench::Fixed(0), teile.stamps, "ms");
      bench::PrintRow("the same: reading" + of, "-", bench::Fixed(0), teile.reading, "ms");
      bench::PrintRow("the same: reading and parsing the heads" + of, "-", bench::Fixed(0), teile.readingParsing, "ms");
    } else if (n.numbers >= 50000) {
      // What the cache remembers of the foreign files.
      std::vector<std::string> caches;
      const std::string cacheFolder = n.beside.folder + "/cache/gravimo";
      double bytes = 0;
      if (platform::ListFolderFiles(cacheFolder, caches))
        for (const std::string& cache : caches)
          bytes += static_cast<double>(platform::FileSize(cacheFolder + "/" + cache).value_or(0));
      bench::PrintRow(plant + " " + what + ": the cache file", "limit", bench::Fixed(12.6), bench::Fixed(bytes / 1e6),
                      "MB", "<= 1");
    }
  }
  return 0;
}
