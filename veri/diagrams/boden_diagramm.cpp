#include "veri/diagrams/boden_diagramm.h"

#include <cmath>

#include "veri/diagrams/spline.h"

LineareSkala::LineareSkala(const DiagrammRahmen& rc, double x0, double x1, double y0, double y1)
    : rc(rc), x0(x0), x1(x1), y0(y0), y1(y1) {
  if (x1 != x0) sx = (rc.right - rc.left) / (x1 - x0);
  if (y1 != y0) sy = (rc.bottom - rc.top) / (y1 - y0);
}

bool LineareSkala::Gueltig() const {
  return x1 != x0 && y1 != y0 && std::isfinite(sx) && std::isfinite(sy) && std::isfinite(x0) && std::isfinite(y0);
}

void DrawRahmen(DiagrammFlaeche& dc, const DiagrammRahmen& rc) {
  dc.MoveTo(rc.left, rc.top);
  dc.LineTo(rc.right, rc.top);
  dc.LineTo(rc.right, rc.bottom);
  dc.LineTo(rc.left, rc.bottom);
  dc.LineTo(rc.left, rc.top);
}

void DrawTickUnten(DiagrammFlaeche& dc, const DiagrammRahmen& rc, double x, int laenge) {
  dc.Line(x, rc.bottom, x, rc.bottom - laenge);
}

void DrawTickOben(DiagrammFlaeche& dc, const DiagrammRahmen& rc, double x, int laenge) {
  dc.Line(x, rc.top, x, rc.top + laenge);
}

void DrawTickLinks(DiagrammFlaeche& dc, const DiagrammRahmen& rc, double y, int laenge) {
  dc.Line(rc.left, y, rc.left - laenge, y);
}

void DrawLabelUnten(DiagrammFlaeche& dc, const DiagrammRahmen& rc, double x, std::string_view text) {
  dc.SetTextAlign(kTextGrundlinieMitte);
  dc.TextOut(x, rc.bottom - kLabelUntenAbstand, text);
}

void DrawLabelOben(DiagrammFlaeche& dc, const DiagrammRahmen& rc, double x, std::string_view text) {
  dc.SetTextAlign(kTextGrundlinieMitte);
  dc.TextOut(x, rc.top + kLabelObenAbstand, text);
}

void DrawLabelLinks(DiagrammFlaeche& dc, const DiagrammRahmen& rc, double y, std::string_view text) {
  dc.SetTextAlign(kTextGrundlinieRechts);
  dc.TextOut(rc.left - kTickLaenge, y - kLabelLinksTiefer, text);
}

void DrawTitelWaagerecht(DiagrammFlaeche& dc, const DiagrammSchrift& textFont, double x, double y,
                         std::string_view text) {
  dc.SelectFont(textFont);
  dc.SetTextAlign(kTextGrundlinieRechts);
  dc.TextOut(x, y, text);
}

void DrawTitelSenkrecht(DiagrammFlaeche& dc, const DiagrammSchrift& verticalFont, double x, double y,
                        std::string_view text) {
  dc.SelectFont(verticalFont);
  dc.SetTextAlign(kTextUntenLinks);
  dc.TextOut(x, y, text);
}

void DrawKreuz(DiagrammFlaeche& dc, double x, double y, double h) {
  dc.Line(x - h, y + h, x + h, y - h);
  dc.Line(x + h, y + h, x - h, y - h);
}

void FillGrau(DiagrammFlaeche& dc, double left, double top, double right, double bottom) {
  dc.FillPolygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, kDiagrammGrau);
}

void DrawGeclipptLinie(DiagrammFlaeche& dc, double xMin, double xMax, double yMin, double yMax,
                       const std::vector<double>& x, const std::vector<double>& y, int punkte,
                       const DiagrammAbbildung& abbildung, int jedes) {
  std::vector<double> startX, startY, endX, endY;
  int anzahl = 0;
  ClipPolylineToRect(xMin, xMax, yMin, yMax, x, y, punkte, startX, startY, endX, endY, anzahl);
  for (int k = 1; k <= anzahl; ++k) {
    if (jedes > 1 && k % jedes != 0) continue;
    const size_t i = static_cast<size_t>(k);
    const PointF von = abbildung(startX[i], startY[i]);
    const PointF bis = abbildung(endX[i], endY[i]);
    dc.Line(von.x, von.y, bis.x, bis.y);
  }
}

void DrawDreieck(DiagrammFlaeche& dc, bool apexDown, double x, double y, bool blue) {
  const double h = apexDown ? 150 : -150;
  const double xs = std::trunc(x), ys = std::trunc(y);
  dc.FillPolygon({{xs, ys}, {std::trunc(x - 100), std::trunc(y + h)}, {std::trunc(x + 100), std::trunc(y + h)}},
                 blue ? kDiagrammBlau : kBlack);
}
