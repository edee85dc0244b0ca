#pragma once
// Result dialogs that judge several values, each by a requirement list of
// its own (the frost-resistance and the two-class dialogs): list n fills the placeholders
// numbered n ("{{SOLL<n>}}", "{{IST<n>}}", "{{ERFUELLT<n>}}") of the one
// record, and the dialog's outcome joins the lists' outcomes. Each list
// holds the requirement of a criterion of its own (a partial result of the
// dialog's criterion) and judges field n of the record's group 2.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "veri/specs/soll_liste_eine_anford.h"
#include "veri/specs/vorschrift.h"

// One judged value of such a dialog.
struct Teilergebnis {
  int hauptId;              // the dialog's criterion
  int teilId;               // the criterion whose requirement judges the value
  int nummer;               // its list: field of group 2, number of the placeholders
  const char* bezeichnung;  // what the value is (Windows-1252)
  const char* einheit;
  // Where a record keeps the value and an evaluated item the judgement, when
  // not as above (field `nummer` of group 2; fields 3 * nummer to 3 * nummer
  // + 2 of group 4): the two-class dialog's second list judges group 6 and
  // fills group 7.
  int wertGruppe = 2;
  int wertFeld = -1;
  int bewertungsGruppe = 4;
  int bewertungsFeld = -1;
};

// The value in a result record of the dialog (trimmed).
std::string TeilWert(const Teilergebnis& teil, std::string_view ergebnis);
// Requirement, reached value and verdict in an item of the evaluated text.
std::array<std::string, 3> TeilBewertung(const Teilergebnis& teil, std::string_view bewertet);

// The judged values of the criterion's dialog in list order; empty for a
// criterion whose dialog judges one value.
std::vector<Teilergebnis> Teilergebnisse(int hauptId);
// The value that judges the criterion as a part of another dialog's result;
// null when none does.
const Teilergebnis* FindTeilergebnis(int teilId);

struct NummerierteSollListe {
  const CSollListCtrl_eineAnford* liste;
  std::string nummer;
};

// The evaluated text: one item per specification that any of the lists has
// a row for, in the order of `vorschriften`; in it each list fills its
// numbered placeholders from its row for that specification, or with empty
// texts when it has none, and "{{ERGAENZENDE_BEZ}}" is filled.
std::string FillNumberedPlatzhalter(std::string_view record, const std::vector<NummerierteSollListe>& listen,
                                    const VorschriftListe* vorschriften);

// CombineErfuelltStatus of the lists' outcome codes.
std::string GetErfuelltStatus(const std::vector<NummerierteSollListe>& listen);
