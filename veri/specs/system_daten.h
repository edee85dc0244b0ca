#pragma once
// Small files of the reference data that the programs read beside the
// catalogue of specifications: the nominal sieve list and the specification
// abbreviations of the data folder.
#include <map>
#include <string>
#include <string_view>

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
// Empty when the file cannot be read; `unlesbar` (where given) tells one that
// is there but cannot be read (a link, far too large, ...).
std::string LoadVorschriftKuerzel(const std::string& path, bool* unlesbar = nullptr);
// The abbreviation of a specification id in a list of "[id=abbreviation]"
// items (the last match wins); the id without leading zeros when none matches.
std::string LookupVorschriftKuerzel(std::string_view list, std::string_view vorschriftId);
