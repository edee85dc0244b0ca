#pragma once
// The plant-typical grading of a material ("WERKTYP_KORNZUSAMMENSETZUNG"):
// entries joined by "|", each a sieve size of the sieving tower, one blank
// and the typical passing in %, e.g. "0.063 5|2 40". Entries follow the
// tower's order and exist only for sieves with a passing.
#include <string>
#include <string_view>
#include <vector>

struct WerktypSiebzeile {
  std::string sieb;
  std::string durchgang;  // empty: no typical passing at this sieve
};

// One row per sieve of the tower (up to its first empty field) with the
// stored passing of that exact sieve text ("2" and "2.0" differ; a later
// entry for the same sieve wins; only the part of a passing before a blank
// is read). Entries of sieves the tower does not hold are dropped.
std::vector<WerktypSiebzeile> WerktypZeilen(std::string_view siebturm, std::string_view wert);

// The stored value of the rows: every row with a passing as "sieve passing",
// joined by "|".
std::string FormatWerktypWert(const std::vector<WerktypSiebzeile>& zeilen);

// A typed passing as it is stored: blanks around it removed, "," as ".",
// and "|" (which would split the entry) as a blank.
std::string NormalisiereDurchgang(std::string_view text);

// The value for display: "0.063 5|2 40" is shown "0.063/5%,  2/40%".
std::string FormatWerktypKornzusammensetzung(std::string_view wert);

// The dialog "werktypische Kornzusammensetzung" as data: one row per sieve
// of the sieving tower; a passing typed for the selected sieve is taken into
// its row with "<- übernehmen", and OK stores the rows.
class CWerktKornzusammensetzModel {
 public:
  void LoadFrom(std::string_view siebturm, std::string_view wert) { zeilen = WerktypZeilen(siebturm, wert); }
  // "<- übernehmen": the typed passing as it is stored; nothing without a row.
  void Uebernehmen(int row, std::string_view durchgang);
  // The value of "WERKTYP_KORNZUSAMMENSETZUNG".
  std::string Wert() const { return FormatWerktypWert(zeilen); }

  std::vector<WerktypSiebzeile> zeilen;
};
