#include "veri/diagrams/plastizitaet_diagramm.h"

#include <cmath>
#include <vector>

#include "common/numbers.h"
#include "veri/diagrams/druck_daten.h"
#include "veri/workspace/achs_texte.h"

namespace {

constexpr double kWlBis = 90, kIpBis = 50;
constexpr double kRingAussen = 145, kRingInnen = 70;

// A line between two pairs (wl, Ip) in %.
void Linie(DiagrammFlaeche& dc, const LineareSkala& skala, PointF von, PointF bis) {
  dc.Line(skala.X(von.x), skala.Y(von.y), skala.X(bis.x), skala.Y(bis.y));
}

void DrawNamen(DiagrammFlaeche& dc, const DiagrammRahmen& rc, const LineareSkala& skala) {
  const double x35 = skala.X(35), x50 = skala.X(50);
  const double c1 = std::trunc((rc.left + x35) / 2), c2 = std::trunc((x35 + x50) / 2),
               c3 = std::trunc((rc.right + x50) / 2);
  // Heights in % of Ip from the top or the bottom edge.
  const double oben3 = skala.Y(kIpBis - 3), oben8 = skala.Y(kIpBis - 8);
  const double unten12 = skala.Y(12), unten4 = skala.Y(4.5), unten1 = skala.Y(1.5);
  struct Name {
    std::string text;
    double x, y;
  };
  dc.SetTextAlign(kTextGrundlinieMitte);
  // Escapes, not _cp: clang 14 (the fuzz build) crashes on a user literal here.
  for (const Name& n :
       {Name{"leichtplastisch", c1, oben3}, Name{"mittelplastisch", c2, oben3},
        Name{"ausgepr\xE4gtplastisch", c3, oben3}, Name{"TL", c1, oben8}, Name{"TM", c2, oben8}, Name{"TA", c3, oben8},
        Name{"ST", c1, unten12}, Name{"OU", c2, unten12}, Name{"OA", c3, unten12}, Name{"UL", skala.X(32), unten4},
        Name{"SU", c1, unten1}, Name{"UM", c2, unten1}, Name{"UA", c3, unten1}})
    dc.TextOut(n.x, n.y, n.text);
}

}  // namespace

void DrawZustandIp(DiagrammFlaeche& dc, const std::string& text, DiagrammRahmen rc, const CAchsTexte& axisTexts,
                   const DiagrammStift& framePen, const DiagrammStift& gridPen, const DiagrammSchrift& textFont,
                   const DiagrammSchrift& verticalFont, bool) {
  const CDruckDaten d(text);
  const LineareSkala skala(rc, 0, kWlBis, 0, kIpBis);
  dc.SelectPen(framePen);
  DrawRahmen(dc, rc);
  DrawTitelWaagerecht(dc, textFont, rc.right, rc.bottom - 850, axisTexts.LookupAxisText(kAchsTextPlastizitaet, 0));

  // Scales in %, labels in fractions.
  Achsen achsen;
  for (int wl = 0; wl <= kWlBis; wl += 10) {
    achsen.xt.push_back(std::trunc(skala.X(wl)));
    achsen.xTexte.push_back(FormatDouble(wl / 100.0, 1));
  }
  achsen.yt = GleicheTeilung(rc.top, rc.bottom, 6);
  for (int i = 0; i <= 5; ++i) achsen.yTexte.push_back(FormatDouble((5 - i) * 10 / 100.0, 1));
  DrawTitelSenkrecht(
      dc, verticalFont,
      TitelSenkrechtX(dc, textFont, verticalFont, rc.left - 750, achsen.xt.front() - kTickLaenge, achsen.yTexte),
      rc.top - 2300, axisTexts.LookupAxisText(kAchsTextPlastizitaet, 1));
  DrawAchsen(dc, rc, textFont, achsen);

  // The ranges: the A-line between Ip 4 and 7, the limits 4 and 7 up to it,
  // and wl 35 and 50 up to 3.5 % of Ip below the top edge.
  dc.SelectPen(gridPen);
  Linie(dc, skala, kALinieIp4, kALinieIp7);
  Linie(dc, skala, {3, 4}, kALinieIp4);
  Linie(dc, skala, {3, 7}, kALinieIp7);
  Linie(dc, skala, {35, 0}, {35, kIpBis - 3.5});
  Linie(dc, skala, {50, 0}, {50, kIpBis - 3.5});
  dc.SelectPen(framePen);
  Linie(dc, skala, kALinieIp7, kALinieOben);

  const double wl = StringToDouble(d.GetFeld(15)), ip = StringToDouble(d.GetFeld(16));
  if (wl > 0.001 && ip > 0.001) {
    const double x = std::trunc(skala.X(100 * wl)), y = std::trunc(skala.Y(100 * ip));
    dc.Ellipse(x - kRingAussen, y - kRingAussen, x + kRingAussen, y + kRingAussen, kWhite);
    dc.Ellipse(x - kRingInnen, y - kRingInnen, x + kRingInnen, y + kRingInnen, kBlack);
    dc.MoveTo(x, rc.bottom);
    dc.LineTo(x, y);
    dc.LineTo(rc.left, y);
  }
  dc.SelectFont(textFont);
  DrawNamen(dc, rc, skala);
}
