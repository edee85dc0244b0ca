#include "veri/diagrams/zustand_diagramm.h"

#include <cmath>
#include <optional>
#include <vector>

#include "common/numbers.h"
#include "common/text_literal.h"
#include "veri/diagrams/druck_daten.h"
#include "veri/workspace/achs_texte.h"

namespace {

constexpr double kKreuzMesspunkt = 50;
constexpr double kKleinsteSchlagzahl = 0.01;  // a blow count of 0 on the log scale
constexpr int kBereichsHoehe = 350;           // the range marks below the Ic strip
constexpr int kIcSkalenWerte = 11;

double LogSchlaege(double n) {
  return std::log10(n == 0 ? kKleinsteSchlagzahl : n);
}

std::string MitProzent(std::string text, bool omitPercent) {
  if (!omitPercent) text += " %";
  return text;
}

// A strip: its scale values along the bottom edge, from the first to the
// last (the vertical range is of no use), and their truncated positions.
struct Streifen {
  std::vector<double> werte;
  LineareSkala skala;
  std::vector<double> positionen;
};

// Frame and title of a strip whose scale is field `feld`, its value 0 on
// the left edge when `nullLinks`. Nothing (the frame only) when the scale
// has fewer than `mindestens` values or no range.
std::optional<Streifen> DrawStreifen(DiagrammFlaeche& dc, const CDruckDaten& d, int feld, int mindestens,
                                     bool nullLinks, const DiagrammRahmen& rc, const DiagrammStift& framePen,
                                     const DiagrammSchrift& textFont, const std::string& titel) {
  const int n = d.AnzahlFelder(feld);
  Streifen s{d.Zahlen(feld, n), LineareSkala(rc, d.Zahl(feld, 0), d.Zahl(feld, n - 1), 0, 1), {}};
  dc.SelectPen(framePen);
  DrawRahmen(dc, rc);
  if (n < mindestens || !s.skala.Gueltig()) return std::nullopt;
  DrawTitelWaagerecht(dc, textFont, rc.right, rc.bottom - 800, titel);
  for (double v : s.werte) s.positionen.push_back(nullLinks && v == 0 ? rc.left : std::trunc(s.skala.X(v)));
  return s;
}

double Halbiert(double a, double b) {
  return std::trunc((std::trunc(a) + std::trunc(b)) / 2);
}

}  // namespace

void DrawZustandWl(DiagrammFlaeche& dc, const std::string& text, DiagrammRahmen rc, const CAchsTexte& axisTexts,
                   const DiagrammStift& framePen, const DiagrammStift& gridPen, const DiagrammSchrift& textFont,
                   const DiagrammSchrift& verticalFont, bool omitPercent) {
  const CDruckDaten d(text);
  const int nx = d.AnzahlFelder(0), ny = d.AnzahlFelder(1);
  if (ny < 2) return;
  const std::vector<double> schlaege = d.Zahlen(0, nx);
  const LineareSkala skala(rc, LogSchlaege(schlaege.front()), std::log10(schlaege.back()), d.Zahl(1, 0),
                           d.Zahl(1, ny - 1));

  dc.SelectPen(framePen);
  DrawRahmen(dc, rc);
  if (nx < 2 || !skala.Gueltig()) return;
  DrawTitelWaagerecht(dc, textFont, rc.right, rc.top + 150, axisTexts.LookupAxisText(kAchsTextFliessgrenze, 0));
  DrawTitelSenkrecht(dc, verticalFont,
                     TitelSenkrechtX(dc, textFont, verticalFont, rc.left - 750, rc.left - kTickLaenge, d.Texte(1)),
                     rc.top - 1700, axisTexts.LookupAxisText(kAchsTextFliessgrenze, 1));

  std::vector<double> xp;
  for (double v : schlaege) xp.push_back(v == 0 ? rc.left : std::trunc(skala.X(std::log10(v))));
  const Achsen achsen{xp, d.Texte(0), GleicheTeilung(rc.top, rc.bottom, ny), VonObenNachUnten(d.Texte(1))};
  DrawAchsen(dc, rc, textFont, achsen);

  // The measured points: crosses strictly inside the blow counts.
  const int np = d.AnzahlWerte(2);
  for (int k = 0; k < np; ++k) {
    const double logN = LogSchlaege(d.Zahl(2, k)), w = d.Zahl(3, k);
    if (skala.y0 <= w && w <= skala.y1 && skala.x0 < logN && logN < skala.x1)
      DrawKreuz(dc, skala.X(logN), skala.Y(w), kKreuzMesspunkt);
  }
  const std::vector<double> fliess = d.Zahlen(4, 4);
  DrawGeclipptLinie(dc, skala, {LogSchlaege(fliess[0]), LogSchlaege(fliess[2])}, {fliess[1], fliess[3]}, 2);

  // The liquid limit is read at 25 blows.
  const double x25 = skala.X(std::log10(25.0));
  dc.Line(x25, rc.bottom, x25, rc.top);
  const double ywl = skala.Y(StringToDouble(d.GetFeld(5)));
  if (achsen.yt.back() < ywl && ywl < achsen.yt.front()) {
    dc.SelectPen(gridPen);
    dc.Line(x25, ywl, rc.left, ywl);
  }
  bool ok = true;
  dc.SetTextAlign(kTextGrundlinieRechts);
  dc.TextOut(rc.left + 250, rc.top + 500, MitProzent("wl = " + d.GetWert(5, 0, ok), omitPercent));
  dc.SelectPen(framePen);
}

void DrawZustandWp(DiagrammFlaeche& dc, const std::string& text, DiagrammRahmen rc, const CAchsTexte& axisTexts,
                   const DiagrammStift& framePen, const DiagrammStift&, const DiagrammSchrift& textFont,
                   const DiagrammSchrift&, bool omitPercent) {
  const CDruckDaten d(text);
  const auto streifen =
      DrawStreifen(dc, d, 7, 2, true, rc, framePen, textFont, axisTexts.LookupAxisText(kAchsTextAusrollgrenze, 0));
  if (!streifen) return;
  const LineareSkala& skala = streifen->skala;
  const std::vector<double>& xp = streifen->positionen;

  // Labelled in fractions; the last tick carries no label.
  std::vector<std::string> texte;
  for (size_t i = 0; i + 1 < xp.size(); ++i) texte.push_back(FormatDouble(streifen->werte[i] / 100, 1));
  DrawAchsen(dc, rc, textFont, {xp, texte, {}, {}});

  // The limits are fractions, the scale runs in %.
  const double xwp = skala.X(100 * d.Zahl(8, 0)), xwl = skala.X(100 * d.Zahl(9, 0));
  bool ok = true;
  if (!(xwl > xwp && xwp >= xp.front() && xp.back() >= xwl)) {
    dc.SetTextAlign(kTextGrundlinieRechts);
    dc.TextOut(Halbiert(rc.left, rc.right), rc.top + 200, "Eingabefehler: wp > wl");
    return;
  }
  FillGrau(dc, xwp, rc.top - 20, xwl, rc.bottom);
  dc.Line(xwp, rc.top + 160, xwp, rc.bottom);
  dc.Line(xwl, rc.top + 160, xwl, rc.bottom);
  dc.SetTextAlign(kTextGrundlinieLinks);
  dc.TextOut(xp.front(), rc.top + 500, MitProzent("wp = " + d.GetWert(8, 0, ok), omitPercent));
  dc.SetTextAlign(kTextGrundlinieRechts);
  dc.TextOut(xp.back(), rc.top + 500, MitProzent("Ip = " + d.GetWert(10, 0, ok), omitPercent));
  dc.SetTextAlign(kTextGrundlinieMitte);
  dc.TextOut(xwp, rc.top + 250, "wp");
  dc.TextOut(xwl, rc.top + 250, "wl");
  dc.TextOut(Halbiert(xwp, xwl), Halbiert(rc.bottom, rc.top) - 100, "Ip");
}

void DrawZustandIc(DiagrammFlaeche& dc, const std::string& text, DiagrammRahmen rc, const CAchsTexte& axisTexts,
                   const DiagrammStift& framePen, const DiagrammStift&, const DiagrammSchrift& textFont,
                   const DiagrammSchrift&, bool omitPercent) {
  const CDruckDaten d(text);
  const auto streifen = DrawStreifen(dc, d, 12, kIcSkalenWerte, false, rc, framePen, textFont,
                                     axisTexts.LookupAxisText(kAchsTextKonsistenz, 0));
  if (!streifen) return;
  const LineareSkala& skala = streifen->skala;
  const std::vector<double>& xp = streifen->positionen;

  // Only the inner range limits are labelled; the label of 8 stands a little
  // to the right.
  const std::vector<std::string> texte = d.Texte(12);
  DrawAchsen(dc, rc, textFont, {xp, {}, {}, {}});
  dc.SetTextAlign(kTextGrundlinieMitte);
  for (size_t i : {3, 4, 5, 6}) dc.TextOut(xp[i], rc.bottom - kLabelUntenAbstand, texte[i]);
  dc.TextOut(xp[8] + 20, rc.bottom - kLabelUntenAbstand, texte[8]);

  const double grenze = rc.bottom + kBereichsHoehe;
  for (size_t i : {3, 4, 5, 6, 8}) dc.Line(xp[i], rc.bottom, xp[i], grenze);
  dc.Line(rc.left, grenze, rc.right, grenze);
  struct Bereich {
    const char* name;
    size_t von, bis;
  };
  static const std::string kFluessig = "flüssig"_cp;
  for (const Bereich& b : {Bereich{"fest", 0, 3}, Bereich{"halbf.", 3, 4}, Bereich{"steif", 4, 5},
                           Bereich{"weich", 5, 6}, Bereich{"breiig", 6, 8}, Bereich{kFluessig.c_str(), 8, 10}})
    dc.TextOut(Halbiert(xp[b.von], xp[b.bis]), rc.bottom + 70, b.name);

  const double ic = d.Zahl(13, 0);
  const double x = skala.X(ic);
  if (xp.front() <= x && x <= xp.back()) {
    dc.Line(x, rc.top + 160, x, grenze);
    dc.Polygon({{std::trunc(x), grenze}, {std::trunc(x - 80), grenze + 150}, {std::trunc(x + 80), grenze + 150}},
               kBlack);
  }
  bool ok = true;
  dc.SetTextAlign(kTextGrundlinieLinks);
  dc.TextOut(xp.front(), rc.top + 120, MitProzent("Ic = (wl - w<0,4)/Ip  = " + d.GetWert(13, 0, ok), omitPercent));
}
