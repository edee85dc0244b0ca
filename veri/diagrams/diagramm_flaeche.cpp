#include "veri/diagrams/diagramm_flaeche.h"

#include <algorithm>
#include <cmath>

namespace {

// Logical units beyond a kilometre are no drawing but a failed computation.
constexpr double kGroessteKoordinate = 1e8;

bool Zeichenbar(double v) {
  return std::isfinite(v) && std::fabs(v) <= kGroessteKoordinate;
}

}  // namespace

DiagrammFlaeche::DiagrammFlaeche(const LogischeFlaeche& flaeche) : f_(flaeche) {}

bool DiagrammFlaeche::ToCanvas(double x, double y, PointF& out) const {
  if (!Zeichenbar(x) || !Zeichenbar(y)) return false;
  out = f_.ZuCanvas(std::trunc(x), std::trunc(y));
  return true;
}

void DiagrammFlaeche::SelectPen(const DiagrammStift& stift) {
  stift_ = stift;
  // Like a device context, widths of 0 and 1 draw one device pixel.
  f_.canvas.SetPen(stift.farbe, stift.breite <= 1 ? 0.0 : f_.Laenge(stift.breite), stift.stil);
}

void DiagrammFlaeche::SelectFont(const DiagrammSchrift& schrift) {
  schrift_ = schrift;
  f_.canvas.SetFont(f_.Schrift(schrift.name, schrift.hoehe));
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
  if (positionGueltig_) f_.canvas.DrawLine(position_, ziel);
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
  // A turned font reads downwards: turned clockwise by a right angle.
  DrawAlignedText(f_.canvas, bezug, text, schrift_.senkrecht ? -90 : 0, ausrichtung_);
}

double DiagrammFlaeche::TextBreite(std::string_view text) const {
  return f_.massstab > 0 ? f_.canvas.TextWidth(text) / f_.massstab : 0;
}

double DiagrammFlaeche::ZeilenHoehe() const {
  return f_.massstab > 0 ? f_.canvas.LineHeight() / f_.massstab : 0;
}

bool DiagrammFlaeche::ToCanvas(const std::vector<PointF>& punkte, std::vector<PointF>& out) const {
  out.clear();
  for (const PointF& p : punkte) {
    PointF q;
    if (!ToCanvas(p.x, p.y, q)) return false;
    out.push_back(q);
  }
  return true;
}

void DiagrammFlaeche::FillPolygon(const std::vector<PointF>& punkte, Color farbe) {
  std::vector<PointF> aufCanvas;
  if (!ToCanvas(punkte, aufCanvas)) return;
  f_.canvas.SetPen(farbe, 0);
  f_.canvas.SetBrush(farbe);
  f_.canvas.DrawPolygon(aufCanvas);
  f_.canvas.SetNoBrush();
  SelectPen(stift_);
}

void DiagrammFlaeche::Polygon(const std::vector<PointF>& punkte, Color fuellung) {
  std::vector<PointF> aufCanvas;
  if (!ToCanvas(punkte, aufCanvas)) return;
  f_.canvas.SetBrush(fuellung);
  f_.canvas.DrawPolygon(aufCanvas);
  f_.canvas.SetNoBrush();
}

void DiagrammFlaeche::Rectangle(double left, double top, double right, double bottom, Color fuellung) {
  DrawBox(left, top, right, bottom, fuellung, &Canvas::DrawRect);
}

void DiagrammFlaeche::Ellipse(double left, double top, double right, double bottom, Color fuellung) {
  DrawBox(left, top, right, bottom, fuellung, &Canvas::DrawEllipse);
}

void DiagrammFlaeche::DrawBox(double left, double top, double right, double bottom, Color fuellung,
                              void (Canvas::*zeichnen)(const RectF&)) {
  PointF a, b;
  if (!ToCanvas(left, top, a) || !ToCanvas(right, bottom, b)) return;
  f_.canvas.SetBrush(fuellung);
  // Either pair of opposite corners gives the same box.
  (f_.canvas.*zeichnen)({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
  f_.canvas.SetNoBrush();
}
