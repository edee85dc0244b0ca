#include "veri/diagrams/rammsonde_diagramm.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "veri/diagrams/druck_daten.h"
#include "veri/workspace/achs_texte.h"

namespace {

constexpr int kSchichtenJeRahmen = 90;
constexpr double kSeitenSchicht = 279;
constexpr int kLangerTick = 320;
constexpr int kBalkenEinzug = 16;  // the grey fill starts right of the left edge

// What a diagram or a page shows.
struct Ausschnitt {
  int ersteSchicht = 0;
  int schichten = 0;  // bars drawn
  double u = 0;       // layer height
  int rahmenUnten = 0;
  int labelSchritt = 1;  // every how many boundaries a depth label stands
  int labelLinks = 0, labelTiefer = 0;
};

void DrawBalkendiagramm(DiagrammFlaeche& dc, const CDruckDaten& d, const DiagrammRahmen& rc,
                        const CAchsTexte& axisTexts, const DiagrammStift& framePen, const DiagrammStift& gridPen,
                        const DiagrammSchrift& textFont, const DiagrammSchrift& verticalFont, const Ausschnitt& a) {
  const DiagrammRahmen rahmen{rc.left, rc.top, rc.right, a.rahmenUnten};
  const int n0 = d.AnzahlFelder(0);
  const double s0 = d.Zahl(0, 0), sl = d.Zahl(0, n0 - 1);
  // Only the blow-count scale counts; the vertical range is of no use.
  const LineareSkala skala(rahmen, s0, sl, 0, 1);

  dc.SelectPen(framePen);
  DrawRahmen(dc, rahmen);
  if (n0 < 2 || !skala.Gueltig()) return;
  // The depth labels, at every boundary or every second one.
  std::vector<std::string> tiefen;
  bool ok = true;
  for (int i = 0; i <= a.schichten; i += a.labelSchritt) tiefen.push_back(d.GetWert(1, a.ersteSchicht + i, ok));
  DrawTitelWaagerecht(dc, textFont, rc.right, rc.top + 700, axisTexts.LookupAxisText(kAchsTextRammsonde, 0));
  DrawTitelSenkrecht(dc, verticalFont,
                     TitelSenkrechtX(dc, textFont, verticalFont, rc.left - 900, rc.left - a.labelLinks, tiefen),
                     rc.top - 1800, axisTexts.LookupAxisText(kAchsTextRammsonde, 1));

  // Evenly spaced blow-count ticks along the top edge.
  std::vector<double> xt;
  for (int j = 0; j < n0; ++j)
    xt.push_back(std::trunc(rc.left + j * static_cast<double>(rc.right - rc.left) / (n0 - 1)));
  DrawAchsen(dc, rahmen, textFont, {xt, d.Texte(0), {}, {}, true});

  // Depth ticks at every boundary, long ones at every tenth; the labels.
  const auto tiefe = [&](int grenze) { return rc.top - grenze * a.u; };
  for (int i = 0; i <= a.schichten; ++i)
    DrawTickLinks(dc, xt.front(), tiefe(i), i % 10 == 0 ? kLangerTick : kTickLaenge);
  dc.SetTextAlign(kTextGrundlinieRechts);
  for (size_t k = 0; k < tiefen.size(); ++k)
    dc.TextOut(xt.front() - a.labelLinks, tiefe(static_cast<int>(k) * a.labelSchritt) - a.labelTiefer, tiefen[k]);

  dc.SelectPen(gridPen);
  for (size_t j = 1; j + 1 < xt.size(); ++j) dc.Line(xt[j], rc.top, xt[j], a.rahmenUnten);

  // The bars end on the scale: a count beyond it at its end.
  std::vector<double> balkenEnde;
  for (int k = 0; k < a.schichten; ++k)
    balkenEnde.push_back(skala.X(std::clamp(d.Zahl(2, a.ersteSchicht + k), std::min(s0, sl), std::max(s0, sl))));
  for (int k = 0; k < a.schichten; ++k)
    FillGrau(dc, rc.left + kBalkenEinzug, tiefe(k), balkenEnde[static_cast<size_t>(k)], tiefe(k + 1));
  dc.SelectPen(framePen);
  for (int k = 0; k < a.schichten; ++k) {
    const double bx = balkenEnde[static_cast<size_t>(k)];
    dc.MoveTo(rc.left, tiefe(k));
    dc.LineTo(bx, tiefe(k));
    dc.LineTo(bx, tiefe(k + 1));
    dc.LineTo(rc.left, tiefe(k + 1));
  }
}

}  // namespace

void DrawRammsonde(DiagrammFlaeche& dc, const std::string& text, DiagrammRahmen rc, const CAchsTexte& axisTexts,
                   const DiagrammStift& framePen, const DiagrammStift& gridPen, const DiagrammSchrift& textFont,
                   const DiagrammSchrift& verticalFont) {
  const CDruckDaten d(text);
  Ausschnitt a;
  a.schichten = d.AnzahlFelder(2);
  a.u = static_cast<double>(rc.top - rc.bottom) / kSchichtenJeRahmen;
  a.rahmenUnten = rc.bottom;
  a.labelSchritt = 2;
  a.labelLinks = 320;
  a.labelTiefer = 105;
  DrawBalkendiagramm(dc, d, rc, axisTexts, framePen, gridPen, textFont, verticalFont, a);
}

void DrawRammsondeSeite(DiagrammFlaeche& dc, const std::string& text, DiagrammRahmen rc, const CAchsTexte& axisTexts,
                        const DiagrammStift& framePen, const DiagrammStift& gridPen, const DiagrammSchrift& textFont,
                        const DiagrammSchrift& verticalFont, int startMetre) {
  const CDruckDaten d(text);
  const int schichten = d.AnzahlFelder(2);
  Ausschnitt a;
  a.ersteSchicht = static_cast<int>(std::min<long long>(10LL * std::max(startMetre, 0), schichten));
  a.schichten = std::min(schichten - a.ersteSchicht, kRammsondeSeitenSchichten);
  a.u = kSeitenSchicht;
  a.rahmenUnten = static_cast<int>(rc.top - kRammsondeSeitenSchichten * kSeitenSchicht);
  a.labelSchritt = 1;
  a.labelLinks = 260;
  a.labelTiefer = 110;
  DrawBalkendiagramm(dc, d, rc, axisTexts, framePen, gridPen, textFont, verticalFont, a);
}
