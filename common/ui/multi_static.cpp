#include "common/ui/multi_static.h"

#include <QPainter>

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
  return QLabel::sizeHint() + QSize(0, kUnterRand);
}

QSize CMultiStatic::minimumSizeHint() const {
  return QLabel::minimumSizeHint() + QSize(0, kUnterRand);
}

void CMultiStatic::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QPainterCanvas canvas(painter);
  PaintOn(canvas);
}

CMultiStaticC::CMultiStaticC(QWidget* parent) : CMultiStatic(parent) {
  alignment = 6;
}
