#include "veri/diagrams/ev2_diagramm.h"

#include <cmath>
#include <vector>

#include "common/numbers.h"
#include "common/text_literal.h"
#include "veri/diagrams/druck_daten.h"
#include "veri/diagrams/erdbau_formeln.h"

namespace {

// A fixed axis: the labels 0, step, 2 step ... bis.
struct FesteAchse {
  int schritt;
  int bis;

  std::vector<std::string> Texte() const {
    std::vector<std::string> texte;
    for (int w = 0; w <= bis; w += schritt) texte.push_back(std::to_string(w));
    return texte;
  }
  int Anzahl() const { return bis / schritt + 1; }
};

struct FesteTitel {
  std::string waagerecht;
  std::string senkrecht;
  int senkrechtTiefer;  // the vertical title's distance below the top edge
};

// Frame, titles, ticks, labels and grid of a diagram with fixed axes; the
// scale of its values.
LineareSkala DrawFesteAchsen(DiagrammFlaeche& dc, const DiagrammRahmen& rc, const DiagrammStift& framePen,
                             const DiagrammStift& gridPen, const DiagrammSchrift& textFont,
                             const DiagrammSchrift& verticalFont, FesteAchse waagerecht, FesteAchse senkrecht,
                             const FesteTitel& titel) {
  DrawTitelWaagerecht(dc, textFont, rc.right, rc.bottom - 900, titel.waagerecht);
  DrawTitelSenkrecht(
      dc, verticalFont,
      TitelSenkrechtX(dc, textFont, verticalFont, rc.left - 900, rc.left - kTickLaenge, senkrecht.Texte()),
      rc.top - titel.senkrechtTiefer, titel.senkrecht);
  dc.SelectPen(framePen);
  const Achsen achsen{GleicheTeilung(rc.left, rc.right, waagerecht.Anzahl()), waagerecht.Texte(),
                      GleicheTeilung(rc.top, rc.bottom, senkrecht.Anzahl()), VonObenNachUnten(senkrecht.Texte())};
  DrawAchsen(dc, rc, textFont, achsen);
  dc.SelectPen(gridPen);
  DrawGitter(dc, achsen.xt, achsen.yt);
  return LineareSkala(rc, 0, waagerecht.bis, 0, senkrecht.bis);
}

constexpr FesteAchse kUnterlageEv2{10, 120};
constexpr FesteAchse kEinbaustaerke{10, 110};
constexpr int kSollWerte[] = {30, 45, 60, 80, 100, 120, 150};
constexpr int kErstesSegment = 10;  // the curves are drawn from their tenth segment on
constexpr double kKreuzMesspunkt = 55;

void DrawSollKurve(DiagrammFlaeche& dc, const LineareSkala& skala, int soll) {
  std::vector<double> k, h;
  for (int i = 0; i <= soll; ++i) {
    k.push_back(i);
    h.push_back(Ev2Schichtdicke(soll, i));
  }
  const std::vector<Segment> segmente =
      GeclippteSegmente(skala.x0, skala.x1, skala.y0, skala.y1, k, h, static_cast<int>(k.size()));
  if (segmente.size() < kErstesSegment) return;
  for (size_t i = kErstesSegment - 1; i < segmente.size(); ++i) {
    const PointF von = skala.Punkt(segmente[i].von.x, segmente[i].von.y);
    const PointF bis = skala.Punkt(segmente[i].bis.x, segmente[i].bis.y);
    dc.Line(von.x, von.y, bis.x, bis.y);
  }
  const PointF anfang = skala.Punkt(segmente[kErstesSegment - 1].von.x, segmente[kErstesSegment - 1].von.y);
  dc.SetTextAlign(kTextGrundlinieRechts);
  dc.TextOut(std::trunc(anfang.x) - 100, std::trunc(anfang.y) - 100, std::to_string(soll));
}

void DrawMesspunkt(DiagrammFlaeche& dc, const LineareSkala& skala, double x, double y) {
  if (!(std::fabs(x) > 1e-4 && std::fabs(y) > 1e-4)) return;
  if (!(skala.y0 <= y && y <= skala.y1 && skala.x0 < x && x < skala.x1)) return;
  const double px = std::trunc(skala.X(x)), py = std::trunc(skala.Y(y));
  DrawKreuz(dc, px, py, kKreuzMesspunkt);
  dc.Line(skala.rc.left - 80, py, px, py);
  dc.Line(px, py, px, skala.rc.bottom - 120);
}

// The straight line from (0, 0) to (100, wert), cut at the frame.
void DrawGerade(DiagrammFlaeche& dc, const LineareSkala& skala, double wert) {
  if (!(std::fabs(wert) > 1e-5)) return;
  DrawGeclipptLinie(dc, skala, {0, 100}, {0, wert}, 2);
}

}  // namespace

void DrawEv2SollDiagramm(DiagrammFlaeche& dc, const std::string& text, DiagrammRahmen rc, const CAchsTexte&,
                         const DiagrammStift& framePen, const DiagrammStift& gridPen, const DiagrammSchrift& textFont,
                         const DiagrammSchrift& verticalFont) {
  const CDruckDaten d(text);
  dc.SelectPen(framePen);
  DrawRahmen(dc, rc);
  dc.SelectFont(textFont);
  dc.SetTextAlign(kTextGrundlinieLinks);
  dc.TextOut(rc.left + 2000, rc.top - 400, "Ev2 - SOLL - Werte [MN/m²]"_cp);
  const LineareSkala skala =
      DrawFesteAchsen(dc, rc, framePen, gridPen, textFont, verticalFont, kUnterlageEv2, kEinbaustaerke,
                      {"Ev2-Wert der Unterlage [MN/m²]"_cp, "Einbaustärke [cm]"_cp, 1900});
  dc.SelectPen(framePen);
  for (int soll : kSollWerte) DrawSollKurve(dc, skala, soll);
  DrawMesspunkt(dc, skala, StringToDouble(d.GetFeld(2)), StringToDouble(d.GetFeld(3)));
}

void DrawBindemittelDiagramm(DiagrammFlaeche& dc, const std::string& text, DiagrammRahmen rc, const CAchsTexte&,
                             const DiagrammStift& framePen, const DiagrammStift& gridPen,
                             const DiagrammSchrift& textFont, const DiagrammSchrift& verticalFont) {
  const CDruckDaten d(text);
  dc.SelectPen(framePen);
  DrawRahmen(dc, rc);
  const LineareSkala skala = DrawFesteAchsen(dc, rc, framePen, gridPen, textFont, verticalFont, {10, 100}, {5, 100},
                                             {"Einbaustärke [cm]"_cp, "Bindemittelzugabe [kg]", 2500});
  dc.SelectPen(framePen);
  DrawGerade(dc, skala, StringToDouble(d.GetFeld(2)));
  dc.SelectPen(gridPen);
  DrawGerade(dc, skala, StringToDouble(d.GetFeld(3)));
}
