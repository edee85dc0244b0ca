#pragma once
// The category database "#katsanfs" of the system-data folder: what the
// category choice offers for each material property. Lines are kept as they
// are (comments and empty lines too); fields are separated by the byte 0xBF.
//
//   "#soll_<property>[!<group>]" 0xBF "[category|criterion]..." 0xBF "[|requirement]..."
//     the categories and the requirements that may be chosen for the
//     property (for the property "bruchflaechigkeit" a category entry holds
//     the category and three criterion parts, "|"-separated);
//   "#ist_<property>[!<group>]#<specification id>" 0xBF "[category|criterion]..."
//     the categories an actual value can reach under that specification,
//     the strictest first; stored with a chosen category so that the
//     laboratory program reports the category a result reaches.
//
// Entries may hold the caption tags "<t>", "<h>", "<n>", the operator
// prefixes "LE_", "GE_", "LT_", "GT_", "EQ_" and the placeholders "XXX",
// "YYY" and "ZZZ", whose values the user types when choosing the entry.
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kKategorieDatenbank = "#katsanfs";
// A developer's working copy; when it exists the user is asked whether to use it.
inline constexpr const char* kEntwicklerKategorieDatenbank = "#katanfs";

// Every line of the file, trailing white space removed, in file order.
std::vector<std::string> ParseKategorieZeilen(std::string_view text);
bool LoadKategorieZeilen(const std::string& path, std::vector<std::string>& zeilen);

// The choices of one property, from every "#soll_" line of it in line order.
// Entries are kept as group code, "|" and the entry; the groups are the
// non-empty group codes of those lines.
struct KategorieAuswahl {
  std::vector<std::string> gruppen;
  std::vector<std::string> kategorien;
  std::vector<std::string> anforderungen;
};
KategorieAuswahl FindKategorieAuswahl(const std::vector<std::string>& zeilen, std::string_view eigenschaft);

// The property whose category entries hold three criterion parts.
inline constexpr const char* kBruchflaechigkeit = "bruchflaechigkeit";

// A category entry ("group|entry") as the choice lists show and store it:
// the category, "|" and the criterion; for "bruchflaechigkeit" the three
// criterion parts in the one layout its judging reads
// (BruchflaechigkeitKriterium, veri/specs/anforderung_regeln.h).
std::string KategorieEintragText(std::string_view eigenschaft, std::string_view gruppeUndEintrag);

// Field 1 of the first "#ist_" line of the property, group and specification
// (without "!group" when the group is empty); empty when there is none.
std::string FindIstKategorien(const std::vector<std::string>& zeilen, std::string_view eigenschaft,
                              std::string_view gruppe, std::string_view vorschriftId);

// The category choice record of a chosen entry (`eintrag` in the form of
// KategorieEintragText; `kategorie` false for a requirement): group, "|",
// "0" for a category or "1" for a requirement, "|", the entry with its
// placeholders replaced, "|", the reachable categories of a category (their
// "|" as "@"), "|[", the three placeholder values and the entry as chosen
// (its "|" as "@") joined by "@", "]". Typed values are cleaned of "[", "]",
// "|" and 0xBF first (CleanFreitextZeile). False, and the record untouched, when
// the entry holds a placeholder whose value is empty.
struct Platzhalter {
  std::string xxx, yyy, zzz;
};
bool MakeKategorieWahl(const std::vector<std::string>& zeilen, std::string_view eigenschaft, std::string_view gruppe,
                       std::string_view vorschriftId, std::string_view eintrag, bool kategorie,
                       const Platzhalter& werte, std::string& record);

// The record of "determine only", for a property without a requirement.
inline constexpr const char* kNurErmittelnWahl = "||NURERMITTELN|NURERMITTELN|";
