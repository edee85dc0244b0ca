#pragma once
// "Neue Labornummer" in an open plant, as its OK answers: the German
// refusal, or empty where it would create the number. The folder is asked
// again as the dialog asks it (NeueNummerGesperrt).
#include <memory>
#include <string>

#include "veri/workspace/labor_nr_neu.h"
#include "veri/workspace/veri_app.h"

inline std::string NeueNummerAntwort(CVeriApp& app, const std::string& nummer) {
  CLaborNrNeuModel neu;
  neu.nummer = nummer;
  neu.materialText = "0/32 Frostschutzgemisch";
  neu.material = std::make_unique<CMaterial>();
  neu.sperre = [&app](const std::string& nummer) { return NeueNummerGesperrt(app, nummer); };
  return neu.CheckOk(app.laborNrPfade);
}

// The refusal of a number that one file not shown holds, named with why it
// is not shown (`grund`, as the start message says it).
inline std::string InDateiVergeben(const std::string& nummer, const std::string& name, const std::string& grund) {
  return "Die Labornummer ist bereits vergeben!\n\nDiese Datei im Ordner der Labornummern enth\xE4lt die "
         "Labornummer \"" +
         nummer + "\", wird aber nicht angezeigt:\n   \"" + name + "\" " + grund +
         "\n\nDamit keine Labornummer doppelt vergeben wird, ist sie erst wieder frei, wenn die Datei entfernt "
         "wurde.";
}
