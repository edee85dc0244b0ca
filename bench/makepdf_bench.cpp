// Speed of the report generator: the PDF of the frost-protection
// specification of a report of ten lab numbers, each with its sieve analysis
// and criteria, in the benchmark plants of 10,000 and 50,000 numbers
// (bench/bench_werk.h). What a report costs by the numbers it names: the
// report of the ten newest frost-protection numbers beside the same report
// in a plant of just those ten numbers (their files copied), and, informing
// only, beside the ten oldest (the demo's report), which fill other pages.
// Measured in the process (reading the report, its plant and its lab
// numbers, the content, the layout and the PDF writer; the plant's files
// looked through beside the layout, as the program does) with the cache of
// which file holds which number kept, as the program keeps it, taken in
// turns; once with that cache cleared before each run; and as the program
// `makepdf` that `veri` starts, from its start to its end, beside the start
// of an empty Qt window with one line of text (bench/empty_window). A report
// looks at every file of the plant's index up to its last number (its
// stamp): what the report of the newest costs above the same report in the
// small plant is set against the floor of such a look at the files it adds
// (bench/sound_check_floor.h: reading the index, the stamps of its files up
// to the last number, less the same of the small plant), measured in the
// same turns. The program looks while it lays the PDF out, which hides the
// look in part or whole: the floor of the wall time it adds as the program
// goes is the least the look adds to the report's layout on the process's
// cores (SpreadBeside, from the look's processor time on one thread; it
// tells where a ratio's goal leaves that no room), and the look itself is
// judged against its floor with the report's numbers proven before the
// layout, where nothing hides it; processor time, which nothing hides, as
// the program goes: in both, at most kLookAboveFloor times that floor. That
// the layout hides the look is judged too: what the report adds as the
// program goes, at most kHiddenShare of the look's own wall time; a model of
// the regression, the report that looks first and lays out afterwards (its
// numbers proven before the layout), is judged the same way in the same
// rounds and must miss it. Every size is measured in every round, in turns,
// so that the sizes are set against each other round by round too: what the
// report of the newest adds above the plant of its ten grows with the
// plant's numbers, at most kLinear times as fast, in wall as in processor
// time.
//
// Usage: makepdf_bench [lab numbers of the plant ...]   (default: 10000 50000)
#include <QGuiApplication>
#include <QProcess>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_table.h"
#include "bench/bench_werk.h"
#include "bench/sound_check_floor.h"
#include "makepdf/ui/pdf_ausgabe.h"
#include "makepdf/zeugnis_inhalt.h"
#include "makepdf/zeugnis_quellen.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "platform/system_info.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/workspace_files.h"
#include "veri/workspace/zeugn_item.h"

namespace {

namespace fs = std::filesystem;

// What the look of a report at the plant's files may cost above the same
// report in a plant of its numbers alone: so many times the floor of that
// look.
constexpr double kLookAboveFloor = 1.3;
// How much faster than the numbers what they add may grow (PrintGrowth).
constexpr double kLinear = 1.1;
// What a report may add to the same report in a plant of its numbers as the
// program goes, its look hidden behind its layout: at most this share of
// the look's own wall time. A report that looked first and laid out
// afterwards adds the whole look and more (1.05-1.2 times it, quiet, on 3
// cores); the program added 0.1-0.7 times it at 50,000 numbers on 3 quiet
// cores, where the look's processor time cannot hide whole behind a
// layout of 50 ms, and next to nothing at 10,000 or on more cores.
constexpr double kHiddenShare = 0.85;
// How often a round takes the report of the newest and the same in the plant
// of its ten, in turns (InTurns): with one of each a round, what the look
// adds to their processor time at 10,000 numbers, some 30 ms of two reports
// of 60 each, went 0.79-1.19 times its floor from run to run, and what it
// adds with the numbers proven before the layout, some 10 ms, grew 4.5-5.6
// times to 50,000 numbers. With three turns that growth, in processor time,
// still went 4.93-5.74 in five runs of the same code on 3 quiet cores (what
// the look adds at 10,000, 26-31 ms, is the difference of two reports of
// about twice that each); with five 4.99-5.27.
constexpr int kPairTurns = 5;

// The specification the demo report covers (frost protection).
constexpr const char* kVorschrift = "0004";
constexpr const char* kLabNummern = "V_0004_LABNUMMERN";

using bench::Fail;

// The demo plant's one report file.
std::string ZeugnisDatei(const std::string& data) {
  const std::string folder = data + "/#daten/#zeugnisse";
  for (const platform::FolderEntry& entry : platform::ListFolder(folder))
    if (fs::path(entry.name).extension() == ".zeugn") return folder + "/" + entry.name;
  Fail("the demo's report found", "no report in " + folder);
}

ZEUGN_ITEM LoadZeugnis(const std::string& path, const std::string& plantId) {
  std::string text;
  ZEUGN_ITEM zeugnis;
  if (!platform::ReadTextFile(path, text) || !ParseZeugnisText(text, plantId, zeugnis))
    Fail("report read", "not readable: " + path);
  return zeugnis;
}

// Ten numbers of a report, as it names them, with the places of their files
// in the index.
struct Auswahl {
  std::string auswahl;  // "[23-101][23-097]..."
  std::vector<size_t> places;
};

// The ten newest frost-protection numbers of the plant, newest first (every
// fourth number of the demo, from the fourth on, is of that mixture).
Auswahl NeuesteFrostschutzNummern(const bench::Werk& werk) {
  Auswahl neueste;
  size_t place = werk.files.size() - 1;
  while (place % 4 != 3) --place;
  for (int n = 0; n < 10; ++n, place -= 4) {
    CLaborNr record;
    if (!record.Load(werk.files[place], werk.plantId, {}))
      Fail("newest numbers found", "not readable: " + werk.files[place]);
    neueste.auswahl += "[" + record.GetValue("LABORNUMMER") + "]";
    neueste.places.push_back(place);
  }
  return neueste;
}

// The demo's report naming other numbers, written into the folder.
std::string ZeugnisMit(const std::string& vorlage, const std::string& plantId, const std::string& auswahl,
                       const std::string& folder) {
  ZEUGN_ITEM zeugnis = LoadZeugnis(vorlage, plantId);
  zeugnis.values[kLabNummern] = auswahl;
  if (!platform::EnsureFolders(folder)) Fail("report written", "no folder " + folder);
  zeugnis.path = folder + "/" + fs::path(vorlage).filename().string();
  if (!zeugnis.Save()) Fail("report written", "not written: " + zeugnis.path);
  return zeugnis.path;
}

// How many files of the plant's index a report of the selection's numbers
// looks at, in the plant's order, up to the last that holds one.
size_t Reichweite(const Auswahl& auswahl) {
  return *std::max_element(auswahl.places.begin(), auswahl.places.end()) + 1;
}

// A plant of just the ten numbers, in a data folder of its own: its plant
// file, client register, the ten files and their index, the report.
struct KleinesWerk {
  std::string data;
  std::string zeugnis;
};

KleinesWerk MakeKleinesWerk(const bench::Werk& werk, const Auswahl& auswahl, const std::string& vorlage,
                            const std::string& root) {
  KleinesWerk klein;
  klein.data = root + "/daten";
  const std::string daten = klein.data + "/#daten";
  if (!platform::RemoveFolderTreeIfPresent(root) || !platform::EnsureFolders(daten + "/#werke") ||
      !platform::EnsureFolders(daten + "/#labornummern"))
    Fail("plant of ten made", "no folders in " + root);
  auto copy = [](const std::string& from, const std::string& to) {
    if (!platform::CopyFileAtomically(from, to)) Fail("plant of ten made", "not copied: " + from);
  };
  copy(werk.plantPath, daten + "/#werke/" + fs::path(werk.plantPath).filename().string());
  copy(werk.data + "/#daten/#auftraggeberadressen", daten + "/#auftraggeberadressen");
  // In the plant's order.
  std::vector<size_t> places = auswahl.places;
  std::sort(places.begin(), places.end());
  std::vector<std::string> names;
  for (const size_t place : places) {
    const std::string name = LaborNrIndexName(werk.files[place]);
    copy(werk.files[place], daten + "/#labornummern/" + name);
    names.push_back(name);
  }
  if (!WriteLaborNrIndex(LaborNrIndexPath(klein.data, werk.plantId), names))
    Fail("plant of ten made", "its index was not written");
  klein.zeugnis = ZeugnisMit(vorlage, werk.plantId, auswahl.auswahl, daten + "/#zeugnisse");
  return klein;
}

// The PDF laid out from the report's sources.
bool Setze(const ZeugnisQuellen& quellen, std::string& pdf) {
  return RenderZeugnisPdf(BuildZeugnisInhalt(quellen, "20240601"), pdf);
}

// The PDF of the report in the process; ends the benchmark when it fails or
// the report has not its ten numbers. As the program (`vorab`): laid out
// from the numbers expected while they are proven, again when they are
// elsewhere; otherwise laid out once they are proven.
void Pdf(const std::string& data, const std::string& system, const std::string& zeugnis, const std::string& cache,
         bool vorab = true) {
  ZeugnisQuellen quellen;
  std::string fehler, pdf;
  if (!LoadZeugnisQuellen(data, system, zeugnis, kVorschrift, quellen, fehler, cache, vorab) || !Setze(quellen, pdf))
    Fail("report of " + zeugnis, fehler.empty() ? "not laid out" : fehler);
  if (!BestaetigeZeugnisQuellen(quellen) && !Setze(quellen, pdf))
    Fail("report of " + zeugnis, "not laid out again from the numbers found");
  size_t laborNummern = 0;
  for (const auto& record : quellen.laborNr) laborNummern += record != nullptr;
  if (laborNummern != 10) Fail("report of " + zeugnis, std::to_string(laborNummern) + " lab numbers, not ten");
}

// The report's sources, read once (its numbers proven), to be laid out
// again.
std::unique_ptr<ZeugnisQuellen> Quellen(const std::string& data, const std::string& system, const std::string& zeugnis,
                                        const std::string& cache) {
  auto quellen = std::make_unique<ZeugnisQuellen>();
  std::string fehler;
  if (!LoadZeugnisQuellen(data, system, zeugnis, kVorschrift, *quellen, fehler, cache))
    Fail("sources of " + zeugnis, fehler);
  return quellen;
}

// The layout of the report from its sources, as the program lays it out
// while it looks through the plant's files.
std::function<void()> Layout(const ZeugnisQuellen& quellen) {
  return [&quellen] {
    std::string pdf;
    if (!Setze(quellen, pdf)) Fail("layout alone", "not laid out");
  };
}

// Runs the program in the folder; ends the benchmark when it fails.
void Run(const QString& program, const QStringList& arguments, const std::string& folder, const std::string& cache) {
  QProcess process;
  process.setWorkingDirectory(QString::fromStdString(folder));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_CACHE_HOME", QString::fromStdString(cache));
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    Fail("run of " + program.toStdString(),
         (process.exitStatus() == QProcess::NormalExit && process.state() == QProcess::NotRunning
              ? "ended with " + std::to_string(process.exitCode())
              : std::string("did not end within a minute")) +
             ": " + process.readAllStandardError().toStdString());
}

double Once(const std::function<void()>& step) {
  return bench::TimeMs(1, step).values[0];
}

// One plant size and everything measured on it, round by round.
struct Groesse {
  const bench::Werk* werk = nullptr;
  std::string n, root, aelteste, neuesteZeugnis, cache, kalt, index, kleinIndex, program;
  // The plant of the 10 newest numbers alone.
  KleinesWerk klein;
  size_t reichweiteNeu = 0;
  std::unique_ptr<ZeugnisQuellen> quellenNeu, quellenKlein;
  bench::Samples old, neu, small, cold, neuCpu, smallCpu;
  // The same reports with their numbers proven before the layout: the look
  // where nothing hides it, and the model of a report that looks first and
  // lays out afterwards.
  bench::Samples neuErst, smallErst;
  // The floor of each report's look at the files of its plant: its index
  // read and the stamp of each file up to its last number (the newest on one
  // thread too; the small plant's ten files take one thread anyway).
  bench::Zeiten bodenNeu1, bodenNeu, bodenKlein;
  // Each report's layout alone, which the program does while it looks.
  bench::Samples layoutNeu, layoutKlein;
  bench::Samples empty, started;
};

const std::string kFolder = "/#daten/#labornummern";

void Prepare(int numbers, Groesse& g) {
  g.werk = &bench::MakeWerk(numbers);
  const bench::Werk& werk = *g.werk;
  g.n = std::to_string(werk.files.size());
  g.root = fs::path(werk.data).parent_path().string() + "/makepdf_bench";
  g.aelteste = ZeugnisDatei(werk.data);
  const Auswahl neueste = NeuesteFrostschutzNummern(werk);
  g.neuesteZeugnis = ZeugnisMit(g.aelteste, werk.plantId, neueste.auswahl, g.root + "/zeugnisse");
  g.klein = MakeKleinesWerk(werk, neueste, g.aelteste, g.root + "/klein");
  g.cache = g.root + "/cache";
  g.kalt = g.root + "/cache-kalt";
  g.program = g.root + "/programm-cache";
  platform::RemoveFolderTreeIfPresent(g.cache);
  // The cache learns the plant's files once, as at the first report.
  Pdf(werk.data, werk.system, g.aelteste, g.cache);
  g.index = LaborNrIndexPath(werk.data, werk.plantId);
  g.kleinIndex = LaborNrIndexPath(g.klein.data, werk.plantId);
  g.reichweiteNeu = Reichweite(neueste);
  g.quellenNeu = Quellen(werk.data, werk.system, g.neuesteZeugnis, g.cache);
  g.quellenKlein = Quellen(g.klein.data, werk.system, g.klein.zeugnis, g.cache);
  // The program keeps its cache in the user's cache folder.
  Run(GRAVIMO_INSTALL_DIR "/makepdf", {QString::fromStdString(g.neuesteZeugnis), kVorschrift, "bench.pdf"}, werk.data,
      g.program);
}

// The newest and the plant of its ten, whose difference is small against
// what a report varies by: each taken kPairTurns times, in turns, its middle
// counting, in wall and in processor time.
struct Paar {
  double ms[2] = {};
  double cpuMs[2] = {};
};

Paar InTurns(const std::function<void()>& neu, const std::function<void()>& klein) {
  bench::Samples ms[2], cpuMs[2];
  const std::function<void()>* steps[2] = {&neu, &klein};
  for (int t = 0; t < kPairTurns; ++t) {
    for (int k = 0; k < 2; ++k) {
      const double before = bench::ProcessorMs();
      ms[k].values.push_back(Once(*steps[k]));
      cpuMs[k].values.push_back(bench::ProcessorMs() - before);
    }
  }
  Paar paar;
  for (int k = 0; k < 2; ++k) {
    paar.ms[k] = ms[k].Median();
    paar.cpuMs[k] = cpuMs[k].Median();
  }
  return paar;
}

// One round: every figure of the size once, in turns.
void Round(Groesse& g) {
  const bench::Werk& werk = *g.werk;
  const std::string folder = werk.data + kFolder, kleinFolder = g.klein.data + kFolder;
  // The round's first report, untimed: the first one after the round before
  // (the other size, its memory given back) pays for what that one left.
  bench::Warm(werk);
  Pdf(werk.data, werk.system, g.aelteste, g.cache);
  g.old.values.push_back(Once([&] { Pdf(werk.data, werk.system, g.aelteste, g.cache); }));
  const Paar paar = InTurns([&] { Pdf(werk.data, werk.system, g.neuesteZeugnis, g.cache); },
                            [&] { Pdf(g.klein.data, werk.system, g.klein.zeugnis, g.cache); });
  g.neu.values.push_back(paar.ms[0]);
  g.neuCpu.values.push_back(paar.cpuMs[0]);
  g.small.values.push_back(paar.ms[1]);
  g.smallCpu.values.push_back(paar.cpuMs[1]);
  platform::RemoveFolderTreeIfPresent(g.kalt);
  g.cold.values.push_back(Once([&] { Pdf(werk.data, werk.system, g.neuesteZeugnis, g.kalt); }));
  g.bodenNeu1.Append(bench::IndexCheckFloor(folder, g.index, g.reichweiteNeu, 1, false));
  g.bodenNeu.Append(bench::IndexCheckFloor(folder, g.index, g.reichweiteNeu, 1, true));
  g.bodenKlein.Append(bench::IndexCheckFloor(kleinFolder, g.kleinIndex, SIZE_MAX, 1, true));
  const Paar erst = InTurns([&] { Pdf(werk.data, werk.system, g.neuesteZeugnis, g.cache, false); },
                            [&] { Pdf(g.klein.data, werk.system, g.klein.zeugnis, g.cache, false); });
  g.neuErst.values.push_back(erst.ms[0]);
  g.smallErst.values.push_back(erst.ms[1]);
  g.layoutNeu.values.push_back(Once(Layout(*g.quellenNeu)));
  g.layoutKlein.values.push_back(Once(Layout(*g.quellenKlein)));
}

// One round of the program: an empty Qt window and `makepdf`, in turns.
void ProgramRound(Groesse& g) {
  const QStringList arguments = {QString::fromStdString(g.neuesteZeugnis), kVorschrift, "bench.pdf"};
  bench::Warm(*g.werk);
  // An empty Qt window ends once it is painted when asked to report it.
  g.empty.values.push_back(Once([&] { Run(GRAVIMO_BENCH_DIR "/empty_window", {"--text"}, g.werk->data, g.program); }));
  g.started.values.push_back(Once([&] { Run(GRAVIMO_INSTALL_DIR "/makepdf", arguments, g.werk->data, g.program); }));
}

void Print(const Groesse& g) {
  const std::string& n = g.n;
  const std::string of = " (plant of " + n + "), in the process";
  const std::string files = std::to_string(g.bodenNeu.files);
  bench::PrintRow("floor of the 10 newest's sound check (plant of " + n + "): read the index, stamp of each of the " +
                      files + " files up to the last number, one thread",
                  "-", bench::Fixed(0), g.bodenNeu1.ms, "ms");
  bench::PrintRow("the same, processor time", "-", bench::Fixed(0), g.bodenNeu1.cpuMs, "ms");
  bench::PrintRow("the same on the program's threads", "-", bench::Fixed(0), g.bodenNeu.ms, "ms");
  bench::PrintRow("the same on the program's threads, processor time", "-", bench::Fixed(0), g.bodenNeu.cpuMs, "ms");
  // The newest look at every file of the plant, the plant of the ten at its
  // ten: what the report of the newest costs above it is set against the
  // floor of the look at the files it adds. As the program goes the look
  // hides behind the layout, in part or whole: the wall time it adds there
  // has for its floor the least the look adds to the layout on the
  // process's cores (what tells whether the ratio's goal leaves it room;
  // nothing where the layout can hide it whole, which no ratio can judge);
  // the look itself is judged where nothing hides it, with the numbers
  // proven before the layout.
  const bench::Samples nebenUeberKlein =
      bench::SpreadBeside(g.layoutNeu, g.layoutNeu, g.bodenNeu.ms, g.bodenNeu1.cpuMs)
          .Minus(bench::SpreadBeside(g.layoutKlein, g.layoutKlein, g.bodenKlein.ms, g.bodenKlein.cpuMs));
  const std::string floor = "floor: read the index, stamp of each file up to the last number (threads), less ";
  const bench::Zeiten ueberKlein = g.bodenNeu.Minus(g.bodenKlein);
  const std::string neuWhat = "report PDF of the 10 newest" + of;
  const std::string erst = "report PDF of the 10 newest (plant of " + n + "), its numbers proven before the layout";
  bench::PrintRow(
      "floor of the 10 newest's sound check beside the report's layout, as the program goes (plant of " + n +
          "): the layout alone, the look alone (read the index, stamp of each file up to the last "
          "number, threads), or the layout and the look's processor time on one thread spread over "
          "the " +
          std::to_string(platform::UsableCores()) + " cores, whichever is most, less the same in the plant of these 10",
      "-", bench::Fixed(0), nebenUeberKlein, "ms");
  // The oldest numbers fill other pages than the newest: what the one
  // report costs above the other is no measure of the look.
  bench::PrintRow(neuWhat + " (other pages)", "the 10 oldest", g.old, g.neu, "ms");
  bench::PrintRow(
      {neuWhat, "the same report in a plant of these 10 numbers", g.small, g.neu, "ms", "<= 2", nebenUeberKlein});
  // The look hides behind the layout: as the program goes, the report adds
  // to the same report in the plant of its ten at most kHiddenShare of the
  // look's wall time on the program's threads (above the same of that
  // plant). The report that looks first and lays out afterwards (its numbers
  // proven before the layout) adds the whole look: the row must catch it.
  const std::string hidden = "the look alone: " + floor + "the same in the plant of these 10";
  const std::string goal = "<= " + bench::ShortNumber(kHiddenShare);
  bench::PrintRow({neuWhat + ", above the same report in a plant of these 10 numbers: the look hidden by the layout",
                   hidden,
                   ueberKlein.ms,
                   g.neu.Minus(g.small),
                   "ms",
                   goal,
                   {}});
  bench::PrintRow(
      {"  check of the rows: a report that looks first, then lays out (a model: its numbers proven "
       "before the layout, plant of " +
           n + "), above the same report in a plant of these 10 numbers, against the look",
       hidden,
       ueberKlein.ms,
       g.neuErst.Minus(g.smallErst),
       "ms",
       "> " + bench::ShortNumber(kHiddenShare),
       {}});
  // The look of a report costs its floor: what the plant's files add above
  // the plant of the ten, at most kLookAboveFloor times the floor of the look
  // at them.
  bench::PrintRow(bench::AboveFloorRow(erst + ", above the same report in a plant of these 10 numbers",
                                       floor + "the same in the plant of these 10", ueberKlein.ms,
                                       g.neuErst.Minus(g.smallErst), "ms", kLookAboveFloor));
  bench::PrintRow(bench::AboveFloorRow(neuWhat + ", processor time, above the same report in the plant of these 10",
                                       floor + "the same in the plant of these 10, processor time", ueberKlein.cpuMs,
                                       g.neuCpu.Minus(g.smallCpu), "ms", kLookAboveFloor));
  bench::PrintRow("report PDF of the 10 newest" + of + ", first report (cache of the plant's files cleared)",
                  "the same with the cache", g.neu, g.cold, "ms");
  bench::PrintRow("makepdf: the report of the 10 newest (plant of " + n + "), start to end",
                  "start of an empty Qt window with text to its painting", g.empty, g.started, "ms");
}

// What the report of the newest costs above the plant of the ten grows with
// the plant as its floor does: at a plant so many times larger at most
// kLinear times so many times more, in wall time (its numbers proven before
// the layout) as in processor time; the floor's own growth beside it.
void PrintGrowth(const Groesse& klein, const Groesse& gross) {
  const double times = static_cast<double>(gross.werk->files.size()) / static_cast<double>(klein.werk->files.size());
  const std::string goal = "<= " + bench::ShortNumber(std::round(kLinear * times * 100) / 100);
  const std::string what = "report PDF of the 10 newest above the same report in a plant of these 10, plant of " +
                           gross.n + " against " + klein.n;
  const std::string reference =
      "the same of the plant of " + klein.n + " (x " + bench::ShortNumber(times) + " the numbers)";
  auto ueber = [](const Groesse& g) { return g.neuErst.Minus(g.smallErst); };
  auto ueberCpu = [](const Groesse& g) { return g.neuCpu.Minus(g.smallCpu); };
  bench::PrintRow(what + ", its numbers proven before the layout", reference, ueber(klein), ueber(gross), "ms", goal);
  bench::PrintRow(what + ", processor time", reference + ", processor time", ueberCpu(klein), ueberCpu(gross), "ms",
                  goal);
  auto boden = [](const Groesse& g) { return g.bodenNeu.Minus(g.bodenKlein); };
  bench::PrintRow("  its floor, plant of " + gross.n + " against " + klein.n, "the same of the plant of " + klein.n,
                  boden(klein).ms, boden(gross).ms, "ms");
  bench::PrintRow("  its floor, processor time", "the same of the plant of " + klein.n, boden(klein).cpuMs,
                  boden(gross).cpuMs, "ms");
}

}  // namespace

int main(int argc, char** argv) {
  // Rows printed while the machine was loaded beyond its cores say so.
  const bench::LoadWatch loadWatch;
  const std::vector<int> sizes = bench::Sizes(argc, argv, {10000, 50000});
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int runs = bench::Runs(15);
  qputenv("GRAVIMO_REPORT_SHOWN", "1");
  std::vector<Groesse> groessen(sizes.size());
  for (size_t k = 0; k < sizes.size(); ++k) Prepare(sizes[k], groessen[k]);
  // Every size in every round, so that the sizes are set against each
  // other round by round too.
  for (int i = 0; i < runs; ++i)
    for (Groesse& g : groessen) Round(g);
  for (int i = 0; i < runs; ++i)
    for (Groesse& g : groessen) ProgramRound(g);
  for (Groesse& g : groessen) platform::RemoveFileIfPresent(g.werk->data + "/bench.pdf");
  for (const Groesse& g : groessen) Print(g);
  if (groessen.size() > 1) PrintGrowth(groessen.front(), groessen.back());
  return 0;
}
