#pragma once
// Which result-entry dialog a test criterion opens, and what passes between
// the lab-number record and that dialog. The lab-number dialog
// (CLabornrDlg) builds a call from the chosen entry's descriptor line, runs
// the dialog of the call's class (veri/ui/pruef_dialoge.h) and,
// after OK, stores the dialog's result through StorePruefErgebnis. Which
// class a criterion opens and what its call carries is the class's row
// (pruef_dialog_klassen.h).
#include <string>

#include "veri/dialogs/pruef_dialog_aufruf.h"

class CLaborNr;
struct GeoButton;

// The call for the entry's descriptor line on the record: the dialog class
// of the criterion, the stored result and the calculation records of its
// row (values the record lacks are empty texts), the row's extras, the
// record's caption, material and specifications, and what the plant gives.
PruefDialogAufruf MakePruefDialogAufruf(const CLaborNr& record, const std::string& zeile, bool nurLesen,
                                        const WerkUmfeld& werk = {});

// The call of a property dialog (the six geometric properties and the
// remark): the button's value as the result record with its calculation
// records. Its result is stored like a criterion's (StorePruefErgebnis).
PruefDialogAufruf MakeGeoDialogAufruf(const CLaborNr& record, const GeoButton& button, bool nurLesen,
                                      const WerkUmfeld& werk);
