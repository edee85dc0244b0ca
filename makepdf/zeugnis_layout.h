#pragma once
// The pages of a test report: the content (zeugnis_inhalt.h) flowed onto A4
// pages in points, measured with the canvas it will be painted on, then
// painted page by page. Every page carries the title, the report number and
// "Seite x von y" at its head; the last one ends with the end mark.
#include <memory>
#include <string>
#include <vector>

#include "common/canvas.h"
#include "makepdf/zeugnis_inhalt.h"

// Canvas units (points) per millimetre of the page.
inline constexpr double kPunkteProMm = 72.0 / 25.4;

// What a page shows, in points from its top-left corner.
struct SeitenElement {
  // Diagramm: the grading chart, painted into the rect; Legende: the legend
  // of its marks, in the element's font and colour; ProctorDiagramm: the
  // Proctor diagram of the print values in `text`.
  enum class Art { Text, Markup, Linie, Flaeche, Diagramm, Legende, ProctorDiagramm };
  Art art = Art::Text;
  RectF rect;        // a line runs from (left, top) to (right, bottom)
  std::string text;  // Windows-1252; Markup: with "<t>", "<h>", "<n>"
  Font font;
  int flags = kAlignLeft | kAlignTop;
  Color color = kBlack;
  std::shared_ptr<const CLogDia_generic> diagramm;
};

struct ZeugnisSeite {
  std::vector<SeitenElement> elemente;
  // Every text of the page in drawing order (markup without its tags).
  std::vector<std::string> Texte() const;
};

struct SeitenFormat {
  double breite = 595.28, hoehe = 841.89;  // A4
  double links = 56, rechts = 42, oben = 40, unten = 40;
};

// Lays the content out with the canvas's text metrics.
std::vector<ZeugnisSeite> LayoutZeugnis(const ZeugnisInhalt& inhalt, Canvas& metrics, const SeitenFormat& format = {});

// Paints one laid-out page.
void PaintZeugnisSeite(Canvas& canvas, const ZeugnisSeite& seite);

// The text of caption markup without its tags ("LA<t>20<n>" -> "LA20").
std::string MarkupOhneTags(std::string_view text);

// A text broken into lines no wider than the width (at blanks where it can,
// inside a word where a word alone is too wide); "\n" breaks a line.
std::vector<std::string> UmbrechenText(Canvas& metrics, const Font& font, std::string_view text, double width);
