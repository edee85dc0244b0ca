#pragma once
// The result-entry dialogs the lab-number dialog runs, one per dialog class
// (the class comes from the criterion id, veri/workspace/pruefkriterium_dispatch.h).
// Each dialog adds one entry to the table in pruef_dialoge.cpp.
#include <optional>

#include "veri/workspace/pruef_dialog_aufruf.h"

class QWidget;

// Runs a dialog on the call modally: its result after OK, none after cancel.
using PruefDialogLauf = std::optional<PruefErgebnis> (*)(const PruefDialogAufruf& aufruf, QWidget* parent);

// The dialog of the class; null while it is not part of the program.
PruefDialogLauf FindPruefDialogLauf(PruefDialogKlasse klasse);
