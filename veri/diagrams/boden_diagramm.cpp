#include "veri/diagrams/boden_diagramm.h"

#include <algorithm>
#include <cmath>

#include "veri/diagrams/spline.h"

LineareSkala::LineareSkala(const DiagrammRahmen& rc, double x0, double x1, double y0, double y1)
    : rc(rc), x0(x0), x1(x1), y0(y0), y1(y1) {
  if (x1 != x0) sx = (rc.right - rc.left) / (x1 - x0);
  if (y1 != y0) sy = (rc.bottom - rc.top) / (y1 - y0);
}

LineareSkala LineareSkala::NachUnten(const DiagrammRahmen& rc, double x0, double x1, double y0, double y1) {
  // The same mapping with the frame's edges swapped.
  return LineareSkala({rc.left, rc.bottom, rc.right, rc.top}, x0, x1, y0, y1);
}

bool LineareSkala::Gueltig() const {
  return x1 != x0 && y1 != y0 && std::isfinite(sx) && std::isfinite(sy) && std::isfinite(x0) && std::isfinite(y0);
}

bool LineareSkala::Enthaelt(double w, double d) const {
  return x0 <= w && w <= x1 && y0 <= d && d <= y1;
}

std::vector<double> GleicheTeilung(int von, int bis, int anzahl) {
  std::vector<double> positionen;
  if (anzahl < 2) return positionen;
  const long long schritt = (static_cast<long long>(bis) - von) / (anzahl - 1);
  positionen.reserve(static_cast<size_t>(anzahl));
  for (int i = 0; i < anzahl; ++i) positionen.push_back(static_cast<double>(von + schritt * i));
  return positionen;
}

std::vector<std::string> VonObenNachUnten(std::vector<std::string> texte) {
  std::reverse(texte.begin(), texte.end());
  return texte;
}

void DrawAchsen(DiagrammFlaeche& dc, const DiagrammRahmen& rc, const DiagrammSchrift& textFont, const Achsen& achsen) {
  // The vertical axis stands at the first horizontal tick.
  const double achse = achsen.xt.empty() ? rc.left : achsen.xt.front();
  for (double x : achsen.xt) achsen.oben ? DrawTickOben(dc, rc, x) : DrawTickUnten(dc, rc, x);
  for (double y : achsen.yt) DrawTickLinks(dc, achse, y);
  dc.SelectFont(textFont);
  for (size_t i = 0; i < achsen.xt.size() && i < achsen.xTexte.size(); ++i)
    achsen.oben ? DrawLabelOben(dc, rc, achsen.xt[i], achsen.xTexte[i])
                : DrawLabelUnten(dc, rc, achsen.xt[i], achsen.xTexte[i]);
  for (size_t j = 0; j < achsen.yt.size() && j < achsen.yTexte.size(); ++j)
    DrawLabelLinks(dc, achse, achsen.yt[j], achsen.yTexte[j]);
}

void DrawGitter(DiagrammFlaeche& dc, const std::vector<double>& xt, const std::vector<double>& yt) {
  if (xt.empty() || yt.empty()) return;
  for (size_t i = 1; i + 1 < xt.size(); ++i) dc.Line(xt[i], yt.front(), xt[i], yt.back());
  for (size_t j = 1; j + 1 < yt.size(); ++j) dc.Line(xt.front(), yt[j], xt.back(), yt[j]);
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

void DrawTickLinks(DiagrammFlaeche& dc, double achseX, double y, int laenge) {
  dc.Line(achseX, y, achseX - laenge, y);
}

void DrawLabelUnten(DiagrammFlaeche& dc, const DiagrammRahmen& rc, double x, std::string_view text) {
  dc.SetTextAlign(kTextGrundlinieMitte);
  dc.TextOut(x, rc.bottom - kLabelUntenAbstand, text);
}

void DrawLabelOben(DiagrammFlaeche& dc, const DiagrammRahmen& rc, double x, std::string_view text) {
  dc.SetTextAlign(kTextGrundlinieMitte);
  dc.TextOut(x, rc.top + kLabelObenAbstand, text);
}

void DrawLabelLinks(DiagrammFlaeche& dc, double achseX, double y, std::string_view text) {
  dc.SetTextAlign(kTextGrundlinieRechts);
  dc.TextOut(achseX - kTickLaenge, y - kLabelLinksTiefer, text);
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

double TitelSenkrechtX(DiagrammFlaeche& dc, const DiagrammSchrift& textFont, const DiagrammSchrift& verticalFont,
                       double x, double labelsRechts, const std::vector<std::string>& labels) {
  dc.SelectFont(textFont);
  double breiteste = 0;
  for (const std::string& label : labels) breiteste = std::max(breiteste, dc.TextBreite(label));
  // The turned line lies right of its bottom-left corner, one line high.
  dc.SelectFont(verticalFont);
  return std::min(x, std::trunc(labelsRechts - breiteste - kTitelAbstand - dc.ZeilenHoehe()));
}

void DrawKreuz(DiagrammFlaeche& dc, double x, double y, double h) {
  dc.Line(x - h, y + h, x + h, y - h);
  dc.Line(x + h, y + h, x - h, y - h);
}

void FillGrau(DiagrammFlaeche& dc, double left, double top, double right, double bottom) {
  dc.FillPolygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, kDiagrammGrau);
}

std::vector<Segment> GeclippteSegmente(double xMin, double xMax, double yMin, double yMax, const std::vector<double>& x,
                                       const std::vector<double>& y, int punkte) {
  std::vector<double> startX, startY, endX, endY;
  int anzahl = 0;
  ClipPolylineToRect(xMin, xMax, yMin, yMax, x, y, punkte, startX, startY, endX, endY, anzahl);
  std::vector<Segment> segmente;
  segmente.reserve(static_cast<size_t>(anzahl));
  for (size_t k = 1; k <= static_cast<size_t>(anzahl); ++k)
    segmente.push_back({{startX[k], startY[k]}, {endX[k], endY[k]}});
  return segmente;
}

void DrawGeclipptLinie(DiagrammFlaeche& dc, double xMin, double xMax, double yMin, double yMax,
                       const std::vector<double>& x, const std::vector<double>& y, int punkte,
                       const DiagrammAbbildung& abbildung, int jedes) {
  const std::vector<Segment> segmente = GeclippteSegmente(xMin, xMax, yMin, yMax, x, y, punkte);
  for (size_t k = 1; k <= segmente.size(); ++k) {
    if (jedes > 1 && k % static_cast<size_t>(jedes) != 0) continue;
    const Segment& s = segmente[k - 1];
    const PointF von = abbildung(s.von.x, s.von.y);
    const PointF bis = abbildung(s.bis.x, s.bis.y);
    dc.Line(von.x, von.y, bis.x, bis.y);
  }
}

void DrawGeclipptLinie(DiagrammFlaeche& dc, const LineareSkala& skala, const std::vector<double>& x,
                       const std::vector<double>& y, int punkte, int jedes) {
  DrawGeclipptLinie(
      dc, skala.x0, skala.x1, skala.y0, skala.y1, x, y, punkte,
      [&skala](double w, double d) { return skala.Punkt(w, d); }, jedes);
}

void DrawDreieck(DiagrammFlaeche& dc, bool apexDown, double x, double y, bool blue) {
  const double h = apexDown ? 150 : -150;
  const double xs = std::trunc(x), ys = std::trunc(y);
  dc.FillPolygon({{xs, ys}, {std::trunc(x - 100), std::trunc(y + h)}, {std::trunc(x + 100), std::trunc(y + h)}},
                 blue ? kDiagrammBlau : kBlack);
}
