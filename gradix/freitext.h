#pragma once
// Free text typed into an editor of a property cell, as the cell keeps it.
// Cell values are one line of the material file; `veri` reads them as "|"
// records with "[...]" groups and joins them with others by the byte 0xBF
// (the texts of the chart, the target curves, the results per
// specification). A typed text must not break them: "[" and "]" become "("
// and ")", "|" becomes ";" (CleanRecordText) and 0xBF a blank.
#include <string>
#include <string_view>

// Line breaks stay (the caller stores them as "{{CR}}").
std::string CleanFreitext(std::string_view text);
// On one line: every line break becomes a blank as well.
std::string CleanFreitextZeile(std::string_view text);
