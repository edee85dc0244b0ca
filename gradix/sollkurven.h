#pragma once
// "#sollkurven" of the system-data folder: the target grading curves a
// material can draw into its cumulative grading chart. A record runs from a
// line beginning "START" to one beginning "STOPP"; its other lines, trailing
// white space removed, are joined without separator. Lines beginning "#" are
// comments wherever they stand. A record is a row of bracketed fields:
// [d/D][name][first point list][second point list][kind], a point being a
// sieve size and a passing separated by a blank, points joined by "|"; kind
// "MDV" or "SDV" marks values declared by the producer, anything else a
// general curve.
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kSollkurvenDatei = "#sollkurven";

// Every record in file order. A second "START" starts the record afresh; a
// "STOPP" without an open record and an unclosed record at the end are
// ignored.
std::vector<std::string> ParseSollkurven(std::string_view text);
bool LoadSollkurven(const std::string& path, std::vector<std::string>& records);

// Field 0, the size code the record is written for ("0/32").
std::string SollkurveKorngroesse(std::string_view record);
// Field 1, the name shown in the choice.
std::string SollkurveName(std::string_view record);
// True for the group of declared-value curves ("MDV" or "SDV" in field 4).
bool IsMdvSollkurve(std::string_view record);

// The records offered to a material whose "d/D" text is `korngroessen`: those
// whose size code equals it exactly, whatever its length ("0/8" and "16/32"
// included). Records shorter than nine characters, or not beginning with
// "[", are not records.
std::vector<std::string> FilterSollkurven(const std::vector<std::string>& records, std::string_view korngroessen);
