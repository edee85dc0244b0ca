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
  neu.sperre = [&app] { return NeueNummerGesperrt(app); };
  return neu.CheckOk(app.laborNrPfade);
}
