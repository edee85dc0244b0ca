#pragma once
// The plant's master data as the page "  Allg. Daten  " shows it and as its
// dialogs edit it: names, responsibilities and flags ("Angaben ändern"), the
// plant address, the nine deposit texts, the production process and the
// recycling-plant data. The dialogs work on copies and hand their values back
// only on OK; the page then stores them in the plant record and saves it.
//
// Storage forms in the plant file:
//   multi-line texts    "{{CR}}" for each line break (the dialogs show "\n")
//   "WERKSADRESSE"      name|name addition|street|postcode|town|
//   "RC_ANLAGE"         seventeen fields separated by "|"
// A "|" typed into a field of a composite value is stored as ";", so it can
// never move the fields behind it.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CVeriDatei;

// Saves the plant file; a failure is told to the user (the record keeps the
// change and the next successful save writes it). False then.
bool SaveVeriDatei(const CVeriDatei& plant);

// An edit control's text for storing: trailing white space cut, every line
// break (CR LF, LF or CR) as "{{CR}}". A stored text goes back into an edit
// control through DecodeCrMarker (common/cr_marker.h).
std::string LinesToCrMarker(std::string_view text);

// A field of a composite value as it is stored: every "|" as ";".
std::string CleanFieldText(std::string_view text);

// --- The page -------------------------------------------------------------

// "Nr.: <number>, <name>, <postcode> <town>" of a client address text, the
// name's line breaks as ", ". No client: an empty line.
std::string FormatAuftraggeberZeile(std::string_view adresse);

// "<name>, <addition>, <street>, <postcode> <town>" of "WERKSADRESSE", the
// gaps of empty fields closed. No address: an empty line.
std::string FormatWerksadresseZeile(std::string_view adresse);

// The sixteen read-only fields of the page: control id and shown text
// (multi-line texts with "\n"), each as far as a field shows it (ShownText).
std::vector<std::pair<std::string, std::string>> WerkSeitenFelder(const CVeriDatei& plant);

// --- "Angaben ändern" -----------------------------------------------------

// The eleven single-line texts of the dialog, by plant key.
inline constexpr std::array<const char*, 11> kAenderTextKeys{"NAME",
                                                             "PETROGR_TYP",
                                                             "HANDELSNAME",
                                                             "WBK_BEAUFTRAGTER",
                                                             "WBK_INTERN",
                                                             "WBK_INTERN_ADRESSE",
                                                             "WBK_EXTERN",
                                                             "WBK_EXTERN_ADRESSE",
                                                             "ZERTIFIZIERUNGSSTELLE",
                                                             "ZERTIFIZIERUNGSSTELLEN_CODE",
                                                             "BRECHRUNDRCETC"};

class CAenderModel {
 public:
  std::array<std::string, kAenderTextKeys.size()> texts;  // in the order of kAenderTextKeys
  bool rcWerk = false;                                    // "BOOL_RCWERK" is "1"
  bool ohneTpGestein = true;                              // "BOOL_NOTPGESTEIN" is not "0" (also when missing)
  std::string umwelt;                                     // "UMWELTVERTRAEGLICHKEIT_NACH", stored form

  std::string& Text(std::string_view key);
  const std::string& Text(std::string_view key) const;

  void LoadFrom(const CVeriDatei& plant);
  // The texts, both flags (always written) and the environmental
  // compatibility, which only a recycling plant keeps.
  void StoreTo(CVeriDatei& plant) const;
};

// --- "Werksadresse" -------------------------------------------------------

using WerksadresseFelder = std::array<std::string, 5>;
WerksadresseFelder SplitWerksadresse(std::string_view adresse);
// Each field cleaned and followed by "|".
std::string JoinWerksadresse(const WerksadresseFelder& felder);

// --- The nine deposit texts ("TEXT1" ... "TEXT9") ---------------------------

inline constexpr int kTexteAnzahl = 9;
using WerkTexte = std::array<std::string, kTexteAnzahl>;  // stored form
std::string WerkTextKey(int index);                       // "TEXT1" for 0
WerkTexte LoadWerkTexte(const CVeriDatei& plant);
void StoreWerkTexte(const WerkTexte& texte, CVeriDatei& plant);

// --- Recycling-plant data ("RC_ANLAGE") ------------------------------------

inline constexpr const char* kRcAnlageKey = "RC_ANLAGE";
inline constexpr const char* kProdGangKey = "RC_PRODGANG";
inline constexpr int kRcAnlageFelder = 17;
// Fields 6 to 10 are the five heaps, offered from this section of the
// extensible list file.
inline constexpr const char* kHaldenSection = "WERKDATEN_HALDE";
using RcAnlageFelder = std::array<std::string, kRcAnlageFelder>;
// The multi-line fields 5, 11 and 16.
bool IsRcAnlageTextFeld(int field);
// The fields for the dialog: multi-line fields with "\n".
RcAnlageFelder SplitRcAnlage(std::string_view value);
// The stored value: fields 0 to 15 each followed by "|", then field 16;
// multi-line fields in stored form.
std::string JoinRcAnlage(const RcAnlageFelder& felder);
