#include "veri/diagrams/proctor_diagramm.h"

#include <vector>

#include "veri/diagrams/druck_daten.h"
#include "veri/diagrams/spline.h"
#include "veri/workspace/achs_texte.h"

namespace {

constexpr int kSplineIntervalle = 320;
constexpr double kKreuzHaupt = 70;
constexpr double kKreuzZweite = 55;
constexpr double kKnotenAbstand = 0.02;  // % water content between equal knots
constexpr int kStrichelung = 4;          // every 4th segment of the second series

// Values 0 .. count + 1 of a field; those beyond its last value read as 0.
std::vector<double> Werte(const CDruckDaten& d, int feld, int count) {
  std::vector<double> werte(static_cast<size_t>(count) + 2);
  for (int j = 0; j < count + 2; ++j) werte[static_cast<size_t>(j)] = d.Zahl(feld, j);
  return werte;
}

// A spline through the first n points, clipped and drawn.
void DrawSpline(DiagrammFlaeche& dc, const LineareSkala& skala, const std::vector<double>& x,
                const std::vector<double>& y, int n, int jedes) {
  if (n < 3) return;
  std::vector<double> sx, sy;
  SampleCubicSpline(x, y, n, kSplineIntervalle, sx, sy);
  DrawGeclipptLinie(
      dc, skala.x0, skala.x1, skala.y0, skala.y1, sx, sy, kSplineIntervalle,
      [&skala](double w, double d) {
        return PointF{skala.X(w), skala.Y(d)};
      },
      jedes);
}

void DrawKreuze(DiagrammFlaeche& dc, const LineareSkala& skala, const std::vector<double>& w,
                const std::vector<double>& d, int n, double h) {
  for (size_t j = 0; j < static_cast<size_t>(n); ++j)
    if (skala.y0 <= d[j] && d[j] <= skala.y1 && skala.x0 < w[j] && w[j] < skala.x1)
      DrawKreuz(dc, skala.X(w[j]), skala.Y(d[j]), h);
}

}  // namespace

void DrawProctorDiagram(DiagrammFlaeche& dc, const std::string& text, DiagrammRahmen rc, const CAchsTexte& axisTexts,
                        const DiagrammStift& framePen, const DiagrammStift& gridPen, const DiagrammSchrift& textFont,
                        const DiagrammSchrift& verticalFont, int) {
  if (text.empty()) return;
  const CDruckDaten d(text);
  const int nx = d.AnzahlFelder(0);
  const int ny = d.AnzahlFelder(1);
  if (nx < 2 || ny < 2) return;
  const LineareSkala skala(rc, d.Zahl(0, 0), d.Zahl(0, nx - 1), d.Zahl(1, 0), d.Zahl(1, ny - 1));

  dc.SelectPen(framePen);
  DrawRahmen(dc, rc);
  if (!skala.Gueltig()) return;

  DrawTitelWaagerecht(dc, textFont, rc.right, rc.bottom - 900,
                      "Wassergehalt " + axisTexts.LookupAxisText(kAchsTextProctor, 1));
  DrawTitelSenkrecht(dc, verticalFont, rc.left - 900, rc.top - 2800,
                     "Trockendichte " + axisTexts.LookupAxisText(kAchsTextProctor, 0));

  // Evenly spaced ticks whatever the scale values are.
  std::vector<int> xt(static_cast<size_t>(nx)), yt(static_cast<size_t>(ny));
  dc.SetTextAlign(kTextGrundlinieMitte);
  for (int i = 0; i < nx; ++i) {
    xt[static_cast<size_t>(i)] = rc.left + (rc.right - rc.left) / (nx - 1) * i;
    DrawTickUnten(dc, rc, xt[static_cast<size_t>(i)]);
  }
  for (int j = 0; j < ny; ++j) {
    yt[static_cast<size_t>(j)] = rc.top + (rc.bottom - rc.top) / (ny - 1) * j;
    DrawTickLinks(dc, rc, yt[static_cast<size_t>(j)]);
  }

  dc.SelectFont(textFont);
  bool ok = true;
  for (int i = 0; i < nx; ++i) DrawLabelUnten(dc, rc, xt[static_cast<size_t>(i)], d.GetWert(0, i, ok));
  for (int j = 0; j < ny; ++j) DrawLabelLinks(dc, rc, yt[static_cast<size_t>(j)], d.GetWert(1, ny - 1 - j, ok));

  dc.SelectPen(gridPen);
  for (int i = 1; i < nx - 1; ++i)
    dc.Line(xt[static_cast<size_t>(i)], yt.front(), xt[static_cast<size_t>(i)], yt.back());
  for (int j = 1; j < ny - 1; ++j)
    dc.Line(xt.front(), yt[static_cast<size_t>(j)], xt.back(), yt[static_cast<size_t>(j)]);

  // Each series with its own number of points; equal water contents are
  // moved apart so that no curve folds back.
  const int nm = d.AnzahlFelder(2);
  const int na = d.AnzahlWerte(4);
  const int nt = d.AnzahlWerte(6);
  std::vector<double> a = Werte(d, 4, na), b = Werte(d, 5, na);
  std::vector<double> c = Werte(d, 2, nm), dd = Werte(d, 3, nm);
  std::vector<double> e = Werte(d, 6, nt), f = Werte(d, 7, nt);
  SeparateEqualKnots(a, na, kKnotenAbstand);
  SeparateEqualKnots(c, nm, kKnotenAbstand);
  SeparateEqualKnots(e, nt, kKnotenAbstand);

  dc.SelectPen(framePen);
  DrawKreuze(dc, skala, a, b, na, kKreuzZweite);
  DrawKreuze(dc, skala, c, dd, nm, kKreuzHaupt);

  if (nm == 2)
    DrawGeclipptLinie(dc, skala.x0, skala.x1, skala.y0, skala.y1, c, dd, 2, [&skala](double w, double rho) {
      return PointF{skala.X(w), skala.Y(rho)};
    });
  DrawSpline(dc, skala, c, dd, nm, 1);
  DrawSpline(dc, skala, a, b, na, kStrichelung);
  DrawSpline(dc, skala, e, f, nt, 1);
}

DiagrammRahmen ProctorDiagrammRahmen(int breite, int hoehe) {
  return {1500, -500, breite - 500, 1300 - hoehe};
}

void PaintProctorGrafik(Canvas& canvas, const RectF& feld, double canvasProMm, const std::string& diagrammText,
                        bool datenDa, const CAchsTexte& achsTexte) {
  if (!(canvasProMm > 0)) return;
  const double canvasProEinheit = canvasProMm / 100;
  const int breite = static_cast<int>(feld.Width() / canvasProEinheit);
  const int hoehe = static_cast<int>(feld.Height() / canvasProEinheit);
  canvas.Save();
  canvas.ClipTo(feld);
  canvas.SetTextColor(kBlack);
  DiagrammFlaeche dc(LogischeFlaeche{canvas, canvasProEinheit, {feld.left, feld.top}});
  dc.SelectPen({});
  dc.Rectangle(0, 0, breite, -hoehe, kWhite);
  if (datenDa) {
    const DiagrammStift rahmenStift{kBlack, 20, PenStyle::Solid};
    const DiagrammStift gitterStift{Color{160, 160, 160}, 1, PenStyle::Dot};
    const DiagrammSchrift schrift{"Tahoma", 300, false};
    const DiagrammSchrift senkrechteSchrift{"Tahoma", 300, true};
    DrawProctorDiagram(dc, diagrammText, ProctorDiagrammRahmen(breite, hoehe), achsTexte, rahmenStift, gitterStift,
                       schrift, senkrechteSchrift, 1);
  }
  canvas.Restore();
}
