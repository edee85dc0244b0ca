#pragma once
// The calculation sheets that the standard result dialog opens with
// "Berechnen" (1013), chosen by the criterion id. A sheet computes single
// values from raw readings; after its OK the dialog takes the sheet's
// calculation record back and, when the condition holds, copies the sheet's
// result cells into its single values and recalculates. Cancel changes
// nothing.
//
// This table names every sheet; a sheet is run only when its model has been
// built (MakeBerechnungsblattModel, berechnungsblatt_aufruf.h), otherwise the
// user is told that its form is not available yet.
#include <string>
#include <vector>

#include "veri/dialogs/pcberdlg_model.h"

struct Berechnungsblatt {
  std::vector<int> ids;
  BlattArt art;
  const char* klasse;  // the sheet's class
  int vorlage;         // its template
  // Control ids of the sheet whose texts become single values 1, 2, ...
  std::vector<int> ergebnisFelder;
  // The values are taken only when the sheet's control of this id is not
  // empty; 0: always.
  int bedingungsFeld = 0;
  // Rows of the weighing sheet (0: none).
  int modus = 0;
  // Put in front of the result dialog's title to make the sheet's title.
  const char* titelVorsatz = "";
  // The sheet's control whose text goes into "Kornform" (1067) when it is
  // not empty; 0: none.
  int kornformFeld = 0;
  // Key of the calculation record: the record key followed by this.
  const char* berechnungSuffix = "_BERECHNUNG";
  // Opened without a parent: keeps its own title.
  bool eigenerTitel = false;
};

// The sheet of the criterion; null for a criterion without one.
const Berechnungsblatt* FindBerechnungsblatt(int pruefkriteriumId);

// The particle-shape sheet of "Berechnen" beside "Kornform" (ids 20, 28).
const Berechnungsblatt& KornformBerechnungsblatt();

// All sheets in table order.
const std::vector<Berechnungsblatt>& GetBerechnungsblaetter();

// The sentence that a test form is not part of this version yet; `was`
// names it (Windows-1252), e.g. "Das Berechnungsblatt".
std::string NochNichtVerfuegbarText(const std::string& was, const std::string& pruefkriteriumName);
