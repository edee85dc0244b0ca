#include "common/ui/qpainter_canvas.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "common/symbol_font.h"
#include "platform/qt/text_convert.h"

namespace {

QRectF ToQRect(const RectF& r) {
  return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom));
}

QPolygonF ToPolygon(const std::vector<PointF>& points) {
  QPolygonF polygon;
  for (const auto& p : points) polygon << QPointF(p.x, p.y);
  return polygon;
}

Qt::PenStyle ToQtStyle(PenStyle style) {
  switch (style) {
    case PenStyle::Solid:
      return Qt::SolidLine;
    case PenStyle::Dash:
      return Qt::DashLine;
    case PenStyle::Dot:
      return Qt::DotLine;
    case PenStyle::DashDot:
      return Qt::DashDotLine;
  }
  return Qt::SolidLine;
}

int ToQtFlags(int flags) {
  int qt = 0;
  if (flags & kAlignLeft) qt |= Qt::AlignLeft;
  if (flags & kAlignRight) qt |= Qt::AlignRight;
  if (flags & kAlignHCenter) qt |= Qt::AlignHCenter;
  if (flags & kAlignTop) qt |= Qt::AlignTop;
  if (flags & kAlignBottom) qt |= Qt::AlignBottom;
  if (flags & kAlignVCenter) qt |= Qt::AlignVCenter;
  if (flags & kWordWrap) qt |= Qt::TextWordWrap;
  return qt;
}

}  // namespace

QPainterCanvas::QPainterCanvas(QPainter& painter) : painter_(painter) {}

QFont QPainterCanvas::ToQFont(const Font& font) {
  QFont qfont(QString::fromStdString(font.family));
  qfont.setPixelSize(std::max(1, static_cast<int>(font.pixelSize + 0.5)));
  qfont.setBold(font.bold);
  qfont.setItalic(font.italic);
  qfont.setUnderline(font.underline);
  return qfont;
}

Color QPainterCanvas::FromQColor(const QColor& color) {
  return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
          static_cast<std::uint8_t>(color.blue())};
}

Font QPainterCanvas::FromQFont(const QFont& qfont) {
  Font font;
  font.family = qfont.family().toStdString();
  font.pixelSize = QFontInfo(qfont).pixelSize();
  font.bold = qfont.bold();
  font.italic = qfont.italic();
  font.underline = qfont.underline();
  return font;
}

QString QPainterCanvas::Shown(std::string_view text) const {
  if (symbolFont_) return QString::fromStdU32String(SymbolTextToUnicode(text));
  return platform::ToQString(text);
}

QFont QPainterCanvas::DrawingFont(const QString& shown) const {
  const QFont& selected = painter_.font();
  if (!symbolFont_) return selected;
  const QFontMetricsF metrics(selected);
  for (char32_t letter : shown.toUcs4()) {
    if (metrics.inFontUcs4(letter)) continue;
    QFont ordinary = QGuiApplication::font();
    ordinary.setPixelSize(selected.pixelSize());
    ordinary.setBold(selected.bold());
    ordinary.setItalic(selected.italic());
    ordinary.setUnderline(selected.underline());
    return ordinary;
  }
  return selected;
}

void QPainterCanvas::SetPen(Color color, double width, PenStyle style) {
  QPen pen(ToQColor(color));
  pen.setWidthF(width);
  pen.setStyle(ToQtStyle(style));
  painter_.setPen(pen);
}

void QPainterCanvas::SetNoPen() {
  painter_.setPen(Qt::NoPen);
}
void QPainterCanvas::SetBrush(Color color) {
  painter_.setBrush(ToQColor(color));
}
void QPainterCanvas::SetNoBrush() {
  painter_.setBrush(Qt::NoBrush);
}
void QPainterCanvas::SetFont(const Font& font) {
  painter_.setFont(ToQFont(font));
  symbolFont_ = font.family == kSymbolFontFamily;
}

void QPainterCanvas::DrawLine(PointF from, PointF to) {
  painter_.drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
}
void QPainterCanvas::DrawPolyline(const std::vector<PointF>& points) {
  painter_.drawPolyline(ToPolygon(points));
}
void QPainterCanvas::DrawPolygon(const std::vector<PointF>& points) {
  painter_.drawPolygon(ToPolygon(points));
}
void QPainterCanvas::DrawRect(const RectF& rect) {
  painter_.drawRect(ToQRect(rect));
}
void QPainterCanvas::DrawEllipse(const RectF& rect) {
  painter_.drawEllipse(ToQRect(rect));
}
void QPainterCanvas::FillRect(const RectF& rect, Color color) {
  painter_.fillRect(ToQRect(rect), ToQColor(color));
}

void QPainterCanvas::DrawText(PointF topLeft, std::string_view text) {
  const QString shown = Shown(text);
  const QFont font = DrawingFont(shown);
  painter_.save();
  painter_.setPen(ToQColor(textColor_));
  painter_.setFont(font);
  painter_.drawText(QPointF(topLeft.x, topLeft.y + QFontMetricsF(font).ascent()), shown);
  painter_.restore();
}

void QPainterCanvas::DrawTurnedText(PointF topLeft, std::string_view text, double degrees) {
  painter_.save();
  painter_.translate(topLeft.x, topLeft.y);
  painter_.rotate(-degrees);  // Qt turns clockwise on a y axis pointing down
  DrawText({0, 0}, text);
  painter_.restore();
}

void QPainterCanvas::DrawTextInRect(const RectF& rect, std::string_view text, int flags) {
  QString shown = Shown(text);
  const QFont font = DrawingFont(shown);
  if (flags & kEndEllipsis) shown = QFontMetricsF(font).elidedText(shown, Qt::ElideRight, rect.Width());
  painter_.save();
  painter_.setPen(ToQColor(textColor_));
  painter_.setFont(font);
  painter_.drawText(ToQRect(rect), ToQtFlags(flags), shown);
  painter_.restore();
}

double QPainterCanvas::TextWidth(std::string_view text) {
  const QString shown = Shown(text);
  return QFontMetricsF(DrawingFont(shown)).horizontalAdvance(shown);
}

double QPainterCanvas::LineHeight() {
  return QFontMetricsF(painter_.font()).height();
}
double QPainterCanvas::Ascent() {
  return QFontMetricsF(painter_.font()).ascent();
}

void QPainterCanvas::Save() {
  painter_.save();
  savedTextColors_.push_back(textColor_);
  savedSymbolFonts_.push_back(symbolFont_);
}

void QPainterCanvas::Restore() {
  painter_.restore();
  if (!savedTextColors_.empty()) {
    textColor_ = savedTextColors_.back();
    savedTextColors_.pop_back();
  }
  if (!savedSymbolFonts_.empty()) {
    symbolFont_ = savedSymbolFonts_.back();
    savedSymbolFonts_.pop_back();
  }
}

void QPainterCanvas::ClipTo(const RectF& rect) {
  painter_.setClipRect(ToQRect(rect), Qt::IntersectClip);
}

bool QPainterCanvas::PixelScale(double& x, double& y) const {
  const QPaintDevice* device = painter_.device();
  if (!device) return false;
  switch (device->devType()) {
    case QInternal::Widget:
    case QInternal::Pixmap:
    case QInternal::Image:
      break;
    default:
      return false;
  }
  const QTransform t = painter_.deviceTransform();
  if (t.type() > QTransform::TxScale) return false;
  x = t.m11();
  y = t.m22();
  return x > 0 && y > 0;
}

RectF QPainterCanvas::AlignedToPixels(const RectF& rect) {
  double sx = 1, sy = 1;
  if (!PixelScale(sx, sy)) return rect;
  const QTransform t = painter_.deviceTransform();
  auto align = [](double v, double scale, double offset) { return (std::round(v * scale + offset) - offset) / scale; };
  return {align(rect.left, sx, t.dx()), align(rect.top, sy, t.dy()), align(rect.right, sx, t.dx()),
          align(rect.bottom, sy, t.dy())};
}

double QPainterCanvas::ThinLineWidth() {
  double sx = 1, sy = 1;
  if (!PixelScale(sx, sy)) return 1;
  return std::max(1.0, std::round(sx)) / sx;
}
