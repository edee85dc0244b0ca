#pragma once
// Small text helpers of the laboratory program shared by many dialogs and
// records: numbers rounded to a reference or a decimals code, value lists
// that keep a small map inside one record value, criterion titles, report
// numbers with specification abbreviations. None of them fails: missing keys,
// items or fields give empty texts; text without a number reads as 0.
//
// A value list is items separated by "|", each a key, a separator and a value.
// The separator is the byte 0xBF, in older texts "=" (0xBF wins when an item
// holds both). Items without a separator are skipped; an empty item ends the
// list.
#include <map>
#include <string>
#include <string_view>

using StringMap = std::map<std::string, std::string>;

// The value rounded (half away from zero) to as many decimals as the reference
// has characters after its last "." (trailing white space not counted).
// An empty value gives an empty text.
std::string FormatWithDecimalsOf(std::string_view value, std::string_view reference);

// Rewrites the number text by a decimals code: "g" shortest form, "e" or "e"
// and one digit exponent form ("2.5E+3"), otherwise the code's leading integer
// as the number of decimals. An empty text stays empty.
void FormatByDecimalsCode(std::string& text, std::string_view code);

// The number with as many decimals as the text is written with ("," read as
// "."): " 1,50 " gives "1.50".
std::string NormalizeDecimalText(std::string_view text);

// The value of the first item whose key is the key exactly.
std::string GetListValue(std::string_view list, std::string_view key);
// Adds every item of the list to the map (later items win).
void ParseListToMap(std::string_view list, StringMap& map);
// The map as a value list with 0xBF separators; 0xBF and "|" inside keys and
// values become " " and ";".
std::string JoinMapToList(const StringMap& map);

std::string GetMapValue(const StringMap& map, const std::string& key);

// The text without its first three characters ("PC_LA_SPLITT" -> "LA_SPLITT").
std::string StripKeyPrefix(std::string_view text);

// Title of a criterion's descriptor line: name, standard and "[unit]" ("[-]"
// without a unit); key receives the record key (field 3).
std::string FormatPruefkriteriumTitle(std::string_view line, std::string& key);

// The abbreviation of a specification id in a list of "[id=abbreviation]"
// items (the last match wins); the id without leading zeros when none matches.
std::string LookupVorschriftKuerzel(std::string_view list, std::string_view vorschriftId);

// The report's "NR" with each "-#/" filled with the abbreviation of the
// specification (the report's "VORSCHRIFTENKUERZEL" list).
std::string FormatZeugnisNummer(const StringMap& zeugnis, std::string_view vorschriftId);

// The report's "V_<id>_ZEUGNISODERBEFUND".
std::string GetZeugnisOderBefund(const StringMap& zeugnis, std::string_view vorschriftId);
