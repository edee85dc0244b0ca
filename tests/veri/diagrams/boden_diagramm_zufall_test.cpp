// Random print values never crash a soil-test painter and never hand the
// canvas a coordinate that is not a number.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "boden_aufnahme.h"
#include "veri/diagrams/ev2_diagramm.h"
#include "veri/diagrams/kornverteilung_diagramm.h"
#include "veri/diagrams/plastizitaet_diagramm.h"
#include "veri/diagrams/plattendruck_diagramm.h"
#include "veri/diagrams/proctor_diagramm.h"
#include "veri/diagrams/rammsonde_diagramm.h"
#include "veri/diagrams/zustand_diagramm.h"

namespace {

class Zufall {
 public:
  explicit Zufall(unsigned saat) : gen_(saat) {}

  int Zahl(int bis) { return std::uniform_int_distribution<int>(0, bis)(gen_); }

  std::string Wert() {
    static const char* const kBesondere[] = {"",     "0",     "-0",  "1",   "-1",  "1e308", "-1e308", "1e-320",
                                             "abc",  "0,5",   "nan", "inf", "(",   ")",     "),(",    "1@",
                                             "(1@2", "0.001", "25",  "100", "1e9", "-1e9",  " 1",     "\xBF"};
    if (Zahl(3) == 0) return kBesondere[Zahl(static_cast<int>(std::size(kBesondere)) - 1)];
    const double v = std::uniform_real_distribution<double>(-50, 200)(gen_);
    return std::to_string(Zahl(2) == 0 ? std::round(v) : v);
  }

  std::string Feld() {
    const int n = Zahl(8) == 0 ? Zahl(400) : Zahl(12);
    std::string feld;
    const bool gruppen = Zahl(5) == 0;
    for (int i = 0; i < n; ++i) {
      if (i) feld += gruppen && Zahl(3) == 0 ? "),(" : "@";
      feld += Wert();
    }
    return gruppen ? "(" + feld + ")" : feld;
  }

  std::string Text() {
    std::string text;
    const int felder = Zahl(20);
    for (int i = 0; i < felder; ++i) text += (i ? "|" : "") + (Zahl(6) == 0 ? std::string("1") : Feld());
    return text;
  }

 private:
  std::mt19937 gen_;
};

using Aufruf = std::function<void(BodenAufnahme&, const DiagrammRahmen&, const std::string&, int)>;

template <typename Painter>
Aufruf Ohne(Painter painter) {
  return [painter](BodenAufnahme& a, const DiagrammRahmen& rc, const std::string& text, int) {
    a.Zeichne(painter, rc, text);
  };
}
template <typename Painter>
Aufruf Mit(Painter painter) {
  return [painter](BodenAufnahme& a, const DiagrammRahmen& rc, const std::string& text, int letzter) {
    a.Zeichne(painter, rc, text, letzter);
  };
}
Aufruf MitBool(void (*painter)(DiagrammFlaeche&, const std::string&, DiagrammRahmen, const CAchsTexte&,
                               const DiagrammStift&, const DiagrammStift&, const DiagrammSchrift&,
                               const DiagrammSchrift&, bool)) {
  return [painter](BodenAufnahme& a, const DiagrammRahmen& rc, const std::string& text, int letzter) {
    a.Zeichne(painter, rc, text, letzter % 2 == 0);
  };
}

TEST(BodenDiagrammZufall, RandomPrintValuesNeverCrashAPainter) {
  const std::vector<std::pair<const char*, Aufruf>> painter = {
      {"Kornverteilung", MitBool(DrawKornverteilungDiagramm)},
      {"Plattendruck", Ohne(DrawPlattendruckDiagramm)},
      {"Ev2Soll", Ohne(DrawEv2SollDiagramm)},
      {"Bindemittel", Ohne(DrawBindemittelDiagramm)},
      {"ZustandWl", MitBool(DrawZustandWl)},
      {"ZustandWp", MitBool(DrawZustandWp)},
      {"ZustandIc", MitBool(DrawZustandIc)},
      {"ZustandIp", MitBool(DrawZustandIp)},
      {"Rammsonde", Ohne(DrawRammsonde)},
      {"RammsondeSeite", Mit(DrawRammsondeSeite)},
      {"Proctor", Mit(DrawProctorDiagram)},
  };
  // An ordinary frame, one without width or height, and one upside down.
  const DiagrammRahmen rahmen[] = {{1500, -500, 11500, -8700}, {0, 0, 0, 0}, {1000, -9000, 9000, -1000}};
  Zufall zufall(20240601);
  BodenAufnahme aufnahme;
  for (const auto& [name, aufruf] : painter)
    for (int runde = 0; runde < 300; ++runde) {
      const std::string text = zufall.Text();
      const int letzter = zufall.Zahl(12) - 2;
      aufruf(aufnahme, rahmen[runde % 3], text, letzter);
      for (const DrawnItem& item : aufnahme.canvas.Items())
        for (const PointF& p : item.points)
          ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << name << ": " << text;
    }
}

}  // namespace
