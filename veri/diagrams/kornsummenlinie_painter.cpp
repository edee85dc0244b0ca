#include "veri/diagrams/kornsummenlinie_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "veri/diagrams/logdia_generic.h"

namespace {

// Margins in hundredths of a millimetre.
constexpr double kRandLinks = 500;
constexpr double kRandRechts = 200;
constexpr double kRandOben = 100;
constexpr double kRandUnten = 500;

constexpr double kStrich = 100;       // tick length
constexpr double kTextBreite = 500;   // half width of an x label's box, width of a y label's box
constexpr double kPfeilBreite = 100;  // half width of an arrow head
constexpr double kPfeilLaenge = 160;  // its length
constexpr double kPfeilKerbe = 130;   // depth of the notch of a filled head
constexpr double kUmrissKerbe = 110;  // depth of the notch of an outlined head
constexpr double kPunktRadius = 100;
constexpr double kDickeLinie = 50;  // 0.5 mm
// A cell height of 3.2 mm, as the chart's Arial was always made: an em of 2.8 mm.
constexpr double kSchriftHoehe = 280;

// The arrow head at a canvas point: the tip on the point, the body on the
// side away from the limit (below a lower limit, above an upper one).
std::vector<PointF> Pfeil(const KornsummenlinieAbbildung& a, PointF p, bool untereGrenze, double kerbe) {
  // Canvas y grows downwards: a body below the point lies at larger y.
  const double richtung = untereGrenze ? 1.0 : -1.0;
  const double d = richtung * a.Laenge(kPfeilLaenge);
  const double n = richtung * a.Laenge(kerbe);
  const double w = a.Laenge(kPfeilBreite);
  return {p, {p.x + w, p.y + d}, {p.x, p.y + n}, {p.x - w, p.y + d}};
}

// A requirement mark: filled, or as an outline; in the current pen and brush.
void DrawMarke(Canvas& canvas, const KornsummenlinieAbbildung& a, PointF p, bool untereGrenze, bool umriss) {
  if (!umriss) {
    canvas.DrawPolygon(Pfeil(a, p, untereGrenze, kPfeilKerbe));
    return;
  }
  std::vector<PointF> linie = Pfeil(a, p, untereGrenze, kUmrissKerbe);
  linie.push_back(p);
  canvas.DrawPolyline(linie);
}

}  // namespace

KornsummenlinieAbbildung::KornsummenlinieAbbildung(const RectF& rect, double unitsPerMm)
    : rect_(rect), scale_(unitsPerMm / 100.0) {
  breite_ = scale_ > 0 ? rect.Width() / scale_ : 0;
  hoehe_ = scale_ > 0 ? rect.Height() / scale_ : 0;
}

double KornsummenlinieAbbildung::X(double unitX) const {
  const double x = std::trunc(kRandLinks + (breite_ - kRandRechts - kRandLinks) * unitX);
  return rect_.left + x * scale_;
}

double KornsummenlinieAbbildung::Y(double unitY) const {
  // Measured upwards from the bottom margin, as on the chart's paper.
  const double unten = kRandUnten - hoehe_;
  const double y = std::trunc(unten + (-kRandOben - unten) * unitY);
  return rect_.top - y * scale_;
}

void DrawKornsummenlinie(Canvas& canvas, const CLogDia_generic& model, const RectF& rect, double unitsPerMm) {
  const KornsummenlinieAbbildung a(rect, unitsPerMm);
  canvas.Save();
  canvas.ClipTo(rect);
  canvas.FillRect(rect, kWhite);

  Font schrift;
  schrift.family = "Arial";
  schrift.pixelSize = a.Laenge(kSchriftHoehe);
  canvas.SetFont(schrift);
  canvas.SetTextColor(kKornsummenlinieGrau);

  canvas.SetPen(kKornsummenlinieGrau, 0);
  for (const LDG_LINIE& l : model.gitterLinien) canvas.DrawLine(a.Punkt(l.x1, l.y1), a.Punkt(l.x2, l.y2));

  const double achseUnten = a.Y(0);
  for (const LDG_ACHSENTEXT& t : model.xAchsentexte) {
    const double x = a.X(t.position);
    canvas.DrawLine({x, achseUnten}, {x, achseUnten + a.Laenge(kStrich)});
    canvas.DrawTextInRect({x - a.Laenge(kTextBreite), achseUnten + a.Laenge(kStrich), x + a.Laenge(kTextBreite),
                           achseUnten + a.Laenge(kTextBreite)},
                          t.text, kAlignHCenter | kAlignTop);
  }
  const double achseLinks = a.X(0);
  struct Beschriftung {
    RectF box;
    std::string text;
    int flags;
  };
  std::vector<Beschriftung> breiteTexte;  // drawn without the chart's clip
  for (const LDG_ACHSENTEXT& t : model.yAchsentexte) {
    const double y = a.Y(t.position);
    canvas.DrawLine({achseLinks, y}, {achseLinks - a.Laenge(kStrich), y});
    // A label centred on its line, unless the line lies so near the top
    // (100 %) that the label would be cut: then it hangs from the top. A
    // label wider than the margin ("100") reaches out to the left of the
    // chart: the report has room there.
    const double halbeZeile = canvas.LineHeight() / 2;
    const bool oben = y - halbeZeile < rect.top;
    const RectF box = oben ? RectF{achseLinks - a.Laenge(kTextBreite), rect.top, achseLinks - a.Laenge(kStrich),
                                   rect.top + 2 * halbeZeile}
                           : RectF{achseLinks - a.Laenge(kTextBreite), y - a.Laenge(kTextBreite),
                                   achseLinks - a.Laenge(kStrich), y + a.Laenge(kTextBreite)};
    const int flags = kAlignRight | (oben ? kAlignTop : kAlignVCenter);
    const double breite = canvas.TextWidth(t.text);
    if (breite > box.Width())
      breiteTexte.push_back({{box.right - breite - a.Laenge(10), box.top, box.right, box.bottom}, t.text, flags});
    else
      canvas.DrawTextInRect(box, t.text, flags);
  }

  canvas.SetPen(kBlack, 0);
  canvas.SetBrush(kKornsummenlinieCyan);
  for (const LDG_MDV_DREIECK& m : model.mdvDreiecke)
    canvas.DrawPolygon(Pfeil(a, a.Punkt(m.x, m.y), m.kind != 0, kPfeilKerbe));

  canvas.SetBrush(kBlack);
  for (const LDG_DREIECK& m : model.dreiecke) DrawMarke(canvas, a, a.Punkt(m.x, m.y), m.kind != 0, m.outline != 0);

  canvas.SetPen(kBlack, a.Laenge(kDickeLinie));
  for (const LDG_LINIE& l : model.grenzLinien) canvas.DrawLine(a.Punkt(l.x1, l.y1), a.Punkt(l.x2, l.y2));
  canvas.SetPen(kKornsummenlinieBlau, a.Laenge(kDickeLinie));
  for (const LDG_LINIE& l : model.kurvenLinien) canvas.DrawLine(a.Punkt(l.x1, l.y1), a.Punkt(l.x2, l.y2));

  canvas.SetPen(kKornsummenlinieRot, 0);
  canvas.SetBrush(kKornsummenlinieRot);
  const double r = a.Laenge(kPunktRadius);
  for (const LDG_PUNKT& p : model.kurvenPunkte) {
    const PointF m = a.Punkt(p.x, p.y);
    canvas.DrawEllipse({m.x - r, m.y - r, m.x + r, m.y + r});
  }
  canvas.Restore();
  if (breiteTexte.empty()) return;
  canvas.Save();
  canvas.SetFont(schrift);
  canvas.SetTextColor(kKornsummenlinieGrau);
  for (const Beschriftung& b : breiteTexte) canvas.DrawTextInRect(b.box, b.text, b.flags);
  canvas.Restore();
}

void DrawKornsummenlinieLegende(Canvas& canvas, const CLogDia_generic& model, const RectF& rect, double unitsPerMm) {
  const KornsummenlinieAbbildung a(rect, unitsPerMm);
  // A line holds its text and a mark of 1.6 mm.
  const double zeile = std::max(canvas.LineHeight(), a.Laenge(kPfeilLaenge + kPunktRadius));
  const double symbol = a.Laenge(600);  // 6 mm
  double x = rect.left;
  double y = rect.top;
  // One entry: its symbol drawn around the centre of the symbol's box, then
  // its text; an entry that does not fit the line starts the next one.
  auto eintrag = [&](std::string_view text, const auto& zeichne) {
    const double breite = symbol + a.Laenge(150) + canvas.TextWidth(text);
    if (x > rect.left && x + breite > rect.right) {
      x = rect.left;
      y += zeile;
    }
    canvas.Save();
    zeichne(PointF{x + symbol / 2, y + zeile / 2});
    canvas.Restore();
    canvas.DrawText({x + symbol + a.Laenge(150), y}, text);
    x += breite + a.Laenge(500);
  };

  if (!model.kurvenPunkte.empty())
    eintrag("Sieblinie (Messwerte)", [&](PointF m) {
      canvas.SetPen(kKornsummenlinieBlau, a.Laenge(kDickeLinie));
      canvas.DrawLine({m.x - symbol / 2, m.y}, {m.x + symbol / 2, m.y});
      canvas.SetPen(kKornsummenlinieRot, 0);
      canvas.SetBrush(kKornsummenlinieRot);
      const double r = a.Laenge(kPunktRadius);
      canvas.DrawEllipse({m.x - r, m.y - r, m.x + r, m.y + r});
    });
  if (!model.grenzLinien.empty())
    eintrag("Sollsieblinie", [&](PointF m) {
      canvas.SetPen(kBlack, a.Laenge(kDickeLinie));
      canvas.DrawLine({m.x - symbol / 2, m.y}, {m.x + symbol / 2, m.y});
    });
  if (!model.mdvDreiecke.empty())
    eintrag("angegebene Sieblinie (SDV)", [&](PointF m) {
      canvas.SetPen(kBlack, 0);
      canvas.SetBrush(kKornsummenlinieCyan);
      canvas.DrawPolygon(Pfeil(a, {m.x, m.y - a.Laenge(kPfeilLaenge) / 2}, true, kPfeilKerbe));
    });
  // Lower limits point up from below the point, upper ones down from above;
  // the filled form stands for both forms where the chart has a filled one.
  for (const bool untere : {true, false}) {
    bool gefuellt = false, umriss = false;
    for (const LDG_DREIECK& d : model.dreiecke)
      if ((d.kind != 0) == untere) (d.outline == 0 ? gefuellt : umriss) = true;
    if (!gefuellt && !umriss) continue;
    eintrag(untere ? "untere Grenze" : "obere Grenze", [&](PointF m) {
      canvas.SetPen(kBlack, 0);
      canvas.SetBrush(kBlack);
      const double h = a.Laenge(kPfeilLaenge) / 2;
      DrawMarke(canvas, a, {m.x, untere ? m.y - h : m.y + h}, untere, !gefuellt);
    });
  }
}
