// Line breaking of the report generator with one unbroken word of 10 KB,
// 100 KB and 1 MB: breaking the word alone with the PDF's font metrics, and
// the whole report (layout, painting, PDF) with the word as its
// specification text. The time per KB stays the same: it grows linearly.
//
// Usage: makepdf_umbruch_bench
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>

#include "common/ui/qpainter_canvas.h"
#include "makepdf/ui/pdf_ausgabe.h"
#include "makepdf/zeugnis_layout.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  std::printf("%10s %12s %10s %14s %10s %10s\n", "Wort", "Umbruch ms", "ms je KB", "Bericht ms", "ms je KB", "Zeilen");
  for (size_t kilobytes : {10, 100, 1000}) {
    std::string word;
    for (size_t i = 0; i < kilobytes * 1000; ++i) word += static_cast<char>('a' + i % 26);

    QPdfWriter writer("/dev/null");
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(72);
    QPainter painter(&writer);
    QPainterCanvas canvas(painter);
    Font font;
    font.pixelSize = 10;
    QElapsedTimer clock;
    clock.start();
    const size_t lines = UmbrechenText(canvas, font, word, 480).size();
    const double umbruch = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    painter.end();

    ZeugnisInhalt inhalt;
    inhalt.titel =
        "Pr\xFC"
        "fbericht";
    inhalt.nummer = "4711/12-TL/24";
    inhalt.vorschrift = word;
    std::string pdf;
    clock.restart();
    if (!RenderZeugnisPdf(inhalt, pdf)) {
      std::fprintf(stderr, "Die PDF-Datei konnte nicht gesetzt werden.\n");
      return 1;
    }
    const double bericht = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const double kb = static_cast<double>(kilobytes);
    std::printf("%7zu KB %12.1f %10.3f %14.1f %10.3f %10zu\n", kilobytes, umbruch, umbruch / kb, bericht, bericht / kb,
                lines);
  }
  return 0;
}
