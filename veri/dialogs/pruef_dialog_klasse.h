#pragma once
// One row per result-dialog class of the criterion lists: everything the
// programs need to know of a class outside its own files. The lab-number
// dialog builds the call from it (MakePruefDialogAufruf), the report prints
// and judges the class's result by it, the window test opens each class's
// dialog from it. The rows sit with the dialogs
// (veri/procedures/pruef_dialog_klassen.h); the view of each class is named
// in veri/ui/pruef_dialoge.cpp.
#include <string>
#include <string_view>
#include <vector>

#include "veri/dialogs/pruef_dialog_aufruf.h"

class CLaborNr;

// A calculation record the call carries. A key starting with "_" follows the
// result key ("PC_LA" + "_BERECHNUNG1"); any other key is the lab number's
// own ("PC_PROCTOR_DATA").
struct BerechnungsKey {
  std::string key;
  // The dialog's value replaces the stored one also when it is empty.
  bool immerSpeichern = false;
  // Only for these criteria; empty: for every criterion of the class.
  std::vector<int> nurFuer = {};

  bool IsFor(int pruefkriteriumId) const;
  // The key in the lab number for a call whose result key is `ergebnisKey`.
  std::string KeyFor(const std::string& ergebnisKey) const;
};

// A stored result as the report prints it (`text`) and the value the
// requirement list judges for it (`urteil`; the dialog's own mark where the
// dialog judges that it has all its inputs, then not printed).
struct DruckWert {
  std::string text;
  std::string urteil;
};

// A criterion entered and judged in the dialog of its partner (the id below
// the partner's): the readers of its value in the partner's result record
// and of its verdict in the partner's evaluated text.
struct PartnerKriterium {
  std::string (*wert)(std::string_view ergebnis);
  std::string (*bewertung)(std::string_view ausgewertet);
};

struct PruefDialogKlassenZeile {
  // The class name: the key of its view (veri/ui/pruef_dialoge.cpp) and the
  // window's name in the tests.
  const char* name;
  int vorlage;  // the dialog template
  // The criteria it enters; the first opens its fullest form. Empty: every
  // criterion no other row names.
  std::vector<int> ids;
  // The calculation records of its call, in the dialog's order.
  std::vector<BerechnungsKey> berechnungen = {};
  // Adds the extras of its call from the lab number; null: none.
  void (*extras)(PruefDialogAufruf& aufruf, const CLaborNr& record) = nullptr;
  // The printed text and judged value of a stored result; null: group 2 of
  // the result record, printed and judged as it stands.
  DruckWert (*druckWert)(int pruefkriteriumId, const std::string& ergebnis) = nullptr;
  // Its requirement list only asks whether a value was determined.
  bool urteilErmittelt = false;
  // The unit the report prints; empty: the criterion's.
  std::string druckEinheit = {};
  // The partner entered with it; null: none.
  const PartnerKriterium* partner = nullptr;

  // The partner's criterion id for one of the class's criteria, 0 without.
  int PartnerId(int pruefkriteriumId) const { return partner ? pruefkriteriumId - 1 : 0; }
  // DruckWert of a stored result record (druckWert, else group 2).
  DruckWert DruckWertAus(int pruefkriteriumId, const std::string& ergebnis) const;
};
