#pragma once
// The client register "#daten/#auftraggeberadressen", kept by `addressbook`
// and only read here, through its reader (addressbook/adress_register.h). An
// address text is the part of a record line between the brackets
// ("number|name|street|postal code|town|time stamp"); plants and reports keep
// the chosen one as it is.
#include <string>
#include <string_view>
#include <vector>

#include "addressbook/adress_register.h"

// The address texts of a register's record lines; lines without a bracketed
// text are skipped. No "START" line: none.
std::vector<std::string> ParseAuftraggeberadressen(std::string_view text);

enum class AdressenStatus { Gelesen, NichtLesbar, Leer };

// Reads the register; Leer when it holds no address (also without "START").
// `ganz` (where given) tells whether it ends as its writer ends it, with its
// "START" and "STOPP" lines: a register without them was cut short or is
// another text, and may lack addresses.
AdressenStatus LoadAuftraggeberadressen(const std::string& path, std::vector<std::string>& adressen,
                                        bool* ganz = nullptr);

// What the user is told when the register gives no address to choose.
std::string AuftraggeberadressenFehlerText(AdressenStatus status, const std::string& path);

// Columns of the client list: 0 "Nr.", 1 "Name", 2 "Strasse", 3 "PLZ",
// 4 "Ort", 5 "Zeitstempel". The shown text: field c of the address, the
// name with every "{{CR}}" as ", ".
inline constexpr int kAuftraggeberSpalten = 6;
std::string AuftraggeberSpaltenText(std::string_view adresse, int column);

// The sort order of the client list, kept for the whole run of the program:
// clicking the last clicked column again flips the direction, another column
// starts ascending.
struct AuftraggeberSortierung {
  int letzteSpalte = -1;
  bool absteigend = false;
  void Klick(int column);
};

// Sorts the address texts by field c (unchanged from the text, also for the
// name), letters compared without regard to case, stable; columns beyond 5
// compare as equal.
void SortAuftraggeber(std::vector<std::string>& adressen, int column, bool absteigend);

// The address for display (the new-report dialog): name and street each
// followed by CR LF, then postal code, blank, town and CR LF; every "{{CR}}"
// becomes CR LF.
std::string FormatAuftraggeberAdresse(std::string_view adresse);

// The client number of an address text (field 0), as the register holds it.
std::string AuftraggeberNummer(std::string_view adresse);

// Whether the address text is the client's of the number: both without white
// space at their ends, compared as they are, as `addressbook` tells its
// numbers apart (a register line "[1003 |...]" is client 1003, and a report
// number made from it begins "1003 /").
bool IsAuftraggeber(std::string_view adresse, std::string_view nummer);

// The address text of the client number (IsAuftraggeber); empty when the
// list has none.
std::string FindAuftraggeberadresse(const std::vector<std::string>& adressen, std::string_view nummer);
