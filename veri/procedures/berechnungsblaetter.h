#pragma once
// The calculation sheets that the standard result dialog opens with
// "Berechnen" (1013), chosen by the criterion id. A sheet computes single
// values from raw readings; after its OK the dialog takes the sheet's
// calculation record back and, when the condition holds, copies the sheet's
// result cells into its single values and recalculates. Cancel changes
// nothing.
//
// This table names every sheet; a sheet is run by the view only when it has
// been built (veri/procedures/ui), otherwise the user is told that its form
// is not available yet.
#include <string>
#include <vector>

// When the sheet's results are copied into the single values.
enum class UebernahmeBedingung {
  Immer,              // always
  ErgebnisNichtLeer,  // the first result cell is not empty
  MittelNichtLeer,    // the sheet's mean (1043) is not empty
  KornformNichtLeer,  // "Kornform:" (1165) is not empty
  BlattMeldetWerte,   // the sheet reports results
};

struct Berechnungsblatt {
  std::vector<int> ids;
  const char* klasse;  // the sheet's class
  int vorlage;         // its template
  // Control ids of the sheet whose texts become single values 1, 2, ...
  std::vector<int> ergebnisFelder;
  UebernahmeBedingung bedingung;
  // Mode handed to the sheet (0: none).
  int modus = 0;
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
