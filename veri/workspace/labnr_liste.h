#pragma once
// What the lab-number list (CLabNrListCtrl) shows of a record, how it sorts,
// how it draws a row and how its check-box selection is kept as text. Plain
// C++: the Qt list only asks for these.
//
// Columns: 0 the check box of the selection dialog, 1 "Jahr/Lab.-Nr.",
// 2 "Datum der Probenahme", 3 "Material", 4 "Stand" (with the status tiles),
// 5 "Bemerkungen". Columns 4 and 5 have no sort key: their rows compare equal.
//
// Sort info: a column index plus an offset of 0 or 100; from 100 on the rows
// are ordered ascending (A to Z), below 100 descending. The offsets are kept
// per column for the whole run and shared by every lab-number list
// (CVeriApp::laborNrSortierung).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "common/canvas.h"

class CLaborNr;

namespace labnr_liste {

inline constexpr int kSpalten = 6;
inline constexpr const char* kLayoutSection = "LaborNrListe";
inline constexpr const char* kLayoutEntry = "SpaltenInfo";

struct Spalte {
  const char* header;  // UTF-8
  int width;           // pixels
};
// Headers and widths before a stored layout is applied.
const std::array<Spalte, kSpalten>& Spalten();

// The text a row shows in the column (empty for column 0), as far as a cell
// shows it (ShownText).
std::string ZeilenText(const CLaborNr& record, int column);
// The sort key of the column; none for columns 4 and 5.
std::optional<std::string> SortSchluessel(const CLaborNr& record, int column);

// The sort offsets of the columns, all 0 at the start.
struct Sortierung {
  std::array<int, kSpalten> offsets{};
  // A click on the column: flips its offset (the first click sorts ascending,
  // the next descending) and returns the new sort info; -1 for no column.
  int Klick(int column);
};
// The column of a sort info; -1 for none (-1) or one that names no column.
int SortColumn(int sortInfo);
bool SortAscending(int sortInfo);

// The status tiles of column 4: the plant-check digits ("STATUS_GEO_V2", else
// the older "STATUS_GEO" with "0" read as "9" and "1" as "0"), then the four
// groups of criterion status digits. No strips at all without plant-check
// digits; an empty group is left out. No strip has more than kMaxShownChars
// tiles.
std::vector<std::string> StatusStrips(const CLaborNr& record);

// How wide the "Stand" cell must be to show its strips whole, at every scale.
double StatusStripsWidth(const std::vector<std::string>& strips);

// Tile colour of one status digit.
Color TileColor(char digit);
// One strip of tiles with its top-left corner at (x, y + 3), its separators
// of one width on whole device pixels; returns where it ends, as at 100 %
// (x + 7 * digits + 1).
double PaintStatusStrip(Canvas& canvas, double x, double y, std::string_view digits);

// The check-box image of a row in the selection dialog: 0 unchecked,
// 1 checked, 2 unchecked but changed, 3 checked but changed.
int CheckImage(int selectionMark, int initialSelectionMark);
// A 16 x 16 image with its top-left corner at (x, y).
void PaintCheckImage(Canvas& canvas, double x, double y, int image);
// Where the check box of a cell drawn at `cell` lies (a click there toggles).
RectF CheckBoxRect(const RectF& cell);

// One cell of a row as the list draws it.
struct Zelle {
  int column = 0;
  bool displayedFirst = false;  // the user's column order puts it leftmost
  bool selected = false;
  Color highlight{0, 120, 215};
  Color highlightText = kWhite;
  std::string text;                 // Windows-1252
  bool komplett = false;            // "BOOL_EINGABE_KOMPLETT" is "1"
  std::vector<std::string> strips;  // column 4
  int checkImage = -1;              // column 0 in check-box mode, else -1
};
inline constexpr Color kGridLine{191, 191, 191};
inline constexpr Color kKomplett{192, 211, 255};
void PaintZelle(Canvas& canvas, const RectF& cell, const Zelle& zelle);

// The selection as text: "[" + "LABORNUMMER" + "]" for every record whose
// selection mark is 1, in the order given (the list's row order).
std::string FormatAuswahl(const std::vector<const CLaborNr*>& records);
// Whether a selection text holds the item of a number, asked of many numbers:
// the text's items are found once, each question then takes the same short
// time however long the selection is. The text must outlive the object.
class AuswahlSuche {
 public:
  explicit AuswahlSuche(std::string_view auswahl);
  bool Enthaelt(std::string_view nummer) const;

 private:
  std::string_view auswahl_;
  // Every text between a "[" and the next "]" that holds no "[" itself.
  std::unordered_set<std::string_view> items_;
};
// The selection after the dialog: the items of the old selection that are
// still checked, in their old order, then the numbers checked anew, in the
// order given. Numbers that are no longer checked (or listed) are dropped.
std::string MergeAuswahl(std::string_view alteAuswahl, const std::vector<std::string>& angehakt);

}  // namespace labnr_liste
