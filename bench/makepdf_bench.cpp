// Speed of the report generator: the PDF of the frost-protection
// specification of a report of ten lab numbers, each with its sieve analysis
// and criteria, in the benchmark plants of 10,000 and 50,000 numbers
// (bench/bench_werk.h). What a report costs by the numbers it names: the
// ten oldest frost-protection numbers (the demo's report) beside the ten
// newest, and the report of the ten newest beside the same report in a plant
// of just those ten numbers (their files copied). Measured in the process
// (reading the report, its plant and its lab numbers, the content, the
// layout and the PDF writer; the plant's files looked through beside the
// layout, as the program does) with the cache of which file holds which
// number kept, as the program keeps it, taken in turns; once with that cache
// cleared before each run; and as the program `makepdf` that `veri` starts,
// from its start to its end, beside the start of an empty Qt window with one
// line of text (bench/empty_window). The report of the newest numbers looks
// at every file of the plant (its stamp): what it costs above the same report
// in the small plant, in wall and in processor time, is set against the
// floor of such a sound check of the plant's folder
// (bench/sound_check_floor.h), measured in the same turns.
//
// Usage: makepdf_bench [lab numbers of the plant ...]   (default: 10000 50000)
#include <QGuiApplication>
#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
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
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/workspace_files.h"
#include "veri/workspace/zeugn_item.h"

namespace {

namespace fs = std::filesystem;

// The specification the demo report covers (frost protection).
constexpr const char* kVorschrift = "0004";
constexpr const char* kLabNummern = "V_0004_LABNUMMERN";

[[noreturn]] void Fail(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  std::exit(1);
}

// The demo plant's one report file.
std::string ZeugnisDatei(const std::string& data) {
  const std::string folder = data + "/#daten/#zeugnisse";
  for (const platform::FolderEntry& entry : platform::ListFolder(folder))
    if (fs::path(entry.name).extension() == ".zeugn") return folder + "/" + entry.name;
  Fail("Kein Pruefbericht in " + data);
}

ZEUGN_ITEM LoadZeugnis(const std::string& path, const std::string& plantId) {
  std::string text;
  ZEUGN_ITEM zeugnis;
  if (!platform::ReadTextFile(path, text) || !ParseZeugnisText(text, plantId, zeugnis)) Fail("Nicht lesbar: " + path);
  return zeugnis;
}

// The ten newest frost-protection numbers of the plant, newest first (every
// fourth number of the demo, from the fourth on, is of that mixture), with
// the places of their files in the index.
struct Neueste {
  std::string auswahl;  // "[23-101][23-097]..."
  std::vector<size_t> places;
};

Neueste NeuesteFrostschutzNummern(const bench::Werk& werk) {
  Neueste neueste;
  size_t place = werk.files.size() - 1;
  while (place % 4 != 3) --place;
  for (int n = 0; n < 10; ++n, place -= 4) {
    CLaborNr record;
    if (!record.Load(werk.files[place], werk.plantId, {})) Fail("Nicht lesbar: " + werk.files[place]);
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
  if (!platform::EnsureFolders(folder)) Fail("Ordner nicht angelegt: " + folder);
  zeugnis.path = folder + "/" + fs::path(vorlage).filename().string();
  if (!zeugnis.Save()) Fail("Nicht schreibbar: " + zeugnis.path);
  return zeugnis.path;
}

// A plant of just the ten numbers, in a data folder of its own: its plant
// file, client register, the ten files and their index, the report.
struct KleinesWerk {
  std::string data;
  std::string zeugnis;
};

KleinesWerk MakeKleinesWerk(const bench::Werk& werk, const Neueste& neueste, const std::string& vorlage,
                            const std::string& root) {
  KleinesWerk klein;
  klein.data = root + "/daten";
  const std::string daten = klein.data + "/#daten";
  if (!platform::RemoveFolderTreeIfPresent(root) || !platform::EnsureFolders(daten + "/#werke") ||
      !platform::EnsureFolders(daten + "/#labornummern"))
    Fail("Kleines Werk nicht angelegt: " + root);
  auto copy = [](const std::string& from, const std::string& to) {
    if (!platform::CopyFileAtomically(from, to)) Fail("Nicht kopiert: " + from);
  };
  copy(werk.plantPath, daten + "/#werke/" + fs::path(werk.plantPath).filename().string());
  copy(werk.data + "/#daten/#auftraggeberadressen", daten + "/#auftraggeberadressen");
  std::vector<std::string> names;
  for (auto place = neueste.places.rbegin(); place != neueste.places.rend(); ++place) {
    const std::string name = LaborNrIndexName(werk.files[*place]);
    copy(werk.files[*place], daten + "/#labornummern/" + name);
    names.push_back(name);
  }
  if (!WriteLaborNrIndex(LaborNrIndexPath(klein.data, werk.plantId), names)) Fail("Index nicht schreibbar");
  klein.zeugnis = ZeugnisMit(vorlage, werk.plantId, neueste.auswahl, daten + "/#zeugnisse");
  return klein;
}

// The PDF of the report in the process; ends the benchmark when it fails or
// the report has not its ten numbers.
void Pdf(const std::string& data, const std::string& system, const std::string& zeugnis, const std::string& cache) {
  ZeugnisQuellen quellen;
  std::string fehler, pdf;
  // As the program: laid out from the numbers expected while they are
  // proven, again when they are elsewhere.
  if (!LoadZeugnisQuellen(data, system, zeugnis, kVorschrift, quellen, fehler, cache, true) ||
      !RenderZeugnisPdf(BuildZeugnisInhalt(quellen, "20240601"), pdf))
    Fail("Fehler: " + fehler);
  if (!BestaetigeZeugnisQuellen(quellen) && !RenderZeugnisPdf(BuildZeugnisInhalt(quellen, "20240601"), pdf))
    Fail("Fehler beim zweiten Setzen");
  size_t laborNummern = 0;
  for (const auto& record : quellen.laborNr) laborNummern += record != nullptr;
  if (laborNummern != 10) Fail("Der Bericht hat " + std::to_string(laborNummern) + " Labornummern statt zehn");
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
    Fail(qPrintable(program) + std::string(": ") + process.readAllStandardError().constData());
}

double Once(const std::function<void()>& step) {
  return bench::TimeMs(1, step).values[0];
}

void Measure(int numbers, int runs) {
  const bench::Werk& werk = bench::MakeWerk(numbers);
  const std::string n = std::to_string(werk.files.size());
  const std::string root = fs::path(werk.data).parent_path().string() + "/makepdf_bench";
  const std::string aelteste = ZeugnisDatei(werk.data);
  const Neueste neueste = NeuesteFrostschutzNummern(werk);
  const std::string neuesteZeugnis = ZeugnisMit(aelteste, werk.plantId, neueste.auswahl, root + "/zeugnisse");
  const KleinesWerk klein = MakeKleinesWerk(werk, neueste, aelteste, root + "/klein");
  const std::string cache = root + "/cache";
  const std::string kalt = root + "/cache-kalt";
  platform::RemoveFolderTreeIfPresent(cache);
  // The cache learns the plant's files once, as at the first report.
  Pdf(werk.data, werk.system, aelteste, cache);

  bench::Samples old, neu, small, cold, neuCpu, smallCpu;
  bench::Zeiten boden1, boden;
  auto cpu = [](bench::Samples& samples, const std::function<void()>& step) {
    const double before = bench::ProcessorMs();
    step();
    samples.values.push_back(bench::ProcessorMs() - before);
  };
  for (int i = 0; i < runs; ++i) {
    old.values.push_back(Once([&] { Pdf(werk.data, werk.system, aelteste, cache); }));
    cpu(neuCpu, [&] { neu.values.push_back(Once([&] { Pdf(werk.data, werk.system, neuesteZeugnis, cache); })); });
    cpu(smallCpu, [&] { small.values.push_back(Once([&] { Pdf(klein.data, werk.system, klein.zeugnis, cache); })); });
    platform::RemoveFolderTreeIfPresent(kalt);
    cold.values.push_back(Once([&] { Pdf(werk.data, werk.system, neuesteZeugnis, kalt); }));
    for (auto [zeiten, threads] : {std::pair{&boden1, false}, std::pair{&boden, true}}) {
      const bench::Zeiten one = bench::SoundCheckFloor(werk.data + "/#daten/#labornummern", 1, threads);
      zeiten->ms.values.push_back(one.ms.values[0]);
      zeiten->cpuMs.values.push_back(one.cpuMs.values[0]);
      zeiten->files = one.files;
    }
  }
  // The program keeps its cache in the user's cache folder.
  const std::string program = root + "/programm-cache";
  const QStringList arguments = {QString::fromStdString(neuesteZeugnis), kVorschrift, "bench.pdf"};
  Run(GRAVIMO_INSTALL_DIR "/makepdf", arguments, werk.data, program);
  bench::Samples empty, started;
  for (int i = 0; i < runs; ++i) {
    // An empty Qt window ends once it is painted when asked to report it.
    empty.values.push_back(Once([&] { Run(GRAVIMO_BENCH_DIR "/empty_window", {"--text"}, werk.data, program); }));
    started.values.push_back(Once([&] { Run(GRAVIMO_INSTALL_DIR "/makepdf", arguments, werk.data, program); }));
  }
  platform::RemoveFileIfPresent(werk.data + "/bench.pdf");

  const std::string of = " (plant of " + n + "), in the process";
  bench::PrintRow("report PDF of the 10 oldest frost-protection numbers" + of, "-", bench::Fixed(0), old, "ms");
  const std::string files = std::to_string(boden.files);
  bench::PrintRow("floor of a sound check of the plant's lab-number folder (" + files +
                      " files): list it, stamp of each file, one thread",
                  "-", bench::Fixed(0), boden1.ms, "ms");
  bench::PrintRow("the same, processor time", "-", bench::Fixed(0), boden1.cpuMs, "ms");
  bench::PrintRow("the same on the program's threads", "-", bench::Fixed(0), boden.ms, "ms");
  bench::PrintRow("the same on the program's threads, processor time", "-", bench::Fixed(0), boden.cpuMs, "ms");
  const std::string floor = "floor: list the folder, stamp of each file (threads)";
  // The newest look at every file of the plant, the oldest at a few: where
  // what that look may cost (1.5 x its floor) is more than the 20 % (or,
  // against the small plant, the 100 %) a ratio allows, the ratio can have
  // no goal; what the report of the newest costs above each is set against
  // the floor instead.
  auto goal = [&](const bench::Samples& reference, double ratio, const char* text) {
    return bench::RatioLeavesRoom(boden, reference, ratio) ? text : "";
  };
  bench::PrintRow("report PDF of the 10 newest" + of, "the 10 oldest", old, neu, "ms", goal(old, 1.2, "<= 1.2"));
  bench::PrintRow("report PDF of the 10 newest" + of, "the same report in a plant of these 10 numbers", small, neu,
                  "ms", goal(small, 2, "<= 2"));
  bench::PrintRow("report PDF of the 10 newest" + of + ", above the same report in the plant of these 10", floor,
                  boden.ms, neu.Plus(small.Times(-1)), "ms", "<= 1.5");
  bench::PrintRow("the same, processor time", floor + ", processor time", boden.cpuMs, neuCpu.Plus(smallCpu.Times(-1)),
                  "ms", "<= 1.5");
  bench::PrintRow("report PDF of the 10 newest" + of + ", above the 10 oldest", floor, boden.ms,
                  neu.Plus(old.Times(-1)), "ms", "<= 1.5");
  bench::PrintRow("report PDF of the 10 newest" + of + ", first report (cache of the plant's files cleared)",
                  "the same with the cache", neu, cold, "ms");
  bench::PrintRow("makepdf: the report of the 10 newest (plant of " + n + "), start to end",
                  "start of an empty Qt window with text to its painting", empty, started, "ms");
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<int> sizes = bench::Sizes(argc, argv, {10000, 50000});
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int runs = bench::Runs(7);
  qputenv("GRAVIMO_REPORT_SHOWN", "1");
  for (int numbers : sizes) Measure(numbers, runs);
  return 0;
}
