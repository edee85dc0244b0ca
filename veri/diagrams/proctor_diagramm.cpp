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

// A spline through the first n points, clipped and drawn.
void DrawSpline(DiagrammFlaeche& dc, const LineareSkala& skala, const std::vector<double>& x,
                const std::vector<double>& y, int n, int jedes) {
  if (n < 3) return;
  std::vector<double> sx, sy;
  SampleCubicSpline(x, y, n, kSplineIntervalle, sx, sy);
  DrawGeclipptLinie(dc, skala, sx, sy, kSplineIntervalle, jedes);
}

// A measured point on the frame's edge is marked too: the report shows every
// point it computed with.
void DrawKreuze(DiagrammFlaeche& dc, const LineareSkala& skala, const std::vector<double>& w,
                const std::vector<double>& d, int n, double h) {
  for (size_t j = 0; j < static_cast<size_t>(n); ++j)
    if (skala.Enthaelt(w[j], d[j])) DrawKreuz(dc, skala.X(w[j]), skala.Y(d[j]), h);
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
  DrawTitelSenkrecht(dc, verticalFont,
                     TitelSenkrechtX(dc, textFont, verticalFont, rc.left - 900, rc.left - kTickLaenge, d.Texte(1)),
                     rc.top - 2800, "Trockendichte " + axisTexts.LookupAxisText(kAchsTextProctor, 0));

  // Evenly spaced ticks whatever the scale values are.
  const Achsen achsen{GleicheTeilung(rc.left, rc.right, nx), d.Texte(0), GleicheTeilung(rc.top, rc.bottom, ny),
                      VonObenNachUnten(d.Texte(1))};
  DrawAchsen(dc, rc, textFont, achsen);

  dc.SelectPen(gridPen);
  DrawGitter(dc, achsen.xt, achsen.yt);

  // Each series with its own number of points; equal water contents are
  // moved apart so that no curve folds back.
  const int nm = d.AnzahlFelder(2);
  const int na = d.AnzahlWerte(4);
  const int nt = d.AnzahlWerte(6);
  std::vector<double> a = d.Zahlen(4, na + 2), b = d.Zahlen(5, na + 2);
  std::vector<double> c = d.Zahlen(2, nm + 2), dd = d.Zahlen(3, nm + 2);
  std::vector<double> e = d.Zahlen(6, nt + 2), f = d.Zahlen(7, nt + 2);
  SeparateEqualKnots(a, na, kKnotenAbstand);
  SeparateEqualKnots(c, nm, kKnotenAbstand);
  SeparateEqualKnots(e, nt, kKnotenAbstand);

  dc.SelectPen(framePen);
  DrawKreuze(dc, skala, a, b, na, kKreuzZweite);
  DrawKreuze(dc, skala, c, dd, nm, kKreuzHaupt);

  if (nm == 2) DrawGeclipptLinie(dc, skala, c, dd, 2);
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
