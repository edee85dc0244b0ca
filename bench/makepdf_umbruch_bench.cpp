// Line breaking of the report generator with one unbroken word of 10 KB,
// 100 KB and 1 MB: breaking the word alone with the PDF's font metrics, and
// the whole report (layout, painting, PDF) with the word as its
// specification text. The time per KB stays the same: it grows linearly.
//
// Usage: makepdf_umbruch_bench
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/bench_table.h"
#include "common/ui/qpainter_canvas.h"
#include "makepdf/ui/pdf_ausgabe.h"
#include "makepdf/zeugnis_layout.h"

int main(int argc, char** argv) {
  // Rows printed while the machine was loaded beyond its cores say so.
  const bench::LoadWatch loadWatch;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int runs = bench::Runs(3);

  for (size_t kilobytes : {10, 100, 1000}) {
    std::string word;
    for (size_t i = 0; i < kilobytes * 1000; ++i) word += static_cast<char>('a' + i % 26);

    size_t lines = 0;
    const bench::Samples umbruch = bench::TimeMs(runs, [&] {
      QPdfWriter writer("/dev/null");
      writer.setPageSize(QPageSize(QPageSize::A4));
      writer.setResolution(72);
      QPainter painter(&writer);
      QPainterCanvas canvas(painter);
      Font font;
      font.pixelSize = 10;
      lines = UmbrechenText(canvas, font, word, 480).size();
    });

    ZeugnisInhalt inhalt;
    inhalt.titel =
        "Pr\xFC"
        "fbericht";
    inhalt.nummer = "4711/12-TL/24";
    inhalt.vorschrift = word;
    const bench::Samples bericht = bench::TimeMs(runs, [&] {
      std::string pdf;
      if (!RenderZeugnisPdf(inhalt, pdf))
        bench::Fail("report of one word of " + std::to_string(kilobytes) + " KB", "not laid out");
    });
    // Linear growth: the time per KB stays that of 10 KB.
    const std::string kb = std::to_string(kilobytes) + " KB";
    const double per = 1.0 / static_cast<double>(kilobytes);
    bench::PrintRow("line breaking of one unbroken word of " + kb + ", per KB", "-", bench::Fixed(0),
                    umbruch.Times(per), "ms");
    bench::PrintRow("report PDF with one unbroken word of " + kb + ", per KB", "-", bench::Fixed(0), bericht.Times(per),
                    "ms");
    std::printf("%zu KB: %zu lines\n", kilobytes, lines);
  }
  return 0;
}
