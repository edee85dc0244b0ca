#pragma once
// Opening a calculation sheet from a result dialog, in plain C++: the
// dialog's model hands its calculation record to the sheet's model, a starter
// shows the sheet, and after OK the dialog takes the record back and copies
// the sheet's result cells into its values (CPCBerDlgModel's contract).
// The Qt views give the starter (BlattStarter, pcberdlg_model.h); tests give
// one that types readings.
#include <memory>
#include <string>

#include "veri/dialogs/pcberdlg_model.h"
#include "veri/procedures/berechnungsblaetter.h"

class C_PCDlg_standardModel;

enum class BlattAufruf {
  KeinBlatt,        // the criterion has no sheet: nothing happens
  NichtVerfuegbar,  // its sheet is not part of this version yet
  Abgebrochen,      // Cancel: nothing changed
  Bestaetigt,       // OK: the record was taken back (and values, by the row's condition)
};

// The model of the row's sheet, or null when it has not been built yet.
std::unique_ptr<CPCBerDlgModel> MakeBerechnungsblattModel(const Berechnungsblatt& blatt, int pruefkriteriumId);

// "Berechnen" (1013) of the standard result dialog: the criterion's sheet
// on `berechnung`; after OK, when the row's condition holds, its result cells
// become the single values and the dialog recalculates; the ballast sheet's
// shape share goes into "Kornform" when there is one.
BlattAufruf OnBerechnen(C_PCDlg_standardModel& dialog, const BlattStarter& starten);

// "Berechnen" beside "Kornform" (1114, ids 20 and 28): the particle-shape
// sheet on `kornformBerechnung`; after OK its share of poorly shaped
// particles, when there is one, goes into "Kornform". No recalculation: the
// field enters the record's last group on OK.
BlattAufruf OnBerechnenKornform(C_PCDlg_standardModel& dialog, const BlattStarter& starten);
