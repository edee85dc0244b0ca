#pragma once
// Drawing of the material dialog's two property lists, cell by cell: grey
// label columns, the rows coloured by group, a grid, the relevance box of
// the geometry list's row 0, a coloured rim around the cells of
// specifications that are not relevant, and each value in the display form
// of its row.
//
// Columns of both lists: 0 the row label, 1 "Vorschrift", 2 "Dimension",
// 3 to 3 + n - 1 one per specification, 3 + n the row label again.
#include <string>
#include <string_view>
#include <vector>

#include "common/canvas.h"
#include "gradix/eigenschaften_liste.h"

inline constexpr int kErsteVorschriftSpalte = 3;

inline constexpr Color kLabelGrau{205, 205, 205};
inline constexpr Color kGitterFarbe{127, 127, 127};
inline constexpr Color kEinheitFarbe{191, 0, 191};
inline constexpr Color kRelevanzBlau{0, 0, 255};

// The colour of a criterion row's specification cells.
Color ZeilenFarbe(ListeArt art, int row);

// How a row shows its stored value in a specification cell, drawn into the
// text rectangle (the cell, 3 pixels in from the left).
using ZellenDarstellung = void (*)(Canvas& canvas, const RectF& textRect, std::string_view wert);
// The display form of a criterion's cells; the plain text unless the table
// in eigenschaften_zeichnen.cpp names another.
ZellenDarstellung FindZellenDarstellung(int kriteriumId);

// A cell text with the caption tags "<t>" (lowered), "<h>" (raised) and
// "<n>" (back on the base line): its pieces one after the other from `left`,
// the base line pieces at top - 1, lowered ones 3 pixels lower, raised ones
// 3 pixels higher.
void DrawMarkupCell(Canvas& canvas, std::string_view text, double left, double top);

// The display forms of the rows (each draws a stored value into the text
// rectangle of its cell):
// Row "Kategorie" of the over- and undersize rows ("G<t>C<n>|85/20" as G, a
// lowered C, then 85/20), from one pixel right of the left edge, lowered and
// raised parts 2 pixels off the line; red while the D value is missing ("?").
void DrawKategorieCell(Canvas& canvas, const RectF& textRect, std::string_view wert);
// Target curves: the name of each chosen curve (its second bracket group),
// up to the first empty item, joined by ", ".
void DrawSollkurvenCell(Canvas& canvas, const RectF& textRect, std::string_view wert);
std::string SollkurvenText(std::string_view wert);
// The texts of the chart on one line: the parts joined by " - ", line
// breaks as blanks.
void DrawDiagrammTexteCell(Canvas& canvas, const RectF& textRect, std::string_view wert);
// "ja" for "1", "nein" otherwise.
void DrawJaNeinCell(Canvas& canvas, const RectF& textRect, std::string_view wert);
// A category choice record: "ermitteln" for "determine only", otherwise its
// category and requirement with sub- and superscripts.
void DrawKategorieWahlCell(Canvas& canvas, const RectF& textRect, std::string_view wert);
// A general sieve requirement record: the sieve(s) in the label colour, the
// limit beside them; nothing for "keine Anforderung".
void DrawSiebanforderungsZelle(Canvas& canvas, const RectF& textRect, std::string_view wert);
// A category text with caption tags (DrawMarkupCell).
void DrawMarkupZelle(Canvas& canvas, const RectF& textRect, std::string_view wert);

// An entry of the category lists of the category dialogs ("category|
// requirement" with caption tags and operator prefixes): the category 10
// pixels right of the item's left edge, the requirement from `tab` (from the
// left edge; each further "|" 50 pixels on), raised parts 3 pixels higher,
// lowered ones 3 pixels lower.
void DrawKategorieEintrag(Canvas& canvas, const RectF& item, std::string_view eintrag, double tab);
// The parts of an entry as drawn, without tags and with operator symbols:
// the category and each part after a "|".
std::vector<std::string> KategorieEintragTeile(std::string_view eintrag);

// The relevance box of a cell of the geometry list's row 0: a square of
// `seite` pixels in the top right corner of the cell.
RectF RelevanzKaestchen(const RectF& zelle, double seite);

struct ZellenZustand {
  bool relevant = false;      // the column's specification (specification columns only)
  double kaestchenSeite = 8;  // side of the relevance box
};

// Draws cell (row, column) of the list into its rectangle.
void DrawEigenschaftsZelle(Canvas& canvas, const CEigenschaftsListe& liste, int row, int column, const RectF& zelle,
                           const ZellenZustand& zustand);

// The frame of the selected row, 2 pixels wide, as far as it runs through
// this cell (the left edge in the first column, the right one in the last).
void DrawAuswahlRahmen(Canvas& canvas, const RectF& zelle, bool ersteSpalte, bool letzteSpalte);

// The frame of the cell under the mouse pointer in the geometry list: a
// dotted rectangle along the cell's edges and a second one a pixel inside.
void DrawHoverRahmen(Canvas& canvas, const RectF& zelle);
