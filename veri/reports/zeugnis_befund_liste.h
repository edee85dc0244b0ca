#pragma once
// The plain parts of the report dialog (CZeugnisDlg): one row per
// specification of the catalogue, telling whether the report covers it as a
// report (Z, "Prüfbericht", value "1"), a finding (B, "Befund", "2") or not
// (U, undecided: any other value), with cells that act like buttons:
// "Einstellungen" always, "Erstellen" and "Ansehen" on Z and B rows only.
#include <string>
#include <vector>

#include "common/canvas.h"
#include "veri/specs/vorschrift.h"
#include "veri/workspace/zeugn_item.h"

struct ZeugnisDlgZeile {
  std::string nummer;      // the report number of the specification (column 0)
  std::string vorschrift;  // "NAT_BEZ / EURO_BEZ / ANWENDUNGSBEREICH" (column 1)
  std::string wert;        // V_<id>_ZEUGNISODERBEFUND as stored (column 2)
  std::string id;          // the specification's ID (column 6, hidden)
};

enum class ZeilenArt { Z, B, U };
ZeilenArt GetZeilenArt(const std::string& wert);

// Columns: 0 "Nr.", 1 "Vorschrift", 2 "Z/B/U", 3 "Einstellungen",
// 4 "Erstellen", 5 "Öffnen", 6 "(Vorschriften-ID)".
enum ZeugnisDlgSpalte {
  kSpalteNr = 0,
  kSpalteVorschrift,
  kSpalteZbu,
  kSpalteEinstellungen,
  kSpalteErstellen,
  kSpalteOeffnen,
  kSpalteId,
  kZeugnisDlgSpalten
};
struct ZeugnisDlgSpaltenKopf {
  const char* header;  // Windows-1252
  int width;           // pixels; 0 hidden
};
const ZeugnisDlgSpaltenKopf& GetZeugnisDlgSpalte(int column);

// One row per specification of the catalogue, in catalogue order.
std::vector<ZeugnisDlgZeile> BuildZeugnisDlgZeilen(const ZEUGN_ITEM& zeugnis, const VorschriftListe& katalog);

// What a click into a cell of the row does.
enum class ZeugnisDlgAktion { Keine, Einstellungen, Erstellen, Ansehen };
ZeugnisDlgAktion GetZeugnisDlgAktion(const ZeugnisDlgZeile& zeile, int column);

// The caption of a button cell of the row; empty where the row has none.
std::string GetSchaltflaechenText(const ZeugnisDlgZeile& zeile, int column);

// Row colours: Z light green (dark green selected), B light magenta (dark
// red selected), U white (the highlight colour selected).
inline constexpr Color kFarbeZeugnis{191, 255, 191};
inline constexpr Color kFarbeZeugnisAuswahl{0, 80, 0};
inline constexpr Color kFarbeBefund{255, 191, 255};
inline constexpr Color kFarbeBefundAuswahl{128, 0, 0};
Color GetZeilenFarbe(ZeilenArt art, bool selected, Color highlight);

// Paints one cell: the row colour, a flat button for button cells (6 pixels
// in from the sides), then the text 3 pixels in from the left (in the Z/B/U
// column the row's letter) on one line, cut with an ellipsis.
void DrawZeugnisDlgZelle(Canvas& canvas, const ZeugnisDlgZeile& zeile, int column, const RectF& cell, bool selected,
                         Color highlight, Color highlightText);
