#pragma once
// The calculation sheets a result dialog can open, by the sheet class of the
// table row (veri/procedures/berechnungsblaetter.h). Each sheet adds one
// entry to the table in berechnungsblatt_dialoge.cpp.
#include <optional>

#include "veri/procedures/berechnungsblatt_modell.h"

class QWidget;

// Runs a sheet on the call modally: its result after OK, none after cancel.
using BlattLauf = std::optional<BlattErgebnis> (*)(const BlattAufruf& aufruf, QWidget* parent);

// The sheet of the row; null while it is not part of the program.
BlattLauf FindBlattLauf(const Berechnungsblatt& blatt);
