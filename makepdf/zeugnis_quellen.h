#pragma once
// What the report generator reads for the PDF of one specification of a
// report: the report file it is given, the plant file named by the report's
// VERI_ID, the specification catalogue and the nominal sieves of the
// installation, the report's laboratory numbers of that specification and
// the client register. Every file is read with the programs' own readers. A
// report is whole or not made: a source of what it prints that is there but
// cannot be read (too large, no permission, a link, a folder, cut short
// where it would have to tell) stops it with the file named and why.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "makepdf/zeugnis_labornummern.h"
#include "veri/specs/vorschrift.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/veri_datei.h"
#include "veri/workspace/zeugn_item.h"

struct ZeugnisQuellen {
  ZEUGN_ITEM zeugnis;
  std::string vorschriftId;
  VORSCHRIFT vorschrift;  // ID only when the catalogue has no such specification
  CVeriDatei werk;
  // The report's laboratory numbers of the specification, in the report's
  // order; a number not found keeps a null record and says why in
  // `laborNrFehlt` (German), which is empty for a number found.
  std::vector<std::string> labornummern;
  std::vector<std::unique_ptr<CLaborNr>> laborNr;
  std::vector<std::string> laborNrFehlt;
  // The files that may hold a missing number, named once
  // (ZeugnisLaborNummern::nichtGelesen).
  std::string laborNrNichtGelesen;
  // The search still proving `laborNr` (taken ahead); null when done.
  std::unique_ptr<ZeugnisLaborNrSuche> laborNrOffen;
  // The address text of the report's client ("number|name|street|postal
  // code|town|time stamp"); empty for a report without a client.
  std::string auftraggeberAdresse;
  // The installation's nominal sieves (key -> size in mm), for the grading
  // limits at d and D.
  std::map<std::string, std::string> nennkornsiebe;
};

// The client number of the report (its NR up to the first "/"), without
// white space at its ends; empty when the report names no client.
std::string ZeugnisAuftraggeberNummer(const ZEUGN_ITEM& zeugnis);

// The laboratory numbers of V_<id>_LABNUMMERN ("[23-001][23-002]"), up to
// the first empty one.
std::vector<std::string> GetZeugnisLabornummern(const ZEUGN_ITEM& zeugnis, const std::string& vorschriftId);

// Reads everything; false with a German reason when the report, its plant,
// the catalogue or the nominal sieves cannot be read, when the report names
// a client whose address it cannot print (the register is there but cannot
// be read, or is cut short before the client, or holds no such client), or
// when a laboratory number it lists cannot be printed (LaborNummernFehlen).
// Where the register lacks the client (a data folder before its first
// address, a client removed since) the plant's copy of its client's address
// is printed where it is the report's client. `vorschriftId` is
// Windows-1252. The lab numbers come through ZeugnisLaborNrSuche; with
// `vorab`, those the cache expects are taken while the search that proves
// them still runs (`laborNrOffen`): BestaetigeZeugnisQuellen before what is
// made of them is kept.
bool LoadZeugnisQuellen(const std::string& dataPath, const std::string& systemPath, const std::string& zeugnisDatei,
                        const std::string& vorschriftId, ZeugnisQuellen& quellen, std::string& fehler,
                        const std::string& cacheFolder = {}, bool vorab = false);

// Waits for the search of the lab numbers: true when it found those taken,
// else false with the numbers it found in their place (whatever was made of
// the others is to be made again; LaborNummernFehlen tells whether it can be).
bool BestaetigeZeugnisQuellen(ZeugnisQuellen& quellen);

// Why the report cannot be printed: the laboratory numbers it lists that
// were not found, each with its file and why, and what the user can do
// (restore the files, or take the numbers out of the report); empty when
// every number was found. A report is printed with every number it lists
// or not at all.
std::string LaborNummernFehlen(const ZeugnisQuellen& quellen, const std::string& dataPath);
