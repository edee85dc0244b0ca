#pragma once
// The result record of a test criterion and the criterion's descriptor line.
//
// Result record: groups "[...]" one after another, fields inside a group
// separated by "|". The groups every dialog on CPCDlg1 writes:
//   0  "1" with a result value, else "0"
//   1  print designation + "{{ERGAENZENDE_BEZ}}" | test month | test grading |
//      the dialog's values
//   2  the result text (the standard dialog: the actual value)
//   3  the remark lines joined with "|"
//   4  "{{SOLL}}|{{IST}}|{{ERFUELLT}}"
//   5… the dialog's own groups
// Text typed by the user never holds "[", "]" or "|" in the record: they are
// stored as "(", ")" and ";" (CleanRecordText).
//
// Descriptor line (FormatPruefkriteriumZeile): ten "|" fields: plus mark,
// standard, id, record key "PC_<code>", name, usage, single values
// ("<count>,<decimals code>"), result ("<count>,<decimals code>"), yes/no,
// unit.
#include <string>
#include <string_view>

// Group n of a result record; empty when it is missing.
std::string GetErgebnisGruppe(std::string_view ergebnis, int gruppe);
// Field i ("|") of group n; empty when either is missing.
std::string GetErgebnisFeld(std::string_view ergebnis, int gruppe, int feld);

// User text made safe for a result record: "[" -> "(", "]" -> ")", "|" -> ";".

// Joins outcome codes given as one text: "2" when one is "2", else "1" when
// one is "1", else "0" when one is "0", else "9" (also for an empty text).
std::string CombineErfuelltStatus(std::string_view codes);

// --- Descriptor line ---------------------------------------------------------

// The criterion id (field 2; 0 when it has no number).
int GetZeilePruefkriteriumId(std::string_view zeile);
// The record key "PC_<code>" (field 3).
std::string GetZeileKey(std::string_view zeile);
// The count of a values field ("3, 1 " gives 3; empty gives 0).
int GetWerteAnzahl(std::string_view werteFeld);
// The decimals code of a values field: the text between its first and second
// "," ("3, 1 " gives " 1 "); empty without a ",".
std::string GetWerteDezimalCode(std::string_view werteFeld);
