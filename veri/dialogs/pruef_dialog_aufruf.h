#pragma once
// What passes between the lab-number dialog and a dialog it opens: the call
// (PruefDialogAufruf), which carries everything the dialog gets, and the
// result (PruefErgebnis), everything the lab number keeps after the dialog's
// OK. A dialog's model takes the call in LoadFrom and fills the result in
// StoreTo; the lab-number dialog builds the call (MakePruefDialogAufruf,
// veri/procedures/pruefkriterium_dispatch.h) and stores the result
// (StorePruefErgebnis). The property dialogs of the lab-number dialog's
// buttons get the same call, with the key of their property.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "veri/specs/vorschrift.h"

class CAchsTexte;
class CComboboxTexte;
class CLaborNr;
class CMaterial;

// What the plant gives every dialog; the lab-number dialog fills it.
struct WerkUmfeld {
  // The plant's remembered entries of the combo boxes; may be null.
  CComboboxTexte* comboboxTexte = nullptr;
  // The data folder (equipment data, value lists, default files).
  std::string dataPath;
  // The nominal sieves of the system data (size -> sieve).
  std::map<std::string, std::string> nennkornsiebe;
  // The application's axis titles of the diagrams (veri/workspace/achs_texte.h);
  // null: the default titles.
  const CAchsTexte* achsTexte = nullptr;
};

// One calculation record of a call: its key in the lab number, its value (in:
// the stored one; out: the dialog's), and whether the dialog's value replaces
// the stored one also when it is empty (which removes it from the file).
struct BerechnungsSatz {
  std::string key;
  std::string wert;
  bool immerSpeichern = false;
};

struct PruefDialogAufruf {
  // The dialog class ("C_PCDlg_standard"), its row's name
  // (veri/dialogs/pruef_dialog_klasse.h).
  const char* klassenName = "";
  int vorlage = 0;
  int pruefkriteriumId = 0;
  // The result key: field 3 of the descriptor line ("PC_" + code), or the
  // key of a property ("KORNSUMMENLINIE").
  std::string key;
  std::string zeile;  // the criterion's descriptor line
  bool nurLesen = false;
  // The stored result record (empty when there is none).
  std::string ergebnis;
  // In the dialog's order: "_BERECHNUNG", "_BERECHNUNG1", ...
  std::vector<BerechnungsSatz> berechnungen;

  // The lab number: its caption "[<LABORNUMMER>] <MATERIALBEZEICHNUNG>" for
  // the titles, its material and specifications (not owned; they outlive
  // the dialog).
  std::string caption;
  const CMaterial* material = nullptr;
  const VorschriftListe* vorschriften = nullptr;
  WerkUmfeld werk;

  // Extras of single dialogs.
  int partnerId = 0;          // la_sz: the partial criterion (id - 1)
  int zweiteKlasseId = 0;     // Std2Klassen: 13
  std::string feinanteile;    // frost dialogs: "?datum?|" + KORNSUMMENLINIE_KLEINER0063
  std::string auswaagen;      // alkali 63: "AUSWAAGEN" of "KORNSUMMENLINIE"
  bool petrographie = false;  // alkali 64
  bool einzelReihe = false;   // schuettelabrieb: true for 82 and 99
  // Shell content (241): its calculation sheet, which sits above the
  // geometric dialogs; the lab-number dialog gives it. Runs the sheet on
  // `berechnung` under the title; after OK the record comes back and, when
  // the sheet computed one, `einzelwert` takes its single value. True after
  // OK. Null: the dialog has no sheet to open.
  std::function<bool(std::string& berechnung, std::string& einzelwert, const std::string& titel)> muschelgehaltBlatt;

  // The calculation record of the key, or null.
  BerechnungsSatz* Berechnung(const std::string& key);
  const BerechnungsSatz* Berechnung(const std::string& key) const;
  // Its value; empty when the call has no such record.
  std::string BerechnungsWert(const std::string& key) const;
};

// What a result dialog hands back after its OK.
struct PruefErgebnis {
  // The new result record, the record per specification with the
  // placeholders filled (items "<" 0xBF "<" id 0xBF text ">" 0xBF ">") and
  // the outcome code "0", "1", "2" or "9".
  std::string ergebnis;
  std::string ausgewertet;
  std::string erfuelltStatus;
  // The call's calculation records with the dialog's values.
  std::vector<BerechnungsSatz> berechnungen;
};

// The part of a call every dialog of the lab-number dialog gets: the key and
// its stored value as the result record, the read-only mode, the caption,
// material and specifications of the record, and what the plant gives. The
// property dialogs add their own calculation records to it.
PruefDialogAufruf MakeLaborDialogAufruf(const CLaborNr& record, const std::string& key, bool nurLesen,
                                        const WerkUmfeld& werk);

// After the dialog's OK: stores the result's calculation records by the
// call's rule, then the result, the evaluations and the status, and saves
// (SaveLaborNrChange: on a failed write the record stays as it was and the
// message goes to `fehler`, or to the user when it is null).
bool StorePruefErgebnis(CLaborNr& record, const PruefDialogAufruf& aufruf, const PruefErgebnis& ergebnis,
                        std::string* fehler = nullptr);
