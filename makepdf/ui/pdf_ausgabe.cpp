#include "makepdf/ui/pdf_ausgabe.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "common/ui/qpainter_canvas.h"
#include "makepdf/zeugnis_layout.h"
#include "platform/qt/text_convert.h"

bool RenderZeugnisPdf(const ZeugnisInhalt& inhalt, std::string& pdf) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // One device unit per point: the layout's coordinates are the page's.
    writer.setResolution(72);
    writer.setTitle(platform::ToQString(inhalt.titel + " " + inhalt.nummer));
    writer.setCreator("Gravimo makepdf");
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterCanvas canvas(painter);
    const auto seiten = LayoutZeugnis(inhalt, canvas);
    for (size_t i = 0; i < seiten.size(); ++i) {
      if (i > 0 && !writer.newPage()) return false;
      PaintZeugnisSeite(canvas, seiten[i]);
    }
    if (!painter.end()) return false;
  }
  const QByteArray& bytes = buffer.data();
  pdf.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
  return !pdf.empty();
}
