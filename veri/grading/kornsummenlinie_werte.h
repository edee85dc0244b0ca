#pragma once
// What the grain-size test keeps in the lab number: the keys, the order in
// which they are written after the dialog's OK, and the text form of every
// value. The functions here make the texts; the lab-number dialog stores
// them through the lab-number record.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct LDG_DREIECK;

namespace kornsummenlinie {

inline constexpr const char* kKey = "KORNSUMMENLINIE";  // also the status entry's key
inline constexpr const char* kKeyKennwerte = "KORNSUMMENLINIE_KENNWERTE";
inline constexpr const char* kKeyKennwertAuswahl = "KORNSUMMENLINIE_KENNWERTAUSWAHL";
inline constexpr const char* kKeyHatDaten = "KORNSUMMENLINIE_HATDATEN";
inline constexpr const char* kKeyStsTabelle = "STS_TABELLE";
inline constexpr const char* kKeyDreieckeSuffix = "#KORNSUMMENLINIE_DREIECKE";
inline constexpr const char* kKeyKleiner0063 = "KORNSUMMENLINIE_KLEINER0063";

// Pairs of the grain-size record ("KORNSUMMENLINIE"); other pairs pass through.
inline constexpr const char* kAuswaagen = "AUSWAAGEN";
inline constexpr const char* kProz = "PROZ";
inline constexpr const char* kSumProz = "SUMPROZ";
inline constexpr const char* kGuiVorschrift = "GUI_VORSCHRIFT";
inline constexpr const char* kNoUeberkorn = "NOUEBERKORN";

inline constexpr int kZeilen = 25;

// The rows' texts each followed by ";", all trailing ";" removed (inner
// empty positions stay).
std::string ZeilenListe(const std::vector<std::string>& rows);

// Sets the dialog's pairs in the parsed grain-size record: the three row
// lists, the index of the chosen specification ("-1" for none) and the
// no-oversize flag ("1" or empty). The record is joined by the caller.
void SetRecordPaare(std::map<std::string, std::string>& record, const std::vector<std::string>& masses,
                    const std::vector<std::string>& retained, const std::vector<std::string>& passing,
                    int chosenSpecification, bool noOversize);

// "[1]" when the sieve analysis produced a percentage for row 0, else "[0]".
std::string HatDatenText(bool hatErgebnis);

// The passing at 0.063 mm with 1 decimal; "-1.0" when it cannot be determined.
std::string Kleiner0063Text(double p0063);

// The key of a specification's marks text.
std::string DreieckeKey(std::string_view specificationId);

// "[h|x|y]" for every filled mark (lower limits "h", upper "r"), x and y the
// unmapped size and passing with 3 decimals, in order, without separator.
std::string DreieckeText(const std::vector<LDG_DREIECK>& marks);

// The results text split into its groups "[ID#key=value]": each stored under
// the text before its first "=", up to the first empty group.
std::vector<std::pair<std::string, std::string>> ErgebnisGruppen(std::string_view results);

// The status code from one verdict digit per specification: "2" (or "4" when
// no oversize is present) when a requirement is not met, else "1", "0", "9".
std::string StatusCode(std::string_view digits, bool noOversize);

// Print choice: "#" then every chosen key followed by "#".
bool IsGewaehlt(std::string_view auswahl, std::string_view key);
void SetGewaehlt(std::string& auswahl, std::string_view key, bool chosen);

// The default print choice in the data folder.
std::filesystem::path VorgabeDatei(const std::filesystem::path& dataPath);
// The file's first line; empty when it is missing or unreadable.
std::string ReadVorgabe(const std::filesystem::path& dataPath);
// Writes the list without a line end, creating the folder when missing;
// false when it could not be written.
bool WriteVorgabe(const std::filesystem::path& dataPath, std::string_view auswahl);

// Everything the dialog hands back after OK.
struct Ergebnis {
  std::string record;         // the joined grain-size record
  std::string kennwerteText;  // CKornKennwerte::GetAuswahlText of the print choice
  std::string kennwertAuswahl;
  bool hatDaten = false;
  std::string stsTabelle;
  std::map<std::string, std::string> dreiecke;  // specification ID -> marks text
  std::string ergebnisse;                       // requirement results of all specifications
  std::string kleiner0063;                      // Kleiner0063Text
  std::string status;                           // StatusCode
};

// The values in the order they are written (key, text); the status code
// follows them through the lab number's status entry for kKey.
std::vector<std::pair<std::string, std::string>> WerteInSchreibfolge(const Ergebnis& ergebnis);

}  // namespace kornsummenlinie
