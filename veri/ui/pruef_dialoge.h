#pragma once
// The views of the dialogs the lab-number dialog runs: one per result-dialog
// class (which criteria open a class and what its call carries is the
// class's row, veri/procedures/pruef_dialog_klassen.h), and one per property
// button. Each view adds one entry to a table in pruef_dialoge.cpp.
#include <memory>
#include <optional>
#include <string_view>

#include "veri/dialogs/pruef_dialog_aufruf.h"

class CPruefDialog;
class QWidget;

// Makes a dialog on the call.
using PruefDialogFabrik = std::unique_ptr<CPruefDialog> (*)(const PruefDialogAufruf& aufruf, QWidget* parent);

// The view of the class, by its name; every class has one (the table in
// pruef_dialoge.cpp lists them all).
PruefDialogFabrik FindPruefDialog(std::string_view klassenName);

// The dialog of a property button of the lab-number dialog (the geometric
// properties and the remark, by control id; their calls come from
// MakeGeoDialogAufruf); null while it is not part of the program.
PruefDialogFabrik FindGeoDialog(int controlId);

// Runs the dialog made on the call modally: its result after OK, none after
// cancel.
std::optional<PruefErgebnis> RunPruefDialog(PruefDialogFabrik fabrik, const PruefDialogAufruf& aufruf, QWidget* parent);
