// Speed of the report generator: the PDF of one specification of a report
// whose three laboratory numbers lie in a plant of many (one of them missing,
// so every file of the plant is looked at). Measured in the process (reading
// the files, the content, the layout and the PDF writer) and as the program
// `veri` starts, from its start to its end.
//
// Usage: makepdf_bench [number of lab numbers of the plant]
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <cstdio>
#include <cstdlib>

#include "makepdf/ui/pdf_ausgabe.h"
#include "makepdf/zeugnis_inhalt.h"
#include "tests/makepdf/zeugnis_ordner.h"

int main(int argc, char** argv) {
  const int laborNummern = argc > 1 ? std::atoi(argv[1]) : 3000;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  QElapsedTimer clock;
  clock.start();
  ZeugnisOrdner ordner(laborNummern);
  if (!ordner.ok) {
    std::fprintf(stderr, "Demodaten: %s\n", ordner.error.c_str());
    return 1;
  }
  const std::string zeugnis = ordner.WriteZeugnis();
  std::printf("Werk mit %d Labornummern angelegt: %lld ms\n", laborNummern, clock.elapsed());

  constexpr int kRunden = 10;
  clock.restart();
  size_t bytes = 0;
  for (int i = 0; i < kRunden; ++i) {
    ZeugnisQuellen quellen;
    std::string fehler, pdf;
    if (!LoadZeugnisQuellen(ordner.data, ordner.install + "/#systemdaten", zeugnis, "0001", quellen, fehler) ||
        !RenderZeugnisPdf(BuildZeugnisInhalt(quellen, "20240601"), pdf)) {
      std::fprintf(stderr, "Fehler: %s\n", fehler.c_str());
      return 1;
    }
    bytes = pdf.size();
  }
  std::printf("Im Prozess (Dateien, Inhalt, Seiten, PDF): %.1f ms je Bericht, %zu Bytes\n",
              static_cast<double>(clock.elapsed()) / kRunden, bytes);

  clock.restart();
  for (int i = 0; i < kRunden; ++i) {
    QProcess process;
    process.setWorkingDirectory(QString::fromStdString(ordner.data));
    process.start(GRAVIMO_INSTALL_DIR "/makepdf", {QString::fromStdString(zeugnis), "0001", "bench.pdf"});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
      std::fprintf(stderr, "makepdf: %s\n", process.readAllStandardError().constData());
      return 1;
    }
  }
  std::printf("Programm makepdf von Start bis Ende: %.1f ms je Bericht\n",
              static_cast<double>(clock.elapsed()) / kRunden);
  return 0;
}
