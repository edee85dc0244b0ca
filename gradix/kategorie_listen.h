#pragma once
// The two category lists of the reference data that hold one category per
// line, each between "[" and "]", in a section that starts after the first
// line beginning "START" and ends before a line beginning "STOPP" (or at the
// end of the file); lines before "START" are ignored. Categories may carry the
// caption tags "<t>", "<h>" and "<n>".
#include <string>
#include <string_view>
#include <vector>

// Prefixes of the over- and undersize category ("Kategorie" row of a
// material): lines without a bracketed text, or with an empty one, give no
// prefix. Duplicates stay, in file order.
inline constexpr const char* kUnterUeberPraefixDatei = "#kat_unterueberpraefix";
std::vector<std::string> ParseUnterUeberPraefixe(std::string_view text);
bool LoadUnterUeberPraefixe(const std::string& path, std::vector<std::string>& praefixe);

// Categories of the intermediate-sieve tolerances: every line of the section
// is one entry; a line without brackets gives an empty entry.
inline constexpr const char* kZwischensiebDatei = "#kat_zwischensieb";
std::vector<std::string> ParseZwischensiebKategorien(std::string_view text);
bool LoadZwischensiebKategorien(const std::string& path, std::vector<std::string>& kategorien);
