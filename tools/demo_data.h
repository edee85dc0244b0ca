#pragma once
// Builds a data folder with one plant for trying out and measuring the
// programs: the folder tree, the plant file, a few materials with their
// requirement blocks, the material list and order file, client addresses,
// specification abbreviations and any number of lab numbers; unless asked
// not to, results in the first four numbers (gradings, Los Angeles values,
// frost resistance, permeability), entered through the dialogs' models, and
// one test report of the frost-protection mixture. Every record is written by
// the programs' own writers, so the files are exactly what the programs read.
// Everything is deterministic: the same options give the same bytes.
#include <string>

struct DemoOptions {
  std::string dataPath;    // the data folder (created when missing)
  std::string systemPath;  // "#systemdaten" holding "#vorschriften" and "#katsanfs"
  std::string plantId = "230103080000";
  std::string plantName = "Kieswerk Nord";  // Windows-1252
  int laborNummern = 6;
  bool writeIndex = true;  // the plant's lab-number index (and report index)
  bool ergebnisse = true;  // results and the report
};

// False with a German reason when something cannot be read or written, or
// when the plant exists already in the folder.
bool MakeDemoData(const DemoOptions& options, std::string& error);
