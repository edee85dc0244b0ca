#include "veri/diagrams/diagramm_flaeche.h"

#include <cmath>

namespace {

// Logical units beyond a kilometre are no drawing but a failed computation.
constexpr double kGroessteKoordinate = 1e8;

// Cell height to the font's em, as a Tahoma cell is about 1.2 em high.
constexpr double kEmProZelle = 1.0 / 1.2;

bool Zeichenbar(double v) {
  return std::isfinite(v) && std::fabs(v) <= kGroessteKoordinate;
}

}  // namespace

DiagrammFlaeche::DiagrammFlaeche(Canvas& canvas, PointF ursprung, double canvasProEinheit)
    : canvas_(canvas), ursprung_(ursprung), massstab_(canvasProEinheit) {}

bool DiagrammFlaeche::ToCanvas(double x, double y, PointF& out) const {
  if (!Zeichenbar(x) || !Zeichenbar(y)) return false;
  out = {ursprung_.x + std::trunc(x) * massstab_, ursprung_.y - std::trunc(y) * massstab_};
  return true;
}

void DiagrammFlaeche::SelectPen(const DiagrammStift& stift) {
  stift_ = stift;
  // Like a device context, widths of 0 and 1 draw one device pixel.
  canvas_.SetPen(stift.farbe, stift.breite <= 1 ? 0.0 : stift.breite * massstab_, stift.stil);
}

void DiagrammFlaeche::SelectFont(const DiagrammSchrift& schrift) {
  schrift_ = schrift;
  Font font;
  font.family = schrift.name;
  font.pixelSize = schrift.hoehe * kEmProZelle * massstab_;
  canvas_.SetFont(font);
}

void DiagrammFlaeche::MoveTo(double x, double y) {
  positionGueltig_ = ToCanvas(x, y, position_);
}

void DiagrammFlaeche::LineTo(double x, double y) {
  PointF ziel;
  if (!ToCanvas(x, y, ziel)) {
    positionGueltig_ = false;
    return;
  }
  if (positionGueltig_) canvas_.DrawLine(position_, ziel);
  position_ = ziel;
  positionGueltig_ = true;
}

void DiagrammFlaeche::Line(double x1, double y1, double x2, double y2) {
  MoveTo(x1, y1);
  LineTo(x2, y2);
}

void DiagrammFlaeche::TextOut(double x, double y, std::string_view text) {
  PointF bezug;
  if (text.empty() || !ToCanvas(x, y, bezug)) return;
  // Offset of the text box's top-left corner from the reference point, in
  // the text's own direction.
  double dx = 0, dy = 0;
  const int waagerecht = ausrichtung_ & 6;  // 0 left, 2 right, 6 centre
  if (waagerecht == 2) dx = -canvas_.TextWidth(text);
  if (waagerecht == 6) dx = -canvas_.TextWidth(text) / 2;
  if (ausrichtung_ & 24) dy = (ausrichtung_ & 16) ? -canvas_.Ascent() : -canvas_.LineHeight();
  if (schrift_.senkrecht) {
    // Turned clockwise by a right angle: along the text is down the canvas.
    canvas_.DrawTextTurned({bezug.x - dy, bezug.y + dx}, text, 90);
  } else {
    canvas_.DrawText({bezug.x + dx, bezug.y + dy}, text);
  }
}

void DiagrammFlaeche::FillPolygon(const std::vector<PointF>& punkte, Color farbe) {
  std::vector<PointF> aufCanvas;
  for (const PointF& p : punkte) {
    PointF q;
    if (!ToCanvas(p.x, p.y, q)) return;
    aufCanvas.push_back(q);
  }
  canvas_.SetPen(farbe, 0);
  canvas_.SetBrush(farbe);
  canvas_.DrawPolygon(aufCanvas);
  canvas_.SetNoBrush();
  SelectPen(stift_);
}

void DiagrammFlaeche::Rectangle(double left, double top, double right, double bottom, Color fuellung) {
  PointF a, b;
  if (!ToCanvas(left, top, a) || !ToCanvas(right, bottom, b)) return;
  canvas_.SetBrush(fuellung);
  canvas_.DrawRect({a.x, a.y, b.x, b.y});
  canvas_.SetNoBrush();
}
