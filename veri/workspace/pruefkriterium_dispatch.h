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

#include "veri/workspace/pruef_dialog_aufruf.h"

class CLaborNr;

// "[<LABORNUMMER>] <MATERIALBEZEICHNUNG>": the caption of the lab-number
// dialog, which the dialogs it opens carry in their titles.
std::string FormatLaborNrCaption(const CLaborNr& record);

// The part of a call every dialog of the lab-number dialog gets: the key and
// its stored value as the result record, the read-only mode, the caption,
// material and specifications of the record, and what the plant gives. The
// property dialogs add their own calculation records to it.
PruefDialogAufruf MakeLaborDialogAufruf(const CLaborNr& record, const std::string& key, bool nurLesen,
                                        const WerkUmfeld& werk);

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

// After the dialog's OK: stores the result's calculation records by the
// call's rule, then the result, the evaluations and the status, and saves
// (SaveLaborNrChange: on a failed write the record stays as it was and the
// message goes to `fehler`, or to the user when it is null).
bool StorePruefErgebnis(CLaborNr& record, const PruefDialogAufruf& aufruf, const PruefErgebnis& ergebnis,
                        std::string* fehler = nullptr);
