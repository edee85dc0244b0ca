#include "veri/diagrams/plattendruck_diagramm.h"

#include <vector>

#include "common/record_string.h"
#include "veri/diagrams/druck_daten.h"
#include "veri/diagrams/spline.h"
#include "veri/workspace/achs_texte.h"

namespace {

constexpr double kKreuz = 70;
constexpr int kParabelIntervalle = 320;

struct Liste {
  std::vector<double> x, y;
  int Anzahl() const { return static_cast<int>(x.size()); }
};

Liste ReadListe(const CDruckDaten& d, int feldX, int feldY) {
  const int n = d.AnzahlWerte(feldX);
  return {d.Zahlen(feldX, n), d.Zahlen(feldY, n)};
}

void DrawKreuze(DiagrammFlaeche& dc, const LineareSkala& skala, const Liste& liste, int von, int bis) {
  for (int j = von; j < bis; ++j) {
    const double x = liste.x[static_cast<size_t>(j)], y = liste.y[static_cast<size_t>(j)];
    if (skala.Enthaelt(x, y)) DrawKreuz(dc, skala.X(x), skala.Y(y), kKreuz);
  }
}

// The least-squares parabola through the list, from 0 to the list's last x,
// cut at the frame. Fewer than three points fix no parabola (nor do three
// on one vertical: the fit gives no number and nothing is drawn).
void DrawParabel(DiagrammFlaeche& dc, const LineareSkala& skala, const Liste& liste) {
  if (liste.Anzahl() < 3) return;
  double a0 = 0, a1 = 0, a2 = 0;
  FitQuadratic(liste.x, liste.y, liste.Anzahl(), a0, a1, a2);
  const double xLetzter = liste.x.back();
  std::vector<double> x, y;
  for (int i = 0; i <= kParabelIntervalle; ++i) {
    const double xi = xLetzter * i / kParabelIntervalle;
    x.push_back(xi);
    y.push_back(a0 + a1 * xi + a2 * xi * xi);
  }
  DrawGeclipptLinie(dc, skala, x, y, static_cast<int>(x.size()));
}

}  // namespace

bool HasPlattendruckWerte(const std::string& text) {
  return CountFields(GetField(text, '|', 2), '@') >= 3;
}

void DrawPlattendruckDiagramm(DiagrammFlaeche& dc, const std::string& text, DiagrammRahmen rc,
                              const CAchsTexte& axisTexts, const DiagrammStift& framePen, const DiagrammStift& gridPen,
                              const DiagrammSchrift& textFont, const DiagrammSchrift& verticalFont) {
  const CDruckDaten d(text);
  const int n0 = d.AnzahlFelder(0), n1 = d.AnzahlFelder(1);
  const LineareSkala skala =
      LineareSkala::NachUnten(rc, d.Zahl(0, 0), d.Zahl(0, n0 - 1), d.Zahl(1, 0), d.Zahl(1, n1 - 1));

  dc.SelectPen(framePen);
  DrawRahmen(dc, rc);
  if (n0 < 2 || n1 < 2 || !skala.Gueltig()) return;

  DrawTitelWaagerecht(dc, textFont, rc.right, rc.top + 700, axisTexts.LookupAxisText(kAchsTextPlattendruck, 0));
  DrawTitelSenkrecht(dc, verticalFont,
                     TitelSenkrechtX(dc, textFont, verticalFont, rc.left - 900, rc.left - kTickLaenge, d.Texte(1)),
                     rc.top - 1950, axisTexts.LookupAxisText(kAchsTextPlattendruck, 1));
  DrawAchsen(
      dc, rc, textFont,
      {GleicheTeilung(rc.left, rc.right, n0), d.Texte(0), GleicheTeilung(rc.top, rc.bottom, n1), d.Texte(1), true});
  if (!HasPlattendruckWerte(text)) return;

  dc.SelectPen(framePen);
  // The first list starts at the origin; the origin gets no cross.
  Liste erste = ReadListe(d, 2, 3);
  erste.x.insert(erste.x.begin(), 0);
  erste.y.insert(erste.y.begin(), 0);
  DrawKreuze(dc, skala, erste, 1, erste.Anzahl());
  DrawParabel(dc, skala, erste);

  const Liste zweite = ReadListe(d, 6, 7);
  DrawKreuze(dc, skala, zweite, 0, zweite.Anzahl());
  DrawParabel(dc, skala, zweite);

  // The third list's end points carry no cross.
  const Liste dritte = ReadListe(d, 4, 5);
  DrawKreuze(dc, skala, dritte, 1, dritte.Anzahl() - 1);
  dc.SelectPen(gridPen);
  DrawGeclipptLinie(dc, skala, dritte.x, dritte.y, dritte.Anzahl());
}
