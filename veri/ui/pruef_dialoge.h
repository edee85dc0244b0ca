#pragma once
// The dialogs the lab-number dialog runs: the result-entry dialogs, one per
// dialog class (the class comes from the criterion id,
// veri/procedures/pruefkriterium_dispatch.h), and the dialogs of the property
// buttons, one per button. Each dialog adds one entry to a table in
// pruef_dialoge.cpp.
#include <optional>

#include "veri/dialogs/pruef_dialog_aufruf.h"

class QWidget;

// Runs a dialog on the call modally: its result after OK, none after cancel.
using PruefDialogLauf = std::optional<PruefErgebnis> (*)(const PruefDialogAufruf& aufruf, QWidget* parent);

// The dialog of the class; every class has one (the table in
// pruef_dialoge.cpp lists them all).
PruefDialogLauf FindPruefDialogLauf(PruefDialogKlasse klasse);

// The dialog of a property button of the lab-number dialog (the geometric
// properties and the remark, by control id; their calls come from
// MakeGeoDialogAufruf); null while it is not part of the program.
PruefDialogLauf FindGeoDialogLauf(int controlId);
