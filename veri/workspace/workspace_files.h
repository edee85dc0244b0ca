#pragma once
// Small files the laboratory program reads beside its records: the nominal
// sieve list of the reference data, the specification abbreviations of the
// data folder and the plant's laboratory-number index.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/index_file.h"

// "#nennkornsiebe": between a line beginning "NENNKORN_SIEB_START" and one
// beginning "NENNKORN_SIEB_STOPP", each "key=value" line is one nominal sieve
// (key as materials write sizes, value the sieve's size). ";" lines are
// comments; everything else is ignored.
void ParseNennkornsiebe(std::string_view text, std::map<std::string, std::string>& siebe);
// False when the file cannot be read.
bool LoadNennkornsiebe(const std::string& path, std::map<std::string, std::string>& siebe);

// "#vorschriftenkuerzel": "id=abbreviation" lines, turned into one text of
// "[id=abbreviation]" items in file order (the form LookupVorschriftKuerzel
// reads). Lines with an empty abbreviation are left out.
std::string ParseVorschriftKuerzel(std::string_view text);
// Empty when the file cannot be read.
std::string LoadVorschriftKuerzel(const std::string& path);
// The abbreviation of a specification id in a list of "[id=abbreviation]"
// items (the last match wins); the id without leading zeros when none matches.
std::string LookupVorschriftKuerzel(std::string_view list, std::string_view vorschriftId);

// The plant's laboratory-number index "#daten/#labornummern/#<id>.veriLabnrs":
// the line "v0", then one file name per line.
std::string LaborNrIndexPath(const std::string& dataPath, const std::string& plantId);
// The names of the index (white space cut at both ends, empty lines skipped,
// names that are no plain file names passed over with a note in the log);
// false when there is no whole index (`state` tells whether it is missing
// or damaged: then the folder is scanned).
bool ReadLaborNrIndex(const std::string& path, std::vector<std::string>& names, IndexState* state = nullptr);
// The file name of a record's path: the part after its last "/" (the whole
// path without one).
std::string LaborNrIndexName(const std::string& recordPath);
// False when the index cannot be written.
bool WriteLaborNrIndex(const std::string& path, const std::vector<std::string>& names);
// The same text grown one name at a time (a writer of very many numbers):
// the start, a name added, the text written.
std::string LaborNrIndexAnfang();
void AddLaborNrIndexName(std::string& text, std::string_view name);
bool WriteLaborNrIndexText(const std::string& path, std::string_view text);
