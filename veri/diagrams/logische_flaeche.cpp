#include "veri/diagrams/logische_flaeche.h"

#include <cmath>
#include <string>

namespace {

// The charts' fonts are given by their cell height; the em of Arial, which
// they use, is about 7/8 of it (a 3.2 mm cell, a 2.8 mm em).
constexpr double kEmJeZelle = 0.875;

}  // namespace

LogPunkt LogischeFlaeche::ZuLogisch(PointF p) const {
  if (!(massstab > 0)) return {fensterX, fensterY};
  return {static_cast<int>(std::lround((p.x - ursprung.x) / massstab)) + fensterX,
          static_cast<int>(std::lround((ursprung.y - p.y) / massstab)) + fensterY};
}

void DrawAlignedText(Canvas& canvas, PointF bezug, std::string_view text, double grad, int ausrichtung) {
  constexpr int kRechts = 2, kMitte = 6, kUnten = 8, kGrundlinie = 24;
  const double bogen = grad * 3.1415926535 / 180.0;
  // The text's own directions on the canvas: along its line and down its glyphs.
  const PointF entlang{std::cos(bogen), -std::sin(bogen)};
  const PointF abwaerts{std::sin(bogen), std::cos(bogen)};
  double vor = 0;
  if ((ausrichtung & kMitte) == kMitte)
    vor = -canvas.TextWidth(text) / 2;
  else if ((ausrichtung & kMitte) == kRechts)
    vor = -canvas.TextWidth(text);
  double ab = 0;
  if ((ausrichtung & kGrundlinie) == kGrundlinie)
    ab = -canvas.Ascent();
  else if ((ausrichtung & kGrundlinie) == kUnten)
    ab = -canvas.LineHeight();
  canvas.DrawTurnedText({bezug.x + vor * entlang.x + ab * abwaerts.x, bezug.y + vor * entlang.y + ab * abwaerts.y},
                        text, grad);
}

Font LogischeFlaeche::Schrift(std::string_view face, int hoehe) const {
  Font font;
  font.family = std::string(face);
  font.pixelSize = Laenge(hoehe) * kEmJeZelle;
  return font;
}
