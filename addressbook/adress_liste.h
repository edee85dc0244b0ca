#pragma once
// The address list of `addressbook`: one row per record of the register, six
// columns, sorting by a clicked column and the preview of the current row.
// Rows point to the records the document owns; after the first fill the list
// follows the changes itself (a row appended for a new record, removed for a
// deleted one), so it keeps the order the user sorted.
#include <array>
#include <string>
#include <vector>

#include "addressbook/adress_register.h"

class CAddressbookDoc;

inline constexpr int kAdressSpalten = 6;

struct AdressSpalte {
  const char* titel;
  int breite;  // pixels
};

// Columns, all left-aligned; column c shows field c of the record.
inline constexpr std::array<AdressSpalte, kAdressSpalten> kAdressSpaltenKoepfe{{
    {"Nr.", 50},
    {"Name", 300},
    {"Strasse", 100},
    {"PLZ", 45},
    {"Ort", 150},
    {"Zeitstempel", 60},
}};

// Column widths in the settings ("%d;" per column) and their smallest width.
inline constexpr const char* kSpaltenbreitenSection = "ListWidth";
inline constexpr const char* kSpaltenbreitenEntry = "AdressInfo";
inline constexpr int kMinSpaltenbreite = 10;
// The key of the window placement of the frame.
inline constexpr const char* kFensterKey = "Adressverwaltung";

// Column c of the record as the list shows it: the name's lines joined by
// ", "; no more of a field than a cell shows (ShownText).
std::string AdressSpaltenText(const CAdresse& adresse, int column);

// The preview of a record, lines ending with "\n": "Nr.:  <Nr>", the name's
// lines, the street, an empty line, then postcode and place separated by two
// blanks; no more of a field or line than a line shows (ShownText).
std::string AdressVorschau(const CAdresse& adresse);

// The sort key of a record: sortParam is the column, plus 100 for descending.
// Column 0: the number right-aligned in ten characters (numbers of up to ten
// digits sort by value); columns 1-5: the field as stored (the name with
// "{{CR}}"); any other column: empty.
std::string AdressSortKey(const CAdresse& adresse, int sortParam);
// The keys compared without regard to case (Windows-1252 letters): <0, 0, >0;
// below 100 ascending, from 100 on descending.
int CompareAdressen(const CAdresse& a, const CAdresse& b, int sortParam);

// The question before a record is deleted.
std::string AdresseLoeschenFrage();

class CAdressListe {
 public:
  // One row per record that is not deleted, in the document's order, unsorted;
  // no current row.
  void Fill(const CAddressbookDoc& doc);

  int Count() const { return static_cast<int>(rows_.size()); }
  CAdresse& Adresse(int row) const { return *rows_[static_cast<size_t>(row)]; }
  std::string Text(int row, int column) const { return AdressSpaltenText(Adresse(row), column); }
  // The row of the record; -1 when it is not listed.
  int FindRow(const CAdresse* adresse) const;

  // A row for the record at the end (the list is not sorted again); its index.
  int AppendRow(CAdresse& adresse);
  void RemoveRow(int row);

  // The current row (-1: none) decides the preview and whether the record can
  // be changed or deleted.
  void SetCurrentRow(int row);
  int CurrentRow() const { return current_; }
  bool HasCurrentRow() const { return current_ >= 0; }
  // The preview of the current row; empty without one.
  std::string Vorschau() const;

  // Flags the current row's record deleted in the document and removes its
  // row; then there is no current row. False without a current row.
  bool DeleteCurrent(CAddressbookDoc& doc);

  // A click on a column header: the column clicked last flips its direction,
  // another column sorts ascending. Kept for the whole run.
  void OnColumnClick(int column);
  // Sorts by CompareAdressen; rows with equal keys keep their order; the
  // current row stays on its record.
  void Sort(int sortParam);
  int LastColumn() const { return lastColumn_; }
  bool IsDescending() const { return direction_ == 100; }

 private:
  std::vector<CAdresse*> rows_;
  int current_ = -1;
  int lastColumn_ = -1;
  int direction_ = 0;  // 0 ascending, 100 descending
};
