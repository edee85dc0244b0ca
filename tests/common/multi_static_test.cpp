#include "common/ui/multi_static.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "common/recording_canvas.h"
#include "common/symbol_font.h"
#include "common/ui/qpainter_canvas.h"

namespace {

TEST(MultiStatic, PaintsTheCaptionWithItsAlignment) {
  CMultiStatic left;
  left.resize(200, 20);
  left.SetText("V<t>LA<n> = LA<t>2<n> - LA<t>1<n>");
  RecordingCanvas canvas;
  left.PaintOn(canvas);
  EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"V", "LA", " = LA", "2", " - LA", "1"}));
  EXPECT_EQ(canvas.ItemsOf(DrawnItem::Kind::Text)[0].points[0].x, 0);

  left.setAlignment(Qt::AlignRight);
  canvas.Clear();
  left.PaintOn(canvas);
  double width = MeasureCaption(canvas, ParseCaptionMarkup(left.Text()), left.NormalFont(), left.SymbolFont());
  EXPECT_EQ(canvas.ItemsOf(DrawnItem::Kind::Text)[0].points[0].x, 200 - width);

  CMultiStaticC centred;
  centred.resize(201, 20);
  centred.SetText("<fs>D<fn>CBR<t>28");
  EXPECT_EQ(centred.alignment, 6);
  canvas.Clear();
  centred.PaintOn(canvas);
  auto texts = canvas.ItemsOf(DrawnItem::Kind::Text);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].font.family, kSymbolFontFamily);
  width = MeasureCaption(canvas, ParseCaptionMarkup(centred.Text()), centred.NormalFont(), centred.SymbolFont());
  EXPECT_EQ(texts[0].points[0].x, std::trunc((201 - width) / 2));
}

TEST(MultiStatic, IsAsWideAsItsCaptionIsDrawn) {
  CMultiStatic label;
  label.SetText("G<t>NE<n> oder G<t>PO<n>");
  QImage image(1, 1, QImage::Format_RGB32);
  QPainter painter(&image);
  QPainterCanvas canvas(painter);
  const double width = MeasureCaption(canvas, ParseCaptionMarkup(label.Text()), label.NormalFont(), label.SymbolFont());
  EXPECT_GE(label.sizeHint().width(), width);
  EXPECT_LE(label.sizeHint().width(), width + 6) << "the tags take no room";
  EXPECT_EQ(label.minimumSizeHint(), label.sizeHint());
}

TEST(MultiStatic, TheSymbolFontShowsGreekLettersOnTheScreen) {
  QImage image(100, 30, QImage::Format_RGB32);
  QPainter painter(&image);
  QPainterCanvas canvas(painter);
  Font symbol{kSymbolFontFamily, 14};
  canvas.SetFont(symbol);
  // Drawn in the symbol font where it has the Greek letters, else in the
  // ordinary font: a "Symbol" that keeps them under codes of its own (the URW
  // fonts of a Debian desktop) would draw nothing.
  QFont drawn = QPainterCanvas::ToQFont(symbol);
  if (!QFontMetricsF(drawn).inFontUcs4(U'Δ') || !QFontMetricsF(drawn).inFontUcs4(U'ρ')) {
    drawn = QGuiApplication::font();
    drawn.setPixelSize(14);
  }
  const QFontMetricsF metrics(drawn);
  EXPECT_TRUE(metrics.inFontUcs4(U'Δ') && metrics.inFontUcs4(U'ρ')) << drawn.family().toStdString();
  EXPECT_DOUBLE_EQ(canvas.TextWidth("Dr"), metrics.horizontalAdvance(QString::fromUtf8("Δρ")));
  canvas.SetFont(Font{"Sans Serif", 14});
  EXPECT_DOUBLE_EQ(canvas.TextWidth("Dr"),
                   QFontMetricsF(QPainterCanvas::ToQFont(Font{"Sans Serif", 14})).horizontalAdvance("Dr"));
}

}  // namespace
