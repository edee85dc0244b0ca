#pragma once
// Which result-entry dialog a test criterion opens, and what passes between
// the lab-number record and that dialog. The lab-number dialog
// (CLabornrDlg) builds a call from the chosen entry's descriptor line, runs
// the dialog of the call's class (veri/ui/pruef_dialoge.h) and,
// after OK, stores the dialog's result through StorePruefErgebnis.
//
// Criterion ids and dialog classes:
//   51 affinitaet, 10 proctor, 11 cbr, 7 8 3rohwasser, 91 ABeachafFueller,
//   82 98 99 schuettelabrieb, 46 50 widerstandfrost, 41 widerstandfrostSts,
//   77 StabiIndexfueller, 60 61 68 69 97 ja_nein, 63 64 alkali,
//   17 19 22 24 27 30 la_sz (partner: the id below), 12 Std2Klassen,
//   every other id: the standard dialog.
#include <string>

#include "veri/dialogs/pruef_dialog_aufruf.h"

class CLaborNr;
struct GeoButton;

// The call for the entry's descriptor line on the record: the dialog class
// of the criterion, the stored result and calculation records (values the
// record lacks are empty texts), the record's caption, material and
// specifications, and what the plant gives.
PruefDialogAufruf MakePruefDialogAufruf(const CLaborNr& record, const std::string& zeile, bool nurLesen,
                                        const WerkUmfeld& werk = {});

// True for 17, 19, 22, 24, 27 and 30 (heat stress and sunburn with a partner).
bool IsLaSzPruefkriterium(int pruefkriteriumId);
// The partner criterion entered with it (the id below), 0 for any other id.
int GetLaSzPartnerId(int pruefkriteriumId);

// The call of a property dialog (the six geometric properties and the
// remark): the button's value as the result record with its calculation
// records. Its result is stored like a criterion's (StorePruefErgebnis).
PruefDialogAufruf MakeGeoDialogAufruf(const CLaborNr& record, const GeoButton& button, bool nurLesen,
                                      const WerkUmfeld& werk);
