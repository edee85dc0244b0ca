#pragma once
// The settings of one specification of a report ("Einstellungen
// Prüfbericht/Befund", CEinstellungenZeugnisDlg): whether the report covers
// it, what its cover sheet and pages need, its laboratory numbers in their
// order, its distribution table and its general data. Kept in the report
// under "V_<id>_" keys and written all together when the user confirms.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "veri/workspace/zeugn_item.h"

class CLaborNr;
class CVeriDatei;

struct ZeugnisEinstellungen {
  std::string kopf;                  // 1036: the row's number and specification
  int wahl = 0;                      // _ZEUGNISODERBEFUND: 0 undecided, 1 report, 2 finding
  std::string artGueteueberwachung;  // _DB_ART_GUETEUEBERWACHUNG (1046)
  bool erstpruefungBool = false;     // _DB_BOOL_ERSTPRUEFUNG (1048)
  std::string erstpruefung;          // _DB_ERSTPRUEFUNG (1047)
  std::string teilnehmer;            // _DB_TEILNEHMER (1042)
  bool pruefgegenstaende = false;    // _DB_BOOL_PRUEFGEGENSTAENDE (1253)
  std::string verteiler;             // _DB_VERTEILER ("Verteiler")
  std::string lagaDatum;             // _DB_LAGA_DATUM (1062)
  std::string lagaPruefberichtNr;    // _DB_LAGA_PRUEFBERICHTNR (1063)
  std::string chunDatum;             // _DB_CHUN_DATUM (1065)
  std::string chunPruefberichtNr;    // _DB_CHUN_PRUEFBERICHTNR (1066)
  std::string gesteinsart;           // _DB_WERKSUNABH_GESTEINSART (1010)
  std::string zeitraumUeberw;        // _DB_ZEITRAUMUEBERW (1049)
  std::string zeitraumZul;           // _DB_ZEITRAUMZUL (1050)
  std::string bemerkung;             // _DB_BEMERKUNG (1115), "{{CR}}" for line breaks
  int leerseiten = 0;                // _ANZ_LEERSEITEN (1106), 0 to 10
  std::string anlagen;               // _ANZ_ANLAGEN (1064)
  std::string allgAngaben;           // _ALLG_ANGABEN ("Beurteilung/Unterschriften")
  std::string labNummern;            // _LABNUMMERN: "[23-001][23-004]"
  bool siebturmerkennung = false;    // _GEOSEITE_BOOL_SIEBTURMERKENNUNG (1144)
  bool ohneTpGestein = false;        // _DB_BOOL_NODRTPGESTEIN (1145)
  bool hwLaender = false;            // _DB_BOOL_HWLAENDER (1146)
  std::string hwLaenderText;         // _DB_HWLAENDER (1605)
  bool hwZusatz = false;             // _DB_BOOL_HWZUSATZ (1147)
  std::string hwZusatzText;          // _DB_HWZUSATZ (1606)
};

// The key "V_<id>_" + suffix.
std::string EinstellungSchluessel(const std::string& vorschriftId, std::string_view suffix);

// The settings as stored. A specification whose settings were never
// confirmed starts with the plant's distribution table; "ohne TP Gestein"
// without a stored value follows the plant's BOOL_NOTPGESTEIN (ticked when
// that is empty too). `kopf` is the caller's.
ZeugnisEinstellungen LoadZeugnisEinstellungen(const ZEUGN_ITEM& zeugnis, const std::string& vorschriftId,
                                              const CVeriDatei& werk);

// Writes every key of the settings into the report. The first confirmation
// of a specification also stores its report number as shown (`nummer`) under
// V_<id>_ZEUGNISNUMMER. The caller saves the report.
void StoreZeugnisEinstellungen(ZEUGN_ITEM& zeugnis, const std::string& vorschriftId, const std::string& nummer,
                               const ZeugnisEinstellungen& einstellungen);

// The header: the report number, eight blanks and the specification.
std::string EinstellungenKopf(const std::string& nummer, const std::string& vorschrift);

// "Art der Güteüberwachung:": an empty item, "Freiwillige Güteüberwachung",
// "Fremdüberwachung nach TL G SoB-StB" (sorted).
const std::vector<std::string>& GueteueberwachungArten();
// The item a stored value selects: the empty item for an empty value, else
// the first item from the second on (then from the top) that begins with it,
// letters without regard to case; -1 when none does.
int FindGueteueberwachung(const std::string& wert);

// Store keys and default lists of the five remembered-entry boxes.
struct EinstellungenBox {
  const char* id;         // control id
  const char* keyPrefix;  // the store key is the prefix and the specification ID
  const char* defaultList;
};
const std::array<EinstellungenBox, 5>& EinstellungenBoxen();

// --- Laboratory numbers ------------------------------------------------------

// Sampling year and material of every laboratory number of the plant.
struct LabNrAngaben {
  std::string jahr;
  std::string material;
};
using LabNrVerzeichnis = std::unordered_map<std::string, LabNrAngaben>;
LabNrVerzeichnis MakeLabNrVerzeichnis(const std::vector<std::unique_ptr<CLaborNr>>& laborNummern);

// The items of a bracket list, up to the first empty one.
std::vector<std::string> LabNummernItems(std::string_view liste);

// The rows of the list: column 0 the sampling year, "/" and the number (the
// number alone when the plant does not have it), column 1 its material.
std::vector<std::array<std::string, 2>> LabNummernZeilen(std::string_view liste, const LabNrVerzeichnis& verzeichnis);

// Swaps the item at the index with its neighbour index + step (-1 "rauf", +1
// "runter") and moves the index along; nothing when that neighbour does not
// exist. True when the list changed.
bool MoveListEntry(std::string& liste, int& index, int step);
