#pragma once
// The built-in catalogue of the test criteria: 142 fixed records (ids 1 to 100
// and 201 to 242), compiled into the programs and never read from a file.
// Every part of the system names a criterion by its id and finds its texts
// here. All texts are Windows-1252.
#include <string>
#include <string_view>
#include <vector>

struct PRUEFKRITERIUM {
  int id = 0;
  std::string code;      // upper case with "_"; empty in heading rows
  std::string key;       // category key (lower case); empty when the criterion has none
  std::string name;      // short name for lists; the heading text in heading rows
  std::string longName;  // full name; the name when the table leaves it empty
  std::string standard;  // test standard
  std::string unit;
  std::string usage;   // fields of application, carried only
  char kindMark = 0;   // '*' test criterion, '.' heading row
  char plusMark = 0;   // '+' or '.'
  std::string values;  // "<number of single values>,<decimals code>"
  std::string result;  // "<not read>,<decimals code of the result>"
  std::string yesNo;   // carried only
  int flags = 0;       // kTeilkriterium ...
};

inline constexpr int kPruefkriteriumCount = 142;
// Flag bit: a partial criterion, entered inside the dialog of its main criterion.
inline constexpr int kTeilkriterium = 1;

// The record of the id; the empty record (id 0, every text empty) when no
// record has it. The reference stays valid for the life of the process.
const PRUEFKRITERIUM& FindPruefkriterium(int id);

// All records in slot order (ids 1 to 100, then 201 to 242).
const std::vector<PRUEFKRITERIUM>& GetPruefkriterien();

// The record's category key; nullptr when it is empty (or the id unknown).
const std::string* GetPruefkriteriumSchluessel(int id);

// The descriptor line: ten fields separated by "|": plus ("+" or empty),
// standard, id, "PC_" + code, name, usage, values, result, yes/no, unit.
std::string FormatPruefkriteriumZeile(const PRUEFKRITERIUM& record);

// Title of a descriptor line: name, standard and "[unit]" ("[-]" without a
// unit); key receives the record key (field 3). Missing fields are empty.
std::string FormatPruefkriteriumTitle(std::string_view line, std::string& key);

// The record as one entry of a Python dictionary literal, ended by "\n":
// 'PC_<code>': [u'<plus>',u'<standard 1>',u'<standard 2>',u'PC_<code>',
// u'<long name>',u'<usage>',u'<values>',u'<result>',u'<yes/no>',u'<unit>'],
std::string FormatPruefkriteriumPythonZeile(const PRUEFKRITERIUM& record);

// The standard split before "Anhang", else "Abs.", else "Teil" (the blank
// before the word is dropped); the whole standard and "" when none is found
// after its first character.
void SplitPruefkriteriumNorm(const std::string& standard, std::string& first, std::string& second);

// Record keys of a laboratory number: "PC_" + code, and its calculation
// record "PC_" + code + "_BERECHNUNG".
std::string GetPruefkriteriumResultKey(const PRUEFKRITERIUM& record);
std::string GetPruefkriteriumBerechnungKey(const PRUEFKRITERIUM& record);
// A record key without its "PC_" (its first three characters):
// "PC_LA_SPLITT" gives "LA_SPLITT", the requirement's key in a material.
std::string StripKeyPrefix(std::string_view text);

// True for a partial criterion (flag bit 0).
bool IsTeilkriterium(const PRUEFKRITERIUM& record);

// The parts of the values and result texts, trimmed: the number of single
// values (leading integer), the decimals code of each single value, and the
// decimals code of the result.
int GetEinzelwertAnzahl(const PRUEFKRITERIUM& record);
std::string GetEinzelwertDezimalCode(const PRUEFKRITERIUM& record);
std::string GetErgebnisDezimalCode(const PRUEFKRITERIUM& record);
