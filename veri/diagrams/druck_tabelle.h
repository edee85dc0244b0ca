#pragma once
// A table of print cells: rows of ten cells whose captions, alignment and
// sizes come from the controls of a dialog template, and whose texts can be
// filled from print values. Nothing prints such a table yet; it belongs to
// the print-value design beside CDruckDaten.
//
// The dialog template is the binary resource form (standard or extended
// layout, UTF-16 texts). It is read defensively: every length is checked
// against the bytes given, and a template that ends too early or is broken
// simply has no such control.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CDruckDaten;

// Cell flags.
inline constexpr std::int32_t kDruckZelleZentriert = 1;
inline constexpr std::int32_t kDruckZelleRechts = 2;
inline constexpr std::int32_t kDruckZelleFehlt = 0x8000;  // no control with this id

struct DRUCK_ZELLE {
  std::string text;  // the control's caption, later the value printed
  std::int32_t flags = 0;
  std::int32_t style = 0;
  std::int32_t exStyle = 0;
  std::int32_t breite = 0;  // dialog units
  std::int32_t hoehe = 0;
};

inline constexpr int kDruckZellenProZeile = 10;

struct DRUCK_ZEILE {
  std::array<DRUCK_ZELLE, kDruckZellenProZeile> zellen;
};

class CDruckTabelle {
 public:
  // Looks the control up in the template bytes. The cell is cleared first;
  // found, it takes the caption (Windows-1252), style, extended style, width
  // and height, and the alignment flags. A control whose caption is a
  // resource ordinal counts as missing.
  static bool FindDialogItem(std::string_view vorlage, int controlId, DRUCK_ZELLE& zelle);

  // Cell i takes control firstId + i (i below count and 10): its caption
  // without leading blanks, or empty and marked missing. Cells from count on
  // are cleared.
  static void FillRow(DRUCK_ZEILE& zeile, std::string_view vorlage, int firstId, int count);
  void AddRow(std::string_view vorlage, int firstId, int count);
  // Row k is filled from the ids firstId + 100 * k onward.
  void AddRows(std::string_view vorlage, int firstId, int proZeile, int zeilen);

  // Row firstRow + k takes field firstField + k of the print values; its
  // values go into the columns from firstColumn on (never beyond column 9,
  // never into a missing cell).
  void FillFromDruckDaten(int firstRow, int firstColumn, int rowCount, int columnCount, const CDruckDaten& werte,
                          int firstField);

  void SetText(int row, int column, const std::string& text);        // not into a missing cell
  void SetTextAlways(int row, int column, const std::string& text);  // whatever the flags
  // ORs the flags into the cell's; returns them (0 outside the table).
  std::int32_t AddFlags(int row, int column, std::int32_t flags);
  // Outside the table: empty text and the missing flag.
  std::string GetText(int row, int column, std::int32_t& flags) const;
  const DRUCK_ZELLE* GetCell(int row, int column) const;

  int RowCount() const { return static_cast<int>(zeilen_.size()); }

 private:
  DRUCK_ZELLE* Cell(int row, int column);
  std::vector<DRUCK_ZEILE> zeilen_;
};
