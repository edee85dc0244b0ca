#pragma once
// Which result-entry dialog a test criterion opens, and what passes between
// the lab-number record and that dialog. The lab-number dialog
// (CLabornrDlg) builds a call from the chosen entry's descriptor line, runs
// the dialog of the call's class and, after OK, stores the dialog's
// calculation records and result through StorePruefErgebnis.
//
// Criterion ids and dialog classes:
//   51 affinitaet, 10 proctor, 11 cbr, 7 8 3rohwasser, 91 ABeachafFueller,
//   82 98 99 schuettelabrieb, 46 50 widerstandfrost, 41 widerstandfrostSts,
//   77 StabiIndexfueller, 60 61 68 69 97 ja_nein, 63 64 alkali,
//   17 19 22 24 27 30 la_sz (partner: the id below), 12 Std2Klassen,
//   every other id: the standard dialog.
#include <string>
#include <vector>

class CLaborNr;

enum class PruefDialogKlasse {
  Standard,            // C_PCDlg_standard, template 145
  Std2Klassen,         // C_PCDlg_Std2Klassen, 5042
  Affinitaet,          // C_PCDlg_affinitaet, 171
  Proctor,             // C_PCDlg_proctor, 174
  Cbr,                 // C_PCDlg_cbr, 184
  DreiRohWasser,       // C_PCDlg_3rohwasser, 181
  ABeachafFueller,     // C_PCDlg_ABeachafFueller, 5004
  Schuettelabrieb,     // C_PCDlg_schuettelabrieb, 182
  Widerstandfrost,     // C_PCDlg_widerstandfrost, 172
  WiderstandfrostSts,  // C_PCDlg_widerstandfrostSts, 207
  StabiIndexfueller,   // C_PCDlg_StabiIndexfueller, 5027
  JaNein,              // C_PCDlg_ja_nein, 176
  Alkali,              // C_PCDlg_alkali, 177
  LaSz,                // C_PCDlg_la_sz, 170
};

// One calculation record of a call: its key in the record, its value handed
// in, and whether the dialog's value replaces the stored one also when it is
// empty (which removes it from the file).
struct BerechnungsSatz {
  std::string key;
  std::string wert;
  bool immerSpeichern = false;
};

struct PruefDialogAufruf {
  PruefDialogKlasse klasse = PruefDialogKlasse::Standard;
  const char* klassenName = "";
  int vorlage = 0;
  int pruefkriteriumId = 0;
  // The result key: field 3 of the descriptor line ("PC_" + code).
  std::string key;
  std::string zeile;
  bool nurLesen = false;
  // The stored result record (empty when there is none).
  std::string ergebnis;
  // In the dialog's order: "_BERECHNUNG", "_BERECHNUNG1", ...
  std::vector<BerechnungsSatz> berechnungen;
  // Extras of single dialogs.
  int partnerId = 0;          // la_sz: the partial criterion (id - 1)
  int zweiteKlasseId = 0;     // Std2Klassen: 13
  std::string feinanteile;    // frost dialogs: "?datum?|" + KORNSUMMENLINIE_KLEINER0063
  std::string auswaagen;      // alkali 63: "AUSWAAGEN" of "KORNSUMMENLINIE"
  bool petrographie = false;  // alkali 64
  bool einzelReihe = false;   // schuettelabrieb: true for 82 and 99

  // The calculation record of the key, or null.
  BerechnungsSatz* Berechnung(const std::string& key);
};

// The call for the entry's descriptor line on the record; values the record
// lacks are empty texts.
PruefDialogAufruf MakePruefDialogAufruf(const CLaborNr& record, const std::string& zeile, bool nurLesen);

// True for 17, 19, 22, 24, 27 and 30 (heat stress and sunburn with a partner).
bool IsLaSzPruefkriterium(int pruefkriteriumId);

// After the dialog's OK: stores the calculation records of the call (with
// the values the dialog left in them, by their rule), then the result, the
// evaluations and the status, and saves. On a failed write the record stays
// as it was and `fehler` holds the German message.
bool StorePruefErgebnis(CLaborNr& record, const PruefDialogAufruf& aufruf, const std::string& ergebnis,
                        const std::string& ergebnisAusgewertet, const std::string& erfuelltStatus, std::string& fehler);
