#pragma once
// Result dialogs that judge several values, each by a requirement list of
// its own (the frost-resistance dialogs): list n fills the placeholders
// numbered n ("{{SOLL<n>}}", "{{IST<n>}}", "{{ERFUELLT<n>}}") of the one
// record, and the dialog's outcome joins the lists' outcomes.
#include <string>
#include <string_view>
#include <vector>

#include "veri/specs/soll_liste_eine_anford.h"
#include "veri/specs/vorschrift.h"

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
