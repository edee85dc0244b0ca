// Drawing of the logarithmic grading chart (CLogDia::zeichnen and its part
// painters). Every position is a chart point turned by the chart's angle;
// texts are turned by their escapement (tenths of a degree: horizontal texts
// the angle + 1, texts running downwards the angle + 2701).
#include <cmath>
#include <string>

#include "common/text_literal.h"
#include "veri/diagrams/logdia.h"
#include "veri/diagrams/logdia_generic.h"

namespace {

// Text alignment as Windows gives it: the horizontal part (left, right,
// centre) and the vertical part (top, bottom, baseline) of one value.
constexpr int kLinksOben = 0;
constexpr int kRechtsOben = 2;
constexpr int kMitteOben = 6;
constexpr int kMitteUnten = 14;
constexpr int kMitteGrundlinie = 30;

constexpr int kHorizontal = 1;    // escapement above the chart's angle
constexpr int kAbwaerts = 2701;   // the same for a text running downwards
constexpr int kDickerStift = 20;  // outline of a triangle

bool Links(int seite) {
  return seite == kLogDiaBeideSeiten || seite == kLogDiaLinksOderOben;
}
bool Rechts(int seite) {
  return seite == kLogDiaBeideSeiten || seite == kLogDiaRechtsOderUnten;
}

}  // namespace

void CLogDia::zeichnen(LogischeFlaeche& flaeche) {
  if (!hatLayout_) return;
  // From here on chart coordinates: the window origin moves by the chart
  // origin, and the conversions in mode kFenster remember where it went.
  SetFensterUrsprung(flaeche.fensterX, flaeche.fensterY);
  LogischeFlaeche f = flaeche;
  f.fensterX = fensterX_;
  f.fensterY = fensterY_;
  if (layout_.band != 0) DrawFraktionsband(f);
  DrawGitter(f);
  DrawYAchsenWerte(f);
  DrawXAchsenWerte(f);
  DrawTitel(f);
  DrawYAchsenTitel(f);
  DrawDreiecke(f);
  erstellt_ = false;
}

void CLogDia::Linie(const LogischeFlaeche& f, int x1, int y1, int x2, int y2) const {
  f.canvas.DrawLine(f.ZuCanvas(RotatePoint(x1, y1)), f.ZuCanvas(RotatePoint(x2, y2)));
}

void CLogDia::Text(const LogischeFlaeche& f, int x, int y, std::string_view text, std::string_view schrift, int hoehe,
                   int escapement, int ausrichtung) const {
  Canvas& canvas = f.canvas;
  canvas.Save();
  canvas.SetFont(f.Schrift(schrift, hoehe));
  DrawAlignedText(canvas, f.ZuCanvas(RotatePoint(x, y)), text, (layout_.winkel + escapement) / 10.0, ausrichtung);
  canvas.Restore();
}

void CLogDia::DrawGitter(const LogischeFlaeche& f) const {
  const int w = layout_.breite, h = layout_.hoehe;
  for (int i = 0; i <= 10; ++i) {
    const int y = h * i / -10;
    Linie(f, 0, y, w, y);
  }
  for (double v = layout_.xMin; v <= layout_.xMax;) {
    const int x = XToScreen(NextLogGridValue(v), kDiagramm);
    Linie(f, x, 0, x, -h);
  }
}

void CLogDia::DrawYAchsenWerte(const LogischeFlaeche& f) const {
  const int h = layout_.hoehe;
  const int halbeZeile = layout_.yWerteHoehe / 2;
  const int strich = 2 * layout_.yWerteAbstand / 3;
  const int abstand = layout_.yWerteAbstand;
  for (int i = 0; i <= 10; ++i) {
    const std::string text = std::to_string(100 - 10 * i);
    const int y = h * i / -10;
    const int textY = halbeZeile - h * i / 10;
    if (Links(layout_.yWerteSeite)) {
      Linie(f, 0, y, -strich, y);
      Text(f, -abstand, textY, text, layout_.yWerteSchrift, layout_.yWerteHoehe, kHorizontal, kRechtsOben);
    }
    if (Rechts(layout_.yWerteSeite)) {
      Linie(f, layout_.breite, y, layout_.breite + strich, y);
      Text(f, layout_.breite + abstand, textY, text, layout_.yWerteSchrift, layout_.yWerteHoehe, kHorizontal,
           kLinksOben);
    }
  }
}

void CLogDia::DrawXAchsenWerte(const LogischeFlaeche& f) const {
  const int h = layout_.hoehe;
  for (const LOGDIA_XACHSENWERT& wert : xWerte_) {
    const int x = XToScreen(wert.wert, kDiagramm);
    if (x < 0) continue;
    const int strich = 2 * wert.abstand / 3;
    if (Rechts(wert.seite)) {
      Linie(f, x, -h, x, -(h + strich));
      DrawRotatedText(f, x, -(wert.abstand + h), wert, false);
    }
    if (Links(wert.seite)) {
      Linie(f, x, 0, x, strich);
      DrawRotatedText(f, x, wert.abstand, wert, true);
    }
  }
}

void CLogDia::DrawRotatedText(const LogischeFlaeche& f, int x, int y, const LOGDIA_XACHSENWERT& wert, bool oben) const {
  if (wert.horizontal != 0) {
    Text(f, x, y, wert.text, wert.schrift, wert.hoehe, kHorizontal, oben ? kMitteGrundlinie : kMitteOben);
  } else {
    // Centres the turned line on the tick.
    const int halbeZeile = wert.hoehe / 2;
    Text(f, x - halbeZeile, y, wert.text, wert.schrift, wert.hoehe, kAbwaerts, oben ? kLinksOben : kRechtsOben);
  }
}

void CLogDia::DrawTitel(const LogischeFlaeche& f) const {
  Text(f, layout_.breite / 2, -(layout_.titelAbstand + layout_.hoehe), layout_.titel, layout_.titelSchrift,
       layout_.titelHoehe, kHorizontal, kMitteOben);
}

void CLogDia::DrawYAchsenTitel(const LogischeFlaeche& f) const {
  const int mitte = -(layout_.hoehe / 2);
  if (Rechts(layout_.yTitelSeite))
    Text(f, layout_.breite + layout_.yTitelAbstand, mitte, layout_.yTitel, layout_.yTitelSchrift, layout_.yTitelHoehe,
         kAbwaerts, kMitteOben);
  if (Links(layout_.yTitelSeite))
    Text(f, -layout_.yTitelAbstand, mitte, layout_.yTitel, layout_.yTitelSchrift, layout_.yTitelHoehe, kAbwaerts,
         kMitteUnten);
}

void CLogDia::DrawDreiecke(const LogischeFlaeche& f) const {
  Canvas& canvas = f.canvas;
  canvas.Save();
  canvas.SetBrush(kBlack);
  for (const LOGDIA_DREIECK& d : dreiecke_) {
    if (!(layout_.xMin <= d.x && d.x <= layout_.xMax)) continue;
    const LogPunkt spitze = PointToScreen(d.x, d.y, kDiagramm);
    const int halb = d.groesse / 2;
    const int hoehe = d.art != 0 ? d.groesse : -d.groesse;
    const PointF a = f.ZuCanvas(RotatePoint(spitze.x, spitze.y));
    const PointF b = f.ZuCanvas(RotatePoint(spitze.x - halb, spitze.y - hoehe));
    const PointF c = f.ZuCanvas(RotatePoint(spitze.x + halb, spitze.y - hoehe));
    if (d.umriss != 0) {
      canvas.SetPen(kBlack, f.Laenge(kDickerStift));
      canvas.DrawPolyline({a, b, c, a});
    } else {
      canvas.SetPen(kBlack, 0);
      canvas.DrawPolygon({a, b, c});
    }
  }
  canvas.Restore();
}

void CLogDia::DrawBandText(const LogischeFlaeche& f, std::string_view text, int x, int y, int hoehe) const {
  Text(f, x, y, text, layout_.bandSchrift, hoehe, kHorizontal, kMitteUnten);
}

void CLogDia::DrawFraktionsband(const LogischeFlaeche& f) const {
  const int r1 = layout_.bandZeile1, r2 = layout_.bandZeile2, r3 = layout_.bandZeile3, r4 = layout_.bandZeile4;
  const int ganz = r1 + r2 + r3 + r4;
  const bool fein = layout_.xMin < 0.05999;
  auto x = [&](double v) { return XToScreen(v, kDiagramm); };
  auto senkrecht = [&](double v, int von, int bis) { Linie(f, x(v), von, x(v), bis); };

  for (double v : {0.06, layout_.xMax}) senkrecht(v, 0, ganz);
  if (fein) senkrecht(0.001, 0, ganz);
  for (double v : {2.0, 60.0}) senkrecht(v, r1, r1 + r2 + r3);
  if (fein) senkrecht(0.002, r1, r1 + r2 + r3);
  for (double v : {0.2, 0.6, 6.0, 20.0}) senkrecht(v, r1, r1 + r2);
  if (fein)
    for (double v : {0.006, 0.02}) senkrecht(v, r1, r1 + r2);
  for (int y : {r1, r1 + r2 + r3, ganz}) {
    Linie(f, x(0.06), y, x(layout_.xMax), y);
    if (fein) Linie(f, x(0.06), y, x(0.001), y);
  }

  // Font heights in whole tens, from the row heights.
  const int f4 = r4 / 4 * 3 / 10 * 10, f3 = r3 / 4 * 3 / 10 * 10, f2 = r2 / 4 * 3 / 10 * 10;
  const int fs = static_cast<int>(f2 / 1.3);
  auto text = [&](std::string_view t, double von, double bis, int y, int hoehe) {
    DrawBandText(f, t, (x(von) + x(bis)) / 2, y, hoehe);
  };
  text("Siebkorn", 0.06, layout_.xMax, r1 + r2 + r3, f4);
  if (fein) text("Schlämmkorn"_cp, 0.001, 0.06, r1 + r2 + r3, f4);
  text("Sand", 0.06, 2, r1 + r2, f3);
  text("Kies", 2, 60, r1 + r2, f3);
  if (fein) text("Schluff", 0.002, 0.06, r1 + r2, f3);
  const double grenzen[] = {0.06, 0.2, 0.6, 2, 6, 20, 60};
  const char* const stufen[] = {"Fein-", "Mittel-", "Grob-"};
  for (int i = 0; i < 6; ++i) text(stufen[i % 3], grenzen[i], grenzen[i + 1], r1, f2);
  if (fein) {
    const double feine[] = {0.002, 0.006, 0.02, 0.06};
    for (int i = 0; i < 3; ++i) text(stufen[i], feine[i], feine[i + 1], r1, f2);
    text("Feinstes", 0.001, 0.002, r1 + r2, fs);
  }
  text("Steine", 60, layout_.xMax, r1 + r2, fs);
}
