#pragma once
// The report's laboratory numbers of the plant, each from the file `veri`
// shows it from (labor_nr_dateien.h): among the files of the plant's index,
// then among the files no index names. What the cache of the lab-number
// files (veri/workspace/labor_nr_cache.h) knows of a file counts only while
// the file has the stamp it had then: the files are gone through in the
// plant's order, their stamps asked side by side, and only those the cache
// does not know not to hold a wanted number are read, so that a report
// reads little more than its own numbers' files; it asks the stamp of each
// file up to the last of them.
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "veri/specs/vorschrift.h"
#include "veri/workspace/labor_nr.h"

struct ZeugnisLaborNummern {
  std::vector<std::unique_ptr<CLaborNr>> laborNr;  // per wanted number; null: not found
  // Per wanted number: why it is missing, with its file and why that cannot
  // be read where a file tells that it holds it.
  std::vector<std::string> fehlt;
  // Where a missing number may be in files whose numbers are not known
  // (they cannot be read, are cut before their number, or no index names
  // them and nobody can tell whose they are): those files with why, named
  // once for all numbers (German); else empty.
  std::string nichtGelesen;
  // How often the files that gave no number were gone through to sort them
  // out for the numbers not found: once per report, never per number (a
  // report of many numbers beside many such files would take minutes).
  int unlesbareDurchgesehen = 0;
  // How often a list naming such files was made: once for the files whose
  // numbers are not known, once for each number's own, never per number
  // that points to the list.
  int dateilistenGemacht = 0;
};

// The numbers as the folder holds them now; `cacheFolder` empty: no cache.
ZeugnisLaborNummern LoadZeugnisLaborNummern(const std::string& dataPath, const std::string& plantId,
                                            const std::vector<std::string>& wanted, const VorschriftListe& katalog,
                                            const std::string& cacheFolder = {});

// The same, with the numbers where the cache expects them at hand at once:
// the first file the cache knows to hold each number, read when it still
// has the stamp the cache knows. Going through the plant's files, which
// proves them (or finds others), runs meanwhile on other threads, so that
// the PDF can be laid out from the expected numbers; the PDF is written only
// once they are confirmed. Without asking for them, the search is made when
// its result is asked, on the thread that asks (and its helpers), and
// nothing is read for them.
class ZeugnisLaborNrSuche {
 public:
  // Reads the plant's index and what the cache keeps of the plant's files.
  ZeugnisLaborNrSuche(const std::string& dataPath, const std::string& plantId, const std::vector<std::string>& wanted,
                      const VorschriftListe& katalog, const std::string& cacheFolder);
  // Waits for the search.
  ~ZeugnisLaborNrSuche();
  ZeugnisLaborNrSuche(const ZeugnisLaborNrSuche&) = delete;
  ZeugnisLaborNrSuche& operator=(const ZeugnisLaborNrSuche&) = delete;

  // Whether every number is where the cache expects it; asked first, it
  // reads them and starts the search beside (when the cache cannot name a
  // file for every number, nothing is read nor started).
  bool HatErwartete();
  // The expected numbers (taken once), every one found.
  ZeugnisLaborNummern Erwartete();
  // Waits for the search: true when it found each number in the file
  // expected, with the same values; otherwise `gefunden` becomes what it
  // found.
  bool Bestaetige(ZeugnisLaborNummern& gefunden);
  // What the search found (taken once); made here where it was not started,
  // else waited for.
  ZeugnisLaborNummern Ergebnis();

  // What a search needs, read once: the plant's index and the cache.
  struct Stand;

 private:
  // Starts the search on a thread of its own.
  void Starte();
  // Makes the search where it was not started, else waits for it.
  void Warte();

  std::unique_ptr<Stand> stand_;
  bool gefragt_ = false;   // whether the expected were asked for
  bool gegangen_ = false;  // whether the search was started
  std::vector<std::unique_ptr<CLaborNr>> erwartet_;
  ZeugnisLaborNummern ergebnis_;
  std::thread gang_;
};
