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

Font LogischeFlaeche::Schrift(std::string_view face, int hoehe) const {
  Font font;
  font.family = std::string(face);
  font.pixelSize = Laenge(hoehe) * kEmJeZelle;
  return font;
}
