#include "common/ui/multi_static.h"

#include <QImage>
#include <QPainter>
#include <cmath>

#include "common/symbol_font.h"
#include "common/ui/qpainter_canvas.h"
#include "platform/qt/text_convert.h"

CMultiStatic::CMultiStatic(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
}

void CMultiStatic::SetText(std::string_view text) {
  setText(platform::ToQString(text));
}

std::string CMultiStatic::Text() const {
  return platform::ToCp1252(text());
}

Font CMultiStatic::NormalFont() const {
  Font font = QPainterCanvas::FromQFont(QLabel::font());
  font.bold = font.italic = font.underline = false;
  return font;
}

Font CMultiStatic::SymbolFont() const {
  Font font = NormalFont();
  font.family = kSymbolFontFamily;
  return font;
}

void CMultiStatic::PaintOn(Canvas& canvas) const {
  int styleBits = 0;
  if (QLabel::alignment() & Qt::AlignRight) styleBits |= 2;
  if (QLabel::alignment() & Qt::AlignHCenter) styleBits |= 1;
  PaintCaption(canvas, {0, 0, double(width()), double(height())}, Text(), ResolveCaptionAlignment(alignment, styleBits),
               NormalFont(), SymbolFont(), QPainterCanvas::FromQColor(palette().color(QPalette::Window)));
}

namespace {

// PaintCaption draws 2 pixels below the top and lowers a subscript by 3.
constexpr int kUnterRand = 5;

}  // namespace

QSize CMultiStatic::sizeHint() const {
  QImage bild(1, 1, QImage::Format_ARGB32);
  QPainter painter(&bild);
  QPainterCanvas canvas(painter);
  const double breite = MeasureCaption(canvas, ParseCaptionMarkup(Text()), NormalFont(), SymbolFont());
  // The caption starts 1 pixel in from the frame on either side.
  return {static_cast<int>(std::ceil(breite)) + 2 * frameWidth() + 2, QLabel::sizeHint().height() + kUnterRand};
}

QSize CMultiStatic::minimumSizeHint() const {
  return sizeHint();
}

void CMultiStatic::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QPainterCanvas canvas(painter);
  PaintOn(canvas);
}

CMultiStaticC::CMultiStaticC(QWidget* parent) : CMultiStatic(parent) {
  alignment = 6;
}

CMultiStatic* MakeMarkupLabel(QWidget* parent, const QString& id, const char* utf8) {
  auto* label = new CMultiStatic(parent);
  label->setObjectName(id);
  label->setText(QString::fromUtf8(utf8));
  return label;
}
