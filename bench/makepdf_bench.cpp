// Speed of the report generator: the PDF of the frost-protection
// specification of a report of ten lab numbers, each with its sieve analysis
// and criteria, in the benchmark plant of 10,000 numbers (bench/bench_werk.h).
// Measured in the process (reading the report, its plant and its lab numbers,
// the content, the layout and the PDF writer) and as the program `makepdf`
// that `veri` starts, from its start to its end, beside the start of an
// empty Qt window with one line of text (bench/empty_window).
//
// Usage: makepdf_bench [lab numbers of the plant]   (default 10,000)
#include <QGuiApplication>
#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_table.h"
#include "bench/bench_werk.h"
#include "makepdf/ui/pdf_ausgabe.h"
#include "makepdf/zeugnis_inhalt.h"
#include "makepdf/zeugnis_quellen.h"

namespace {

namespace fs = std::filesystem;

// The specification the demo report covers (frost protection).
constexpr const char* kVorschrift = "0004";

// The demo plant's one report file.
std::string ZeugnisDatei(const bench::Werk& werk) {
  for (const auto& entry : fs::directory_iterator(werk.data + "/#daten/#zeugnisse"))
    if (entry.path().extension() == ".zeugn") return entry.path().string();
  std::fprintf(stderr, "Kein Pruefbericht in %s\n", werk.data.c_str());
  std::exit(1);
}

// Runs the program in the folder; ends the benchmark when it fails.
void Run(const QString& program, const QStringList& arguments, const std::string& folder) {
  QProcess process;
  process.setWorkingDirectory(QString::fromStdString(folder));
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(program), process.readAllStandardError().constData());
    std::exit(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int numbers = argc > 1 ? std::atoi(argv[1]) : 10000;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const bench::Werk& werk = bench::MakeWerk(numbers > 0 ? numbers : 10000);
  const std::string zeugnis = ZeugnisDatei(werk);
  const int runs = bench::Runs(7);

  size_t bytes = 0, laborNummern = 0;
  const bench::Samples inProcess = bench::TimeMs(runs, [&] {
    ZeugnisQuellen quellen;
    std::string fehler, pdf;
    if (!LoadZeugnisQuellen(werk.data, werk.system, zeugnis, kVorschrift, quellen, fehler) ||
        !RenderZeugnisPdf(BuildZeugnisInhalt(quellen, "20240601"), pdf)) {
      std::fprintf(stderr, "Fehler: %s\n", fehler.c_str());
      std::exit(1);
    }
    bytes = pdf.size();
    laborNummern = 0;
    for (const auto& record : quellen.laborNr) laborNummern += record != nullptr;
  });
  if (laborNummern != 10) {
    std::fprintf(stderr, "Der Bericht hat %zu Labornummern statt zehn\n", laborNummern);
    return 1;
  }

  // An empty Qt window ends once it is painted when asked to report it.
  qputenv("GRAVIMO_REPORT_SHOWN", "1");
  const bench::Samples empty =
      bench::TimeMs(runs, [&] { Run(GRAVIMO_BENCH_DIR "/empty_window", {"--text"}, werk.data); });
  const bench::Samples program = bench::TimeMs(runs, [&] {
    Run(GRAVIMO_INSTALL_DIR "/makepdf", {QString::fromStdString(zeugnis), kVorschrift, "bench.pdf"}, werk.data);
  });
  fs::remove(werk.data + "/bench.pdf");

  const std::string n = std::to_string(werk.files.size());
  bench::PrintRow("report PDF of 10 lab numbers with sieve analyses (plant of " + n + "), in the process", "-",
                  bench::Fixed(0), inProcess, "ms");
  bench::PrintRow("makepdf: the same report, start to end", "start of an empty Qt window with text to its painting",
                  empty, program, "ms");
  std::printf("PDF of %zu bytes\n", bytes);
  return 0;
}
