// `makepdf`, the report generator: writes the PDF of one specification of a
// test report into the current directory, the data folder.
//
//   makepdf <report file> <specification ID> <PDF name>
//
// `veri` starts it this way and relies only on the PDF being there after it
// has ended; "makepdf.sh" in the data folder repeats its last call. Errors
// go to standard error in German; the exit code is 0 only when the PDF was
// written. The PDF appears whole or not at all, and only with the client's
// address and every laboratory number the report lists.
#include <QGuiApplication>
#include <cstdio>
#include <string>

#include "common/aufgegeben.h"
#include "common/gravimo_app.h"
#include "common/plain_file_name.h"
#include "makepdf/ui/pdf_ausgabe.h"
#include "makepdf/zeugnis_inhalt.h"
#include "makepdf/zeugnis_quellen.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"
#include "platform/system_info.h"
#include "veri/reports/zeugnis_liste.h"
#include "veri/workspace/labor_nr_cache.h"

namespace {

int Fehler(const std::string& text) {
  std::fprintf(stderr, "makepdf: %s\n", platform::Cp1252ToUtf8(text).c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr,
                 "Aufruf: makepdf <Pr\xC3\xBC"
                 "fberichtsdatei> <Vorschriften-ID> <PDF-Name>\n");
    return 2;
  }
  const std::string zeugnisDatei = argv[1];
  const std::string vorschriftId = platform::Utf8ToCp1252(argv[2]);
  const std::string pdfName = argv[3];
  // The PDF belongs into the current directory: a name, never a path.
  if (!IsPlainFileName(pdfName))
    return Fehler("Der PDF-Name \"" + platform::Utf8ToCp1252(pdfName) + "\" ist kein Dateiname.");

  std::string programFolder;
  if (!GetProgramFolder(programFolder)) return Fehler("Der Programmordner ist unbekannt.");
  const std::string dataPath = platform::CurrentDirectory();

  // No window is shown: the offscreen platform needs no display. Qt's own
  // options are never taken from the arguments.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QGuiApplication app(qtArgc, qtArgv);

  ZeugnisQuellen quellen;
  std::string fehler;
  // Which file holds which lab number is kept between runs: a report reads
  // only its own numbers' files. The PDF is laid out from the numbers where
  // they are expected while the plant's files are looked through; it is
  // laid out again when they are elsewhere now.
  if (!LoadZeugnisQuellen(dataPath, programFolder + "/#systemdaten", zeugnisDatei, vorschriftId, quellen, fehler,
                          GravimoCacheFolder(), true))
    return Fehler(fehler);
  std::string pdf;
  bool gesetzt = RenderZeugnisPdf(BuildZeugnisInhalt(quellen, HeutigesDatumText()), pdf);
  if (!BestaetigeZeugnisQuellen(quellen)) {
    // A number found elsewhere is printed from there; one found nowhere
    // makes no report.
    if (const std::string fehlen = LaborNummernFehlen(quellen, dataPath); !fehlen.empty()) return Fehler(fehlen);
    gesetzt = RenderZeugnisPdf(BuildZeugnisInhalt(quellen, HeutigesDatumText()), pdf);
  }
  if (!gesetzt) return Fehler("Die PDF-Datei konnte nicht gesetzt werden.");
  if (!platform::WriteFileAtomically(pdfName, pdf))
    return Fehler("Die PDF-Datei \"" + platform::Utf8ToCp1252(pdfName) + "\" konnte nicht geschrieben werden." +
                  AufgegebenHinweis());
  return 0;
}
