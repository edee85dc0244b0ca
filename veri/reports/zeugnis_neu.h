#pragma once
// The plain parts of the two small dialogs that fill what a report holds
// beside its specifications: the new-report dialog (CZeugnNeuDlg), which
// composes the report number, and the cover sheet (CDeckblattZeugnisDlg):
// date, participants and place of sampling.
#include <string>
#include <string_view>
#include <vector>

#include "veri/workspace/zeugn_item.h"

// Characters a typed report number may hold (backspace included).
inline constexpr std::string_view kZeugnisNummerZeichen =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_./\b";

// "<client>/<number>-#/<last two characters of the year>"; empty when the
// number (white space cut at both ends) is empty.
std::string ComposeZeugnisNummer(std::string_view auftraggeberNummer, std::string_view nummer, std::string_view jahr);

// The new-report dialog's data.
class CZeugnNeu {
 public:
  // The client is the plant's (its AUFTRAGGEBERADRESSE); the year list holds
  // the year before, the year and the year after, the year selected.
  CZeugnNeu(const std::string& auftraggeberAdresse, int jahr);

  // A client chosen in the client selection.
  void SetAuftraggeber(const std::string& adresse);
  // Recomposes the report number from the typed number and the chosen year.
  void UpdateNummer();
  // OK closes the dialog only with a report number.
  bool CanSchliessen() const { return !zeugnisNummer.empty(); }

  std::string auftraggeberAdresse;  // as the client selection returns it
  std::string auftraggeberNummer;   // field 0 of the address
  std::string auftraggeberAnzeige;  // FormatAuftraggeberAdresse (CR LF)
  std::string nummer;               // as typed
  std::vector<std::string> jahre;
  int jahrIndex = 1;
  std::string zeugnisNummer;
};

// The cover sheet's data: DB_TEILNEHMER, DB_PROBENAHMEORT and the date
// "%Y%m%d" of DB_DATUM (today when DB_DATUM is no date of 8 characters).
struct DeckblattDaten {
  std::string teilnehmer;
  std::string ort;
  std::string datum;
};

DeckblattDaten LoadDeckblatt(const ZEUGN_ITEM& zeugnis, const std::string& heute);

// Takes what the user confirmed: when participants, place or date differ from
// the report's, they are stored with ZEITPUNKT_GEAENDERT = today. True when
// the report changed (the caller saves it). Cancelling calls nothing, so it
// never changes the report.
bool StoreDeckblatt(ZEUGN_ITEM& zeugnis, const DeckblattDaten& daten, const std::string& heute);

// "20240131" is a date of 8 characters that exists.
bool IsDatum8(std::string_view text);
