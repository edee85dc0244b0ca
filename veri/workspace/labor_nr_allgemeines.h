#pragma once
// The data of the dialog "Allgemeine Angaben" (CLaborNrAllgemeinesDlg): the
// sampling data of a lab number, read from the record and stored back on OK.
//
//   sampling date   "PROBENAHME_DATUM" ("%Y%m%d"); "PROBENAHME_JAHR" ("%y")
//                   is stored with it
//   sampling point  "PROBENAHME_STELLE"
//   declaration     "DEKLARATION" (shown only for a recycling plant)
//   repeat test     "WIEDERHOLUNGSPRUEFUNG" "1" or "0"
// OK also marks the general data as looked at: "ALLGEMEINES" gets status "0".
#include <string>

#include "common/datum.h"

class CLaborNr;

class CLaborNrAllgemeinesModel {
 public:
  Datum probenahmeDatum;
  std::string probenahmeStelle;  // Windows-1252
  std::string deklaration;
  bool deklarationZeigen = false;
  bool wiederholung = false;
  // Empty until OK; then "0".
  std::string status;
  // The lab-number dialog's caption, for the title (set by the caller).
  std::string laborNrCaption;

  // From the record; a sampling date that is not a "%Y%m%d" date gives `heute`.
  void LoadFrom(const CLaborNr& record, bool rcWerk, const Datum& heute = HeutigesDatum());
  // Into the record (nothing is saved here).
  void StoreTo(CLaborNr& record) const;
};
