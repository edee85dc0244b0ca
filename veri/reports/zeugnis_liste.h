#pragma once
// The plain parts of the report page (CPP_2): the texts of the report list,
// its sorting, creating a new report and deleting one. The page itself is
// veri/reports/ui/pp_2.h.
//
// Report number: client number, "/", a number, "-#/" and the two-digit year;
// where the number of one specification is shown, "#" is its abbreviation
// (FormatZeugnisNummer).
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "common/value_list.h"
#include "veri/specs/vorschrift.h"
#include "veri/workspace/zeugn_item.h"

// The local date "%Y%m%d".
std::string HeutigesDatumText();

// Columns of the report list: 0 empty, 1 "Nr.", 2 "Typ" (hidden),
// 3 "angelegt", 4 "zuletzt geändert", 5 "verwendete Vorschriften".
inline constexpr int kZeugnisSpalten = 6;

// The text a column shows: NR with every "/" as " / ", the two dates with
// "-" between year, month and day (other texts unchanged), TYP and
// TMP_VORSCHRIFTEN as stored.
std::string ZeugnisSpaltenText(const ZEUGN_ITEM& zeugnis, int column);

// Orders two reports by the key of a column (1 NR, 2 TYP, 3 ZEITPUNKT_ANGELEGT,
// 4 ZEITPUNKT_GEAENDERT, 5 TMP_VORSCHRIFTEN; letters without regard to
// case). The parameter is the column, plus 100 for ascending order; other
// columns compare as equal. Negative when a comes first.
int CompareZeugnItems(const ZEUGN_ITEM& a, const ZEUGN_ITEM& b, int parameter);

// The sort turn of each column, kept for the whole run of the program: the
// first click on a column sorts ascending, the next descending, and so on.
struct ZeugnisSortierung {
  std::array<int, kZeugnisSpalten> zustand{};
  // The parameter of CompareZeugnItems for a click on the column.
  int Klick(int column);
};

// A new report of the plant: NR, TYP "1", VERI_ID, VORSCHRIFTENKUERZEL (the
// application's abbreviation list as it is now) and both dates; its file is
// `path`. The client's address is not kept in the report.
std::unique_ptr<ZEUGN_ITEM> NewZeugnis(const std::string& nummer, const std::string& plantId,
                                       const std::string& vorschriftKuerzel, const std::string& datum,
                                       const std::string& path);

// "Prüfbericht löschen": the question before a report is deleted.
std::string ZeugnisLoeschenFrage(const ZEUGN_ITEM& zeugnis);

// Moves the report's file to "<path>.DELETED", replacing an older one. True
// when the file is there now, or when the report never had a file.
bool MoveZeugnisToDeleted(const ZEUGN_ITEM& zeugnis);

// Writes the report's file; a failed write is told (the change stays in the
// report until the program ends, as the message says).
bool SaveZeugnis(const ZEUGN_ITEM& zeugnis);
// Writes a new report to a file of its own in the folder; a failed write is told.
bool SaveNewZeugnis(ZEUGN_ITEM& zeugnis, const std::string& folder);

// Messages for a report file that cannot be written or moved.
std::string ZeugnisNichtGespeichertText(const ZEUGN_ITEM& zeugnis);
std::string ZeugnisNichtGeloeschtText(const ZEUGN_ITEM& zeugnis);

// TMP_VORSCHRIFTEN: for every specification of the catalogue, in catalogue
// order, its abbreviation and one blank when the report covers it ("1" or
// "2"), else "- ".
std::string FormatTmpVorschriften(const ZEUGN_ITEM& zeugnis, const VorschriftListe& katalog);

// The report's "NR" with each "-#/" filled with the abbreviation of the
// specification (the report's "VORSCHRIFTENKUERZEL" list).
std::string FormatZeugnisNummer(const StringMap& zeugnis, std::string_view vorschriftId);
// The report's "V_<id>_ZEUGNISODERBEFUND".
std::string GetZeugnisOderBefund(const StringMap& zeugnis, std::string_view vorschriftId);

// FormatZeugnisNummer and GetZeugnisOderBefund on a report.
std::string ZeugnisNummer(const ZEUGN_ITEM& zeugnis, const std::string& vorschriftId);
std::string ZeugnisOderBefund(const ZEUGN_ITEM& zeugnis, const std::string& vorschriftId);
// True for "1" (report) and "2" (finding): the report covers the specification.
bool IsZeugnisOderBefund(const std::string& wert);
