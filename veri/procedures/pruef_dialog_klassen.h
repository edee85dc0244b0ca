#pragma once
// The rows of the result-dialog classes (veri/dialogs/pruef_dialog_klasse.h),
// one per class. A new result dialog is its own files plus one row here and
// its view's line in veri/ui/pruef_dialoge.cpp.
#include <vector>

#include "veri/dialogs/pruef_dialog_klasse.h"

// Every row, the standard dialog's first.
const std::vector<PruefDialogKlassenZeile>& PruefDialogKlassen();

// The row that names the criterion, else the standard dialog's.
const PruefDialogKlassenZeile& FindPruefDialogKlasse(int pruefkriteriumId);
