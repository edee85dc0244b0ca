#pragma once
// The soil-test painters on a recording canvas, one logical unit to one
// canvas unit: logical (x, y) lies at canvas (x, -y). Lines, shapes and
// texts are handed back in logical units, so tests state the positions the
// painters compute.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "common/recording_canvas.h"
#include "veri/diagrams/boden_diagramm.h"
#include "veri/workspace/achs_texte.h"

inline void PrintTo(const PointF& p, std::ostream* os) {
  *os << "(" << p.x << ", " << p.y << ")";
}

inline const Color kGitterGrau{160, 160, 160};
inline const DiagrammStift kRahmenStift{kBlack, 20, PenStyle::Solid};
inline const DiagrammStift kGitterStift{kGitterGrau, 1, PenStyle::Dot};
inline const DiagrammSchrift kTextSchrift{"Tahoma", 300, false};
inline const DiagrammSchrift kSenkrechtSchrift{"Tahoma", 300, true};

struct LogLinie {
  PointF von, bis;
  bool gitter;  // drawn with the grid pen
  bool operator==(const LogLinie& o) const { return von == o.von && bis == o.bis; }
};

struct LogText {
  std::string text;
  PointF bezug;  // the reference point of its alignment
};

class BodenAufnahme {
 public:
  DiagrammFlaeche Flaeche() { return DiagrammFlaeche({canvas, 1, {0, 0}}); }

  // Draws the painter afresh with the standard pens and fonts and its own
  // last parameters.
  template <typename Painter, typename... Letzte>
  void Zeichne(Painter painter, const DiagrammRahmen& rc, const std::string& text, Letzte... letzte) {
    canvas.Clear();
    DiagrammFlaeche dc = Flaeche();
    painter(dc, text, rc, achsTexte, kRahmenStift, kGitterStift, kTextSchrift, kSenkrechtSchrift, letzte...);
  }

  static PointF Logisch(PointF p) { return {p.x, -p.y}; }

  std::vector<LogLinie> Linien() const {
    std::vector<LogLinie> linien;
    for (const DrawnItem& l : canvas.ItemsOf(DrawnItem::Kind::Line))
      linien.push_back({Logisch(l.points[0]), Logisch(l.points[1]), l.penStyle == PenStyle::Dot});
    return linien;
  }
  std::vector<LogLinie> Linien(bool gitter) const {
    std::vector<LogLinie> auswahl;
    for (const LogLinie& l : Linien())
      if (l.gitter == gitter) auswahl.push_back(l);
    return auswahl;
  }
  bool HasLinie(PointF von, PointF bis) const {
    for (const LogLinie& l : Linien())
      if ((l.von == von && l.bis == bis) || (l.von == bis && l.bis == von)) return true;
    return false;
  }
  // Crosses of half size h: pairs of diagonals 2h wide and high, by centre.
  std::vector<PointF> Kreuze(double h) const {
    std::vector<PointF> mitten;
    for (const LogLinie& l : Linien())
      if (std::fabs(std::fabs(l.bis.x - l.von.x) - 2 * h) < 0.5 &&
          std::fabs(std::fabs(l.bis.y - l.von.y) - 2 * h) < 0.5 && (l.bis.x - l.von.x) * (l.bis.y - l.von.y) < 0)
        mitten.push_back({(l.von.x + l.bis.x) / 2, (l.von.y + l.bis.y) / 2});
    return mitten;
  }

  // Texts with the reference point of their alignment code (the recording
  // canvas's metrics: 0.6 em a character, ascent 1 em, a line 1.2 em).
  std::vector<LogText> Texte(int ausrichtung) const {
    std::vector<LogText> texte;
    for (const DrawnItem& t : canvas.ItemsOf(DrawnItem::Kind::Text)) {
      const double em = t.font.pixelSize, breite = 0.6 * em * static_cast<double>(t.text.size());
      PointF p = t.points[0];
      if (ausrichtung == kTextGrundlinieRechts) p.x += breite;
      if (ausrichtung == kTextGrundlinieMitte) p.x += breite / 2;
      p.y += ausrichtung == kTextUntenLinks ? 1.2 * em : em;
      texte.push_back({t.text, Logisch(p)});
    }
    return texte;
  }
  // The reference point of the text (the last drawn of that content), read
  // with the alignment code.
  PointF TextBei(const std::string& text, int ausrichtung) const {
    PointF bezug{NAN, NAN};
    for (const LogText& t : Texte(ausrichtung))
      if (t.text == text) bezug = t.bezug;
    return bezug;
  }

  // Polygons, rectangles and ellipses in logical units.
  std::vector<DrawnItem> Formen(DrawnItem::Kind art) const {
    std::vector<DrawnItem> formen = canvas.ItemsOf(art);
    for (DrawnItem& f : formen)
      for (PointF& p : f.points) p = Logisch(p);
    return formen;
  }

  CAchsTexte achsTexte;
  RecordingCanvas canvas;
};
