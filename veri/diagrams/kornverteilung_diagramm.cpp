#include "veri/diagrams/kornverteilung_diagramm.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/numbers.h"
#include "common/record_string.h"
#include "common/text_literal.h"
#include "veri/diagrams/druck_daten.h"
#include "veri/diagrams/spline.h"
#include "veri/workspace/achs_texte.h"

namespace {

constexpr double kKleinsteSkala = 0.001;  // a scale value of 0, mm
constexpr double kKleinsteKurve = 0.01;   // a grain size of 0 of the lines, mm
constexpr int kSplineIntervalle = 320;
constexpr double kKnotenAbstand = 0.001;  // between equal logarithms
constexpr double kMarkeVersatz = 15;      // marks stand right of and below their points

// The fraction band.
constexpr int kBandUeber = 220;  // above the frame's top
constexpr int kBandHoehe = 1300;

// The values of a group: a print value of one field.
std::vector<std::string> Teile(const std::string& gruppe) {
  return CDruckDaten(gruppe).Texte(0);
}

double LogOderKleinste(double d, double kleinste) {
  return std::log10(d == 0 ? kleinste : d);
}

struct BandZeile {
  std::vector<double> grenzen;
  std::vector<std::string> texte;  // one per interval
  double linienOben;               // the limit lines run from here to the band's bottom
  double grundlinie;
};

void DrawFraktionsband(DiagrammFlaeche& dc, const DiagrammRahmen& rc, const LineareSkala& skala,
                       const DiagrammSchrift& textFont) {
  const double t = rc.top + kBandUeber, unten = t - kBandHoehe;
  const double zeile2 = t - 433, zeile3 = std::trunc(t - 866.6666666666666);
  DrawRahmen(dc, {rc.left, rc.top + kBandUeber, rc.right, rc.top + kBandUeber - kBandHoehe});
  for (double y : {zeile2, zeile3, unten}) dc.Line(rc.left, y, rc.right, y);

  const std::string fein = "Fein", mittel = "Mittel", grob = "Grob";
  const BandZeile zeilen[] = {
      {{0.001, 0.06, 200}, {"Schlämmkorn"_cp, "Siebkorn"}, t, t - 325},
      {{0.001, 0.002, 0.06, 2, 63, 200},
       {"Ton", "Schluffkorn", "Sandkorn", "Kieskorn", "Steine"},
       zeile2,
       zeile3 + 108},
      {{0.001, 0.002, 0.006, 0.02, 0.06, 0.2, 0.6, 2, 6.3, 20, 63},
       {"", fein, mittel, grob, fein, mittel, grob, fein, mittel, grob},
       zeile3,
       t - 1192},
  };
  dc.SelectFont(textFont);
  dc.SetTextAlign(kTextGrundlinieMitte);
  for (const BandZeile& z : zeilen) {
    std::vector<double> x;
    for (double g : z.grenzen) x.push_back(std::trunc(skala.X(std::log10(g))));
    for (size_t i = 0; i + 1 < x.size(); ++i) dc.Line(x[i], z.linienOben, x[i], unten);
    for (size_t i = 0; i < z.texte.size(); ++i)
      dc.TextOut(x[i] + std::trunc((x[i + 1] - x[i]) / 2), z.grundlinie, z.texte[i]);
  }
}

// The ticks of the grain-size axis: the fraction limits with the band, else
// the scale values.
void Kornachse(const CDruckDaten& d, bool band, const LineareSkala& skala, Achsen& achsen) {
  static const char* const kGrenzen[] = {"0.001", "0.002", "0.006", "0.02", "0.06", "0.2",
                                         "0.6",   "2",     "6.3",   "20",   "63",   "200"};
  if (band)
    achsen.xTexte.assign(std::begin(kGrenzen), std::end(kGrenzen));
  else
    achsen.xTexte = d.Texte(0);
  for (const std::string& wert : achsen.xTexte) {
    const double v = StringToDouble(wert);
    achsen.xt.push_back(v == 0 ? skala.rc.left : std::trunc(skala.X(std::log10(v))));
  }
}

void DrawDreiecke(DiagrammFlaeche& dc, const CDruckDaten& d, const LineareSkala& skala, int feld, bool apexDown,
                  bool large) {
  const std::vector<std::string> groessen = d.Texte(feld);
  for (size_t k = 0; k < groessen.size() && !groessen[k].empty(); ++k) {
    const double lg = std::log10(StringToDouble(groessen[k]));
    if (skala.x0 < lg && lg < skala.x1)
      DrawDreieck(dc, apexDown, std::trunc(skala.X(lg)), std::trunc(skala.Y(d.Zahl(feld + 1, static_cast<int>(k)))),
                  large);
  }
}

// The points of a curve: grain sizes that rise (as logarithms), with their
// percentages.
struct Kurve {
  std::vector<double> x, y;
};

Kurve KurvenPunkte(const std::string& groessen, const std::string& prozente) {
  Kurve k;
  const std::vector<std::string> g = Teile(groessen), p = Teile(prozente);
  for (size_t i = 0; i < g.size(); ++i) {
    const double d = StringToDouble(g[i]);
    if (!(d > 0)) continue;
    const double lg = std::log10(d);
    if (!k.x.empty() && !(lg > k.x.back())) continue;
    k.x.push_back(lg);
    k.y.push_back(i < p.size() ? StringToDouble(p[i]) : 0);
  }
  return k;
}

// The smoothed curve, cut at the frame and kept from falling: a piece that
// would dip is drawn flat at the level reached.
void DrawKornkurve(DiagrammFlaeche& dc, const LineareSkala& skala, Kurve k) {
  const int n = static_cast<int>(k.x.size());
  if (n < 3) return;  // the spline needs three points
  for (int i = 0; i < 2; ++i) {
    k.x.push_back(std::log10(kKleinsteKurve));
    k.y.push_back(0);
  }
  SeparateEqualKnots(k.x, n + 2, kKnotenAbstand);
  std::vector<double> sx, sy;
  SampleGradingSpline(k.x, k.y, n, kSplineIntervalle, sx, sy);
  double niveau = -1;
  for (Segment s : GeclippteSegmente(skala.x0, skala.x1, skala.y0, skala.y1, sx, sy, kSplineIntervalle)) {
    const double start = std::max(niveau, s.von.y);
    if (start > s.bis.y) {
      s.bis.y = start;
      niveau = start;
    }
    dc.Line(skala.X(s.von.x), skala.Y(start), skala.X(s.bis.x), skala.Y(s.bis.y));
  }
}

void DrawKurvenMarken(DiagrammFlaeche& dc, const LineareSkala& skala, const Kurve& k, int art, double h) {
  for (size_t i = 0; i < k.x.size(); ++i)
    if (skala.Enthaelt(k.x[i], k.y[i]))
      DrawMarker(dc, art, std::trunc(skala.X(k.x[i]) + kMarkeVersatz), std::trunc(skala.Y(k.y[i]) - kMarkeVersatz), h);
}

// The line at 15 % of curve `art` when its group of field 9 starts with "1".
void DrawLinie15(DiagrammFlaeche& dc, const CDruckDaten& d, const LineareSkala& skala, int art, double h) {
  const std::string feld = d.GetFeld(9);
  if (feld.empty()) return;
  const std::string gruppe = GetEnclosed(feld, '(', ')', art);
  if (gruppe.empty() || gruppe[0] != '1') return;
  const auto x = [&](int i) {
    return std::trunc(skala.X(LogOderKleinste(StringToDouble(GetField(gruppe, '@', i)), kKleinsteKurve)));
  };
  const double y15 = std::trunc(skala.Y(15));
  DrawMarkedLine(dc, art, x(1), y15, x(2), y15, h);
}

// The polyline of fields 10 and 12: its points inside the ranges joined, the
// first and last of them circled.
void DrawZusatzlinie(DiagrammFlaeche& dc, const CDruckDaten& d, const LineareSkala& skala, double h) {
  const int n = d.AnzahlFelder(10);
  if (n < 2) return;
  std::vector<double> x = d.Zahlen(10, n);
  const std::vector<double> y = d.Zahlen(12, n);
  for (double& v : x) v = LogOderKleinste(v, kKleinsteKurve);
  SeparateEqualKnots(x, n, kKnotenAbstand);
  std::vector<PointF> innen;
  for (int i = 0; i < n; ++i)
    if (skala.Enthaelt(x[static_cast<size_t>(i)], y[static_cast<size_t>(i)]))
      innen.push_back(skala.Punkt(x[static_cast<size_t>(i)], y[static_cast<size_t>(i)]));
  if (innen.empty()) return;
  dc.MoveTo(innen.front().x, innen.front().y);
  for (size_t i = 1; i < innen.size(); ++i) dc.LineTo(innen[i].x, innen[i].y);
  for (const PointF& p : {innen.front(), innen.back()})
    DrawMarker(dc, 0, std::trunc(p.x + kMarkeVersatz), std::trunc(p.y - kMarkeVersatz), h);
}

}  // namespace

void DrawMarker(DiagrammFlaeche& dc, int kind, double x, double y, double h) {
  if (kind == 0) {
    dc.Ellipse(x - h, y - h, x + h, y + h, dc.Brush());
  } else if (kind == 1) {
    dc.Line(x - h, y - h, x + h, y + h);
    dc.Line(x - h, y + h, x + h, y - h);
  } else {
    dc.Rectangle(x - h, y - h, x + h, y + h, dc.Brush());
  }
}

void DrawMarkedLine(DiagrammFlaeche& dc, int kind, double x1, double y1, double x2, double y2, double h) {
  DrawMarker(dc, kind, x1, y1, h);
  dc.Line(x1, y1, x2, y2);
  DrawMarker(dc, kind, x2, y2, h);
}

void DrawKornverteilungDiagramm(DiagrammFlaeche& dc, const std::string& text, DiagrammRahmen rc,
                                const CAchsTexte& axisTexts, const DiagrammStift& framePen,
                                const DiagrammStift& gridPen, const DiagrammSchrift& textFont,
                                const DiagrammSchrift& verticalFont, bool large) {
  const CDruckDaten d(text);
  const int n0 = d.AnzahlFelder(0), ny = d.AnzahlFelder(1);
  const bool band = d.GetFeld(8) == "1";
  DiagrammRahmen plot = rc;
  if (band) plot.top -= kBandHoehe;
  const LineareSkala skala(plot, LogOderKleinste(d.Zahl(0, 0), kKleinsteSkala), std::log10(d.Zahl(0, n0 - 1)),
                           d.Zahl(1, 0), d.Zahl(1, ny - 1));
  const bool gueltig = n0 >= 2 && ny >= 2 && skala.Gueltig();
  if (band && gueltig) DrawFraktionsband(dc, rc, skala, textFont);

  dc.SelectPen(framePen);
  DrawRahmen(dc, plot);
  if (!gueltig) return;
  DrawTitelWaagerecht(dc, textFont, plot.right, plot.bottom - 900,
                      axisTexts.LookupAxisText(kAchsTextKornverteilung, 0));
  DrawTitelSenkrecht(dc, verticalFont,
                     TitelSenkrechtX(dc, textFont, verticalFont, plot.left - 900, plot.left - kTickLaenge, d.Texte(1)),
                     plot.top - 2500, axisTexts.LookupAxisText(kAchsTextKornverteilung, 1));

  Achsen achsen;
  Kornachse(d, band, skala, achsen);
  achsen.yt = GleicheTeilung(plot.top, plot.bottom, ny);
  achsen.yTexte = VonObenNachUnten(d.Texte(1));
  DrawAchsen(dc, plot, textFont, achsen);
  dc.SelectPen(gridPen);
  DrawGitter(dc, achsen.xt, achsen.yt);

  DrawDreiecke(dc, d, skala, 4, true, large);
  DrawDreiecke(dc, d, skala, 6, false, large);

  const double h = large ? 100 : 80;
  const std::string groessen = d.GetFeld(2), prozente = d.GetFeld(3);
  const bool gruppiert = !groessen.empty() && groessen[0] == '(';
  const int kurven = gruppiert ? CountFields(groessen, "),(") : 1;
  dc.SelectPen(framePen);
  for (int k = 0; k < kurven; ++k) {
    const Kurve kurve = gruppiert ? KurvenPunkte(GetEnclosed(groessen, '(', ')', k), GetEnclosed(prozente, '(', ')', k))
                                  : KurvenPunkte(groessen, prozente);
    DrawKornkurve(dc, skala, kurve);
    DrawKurvenMarken(dc, skala, kurve, k, h);
    DrawLinie15(dc, d, skala, k, h);
  }
  DrawZusatzlinie(dc, d, skala, h);
}
