#pragma once
// The example of the grain-size tests: a material with ten sieves and three
// specifications, and a sieve analysis of 1000 g.
#include <string>
#include <vector>

#include "veri/specs/material.h"
#include "veri/specs/vorschrift.h"

namespace kornsummenlinie_beispiel {

inline const std::string kTurm = "0.063 0.125 0.25 0.5 1 2 4 8 16 31.5";
// Retained on the sieves 0.063 .. 31.5 (rows 1 .. 10; row 10 the oversize).
inline const std::vector<std::string> kMassen{"30", "70", "130", "150", "150", "150", "150", "100", "50", "0"};

inline CMaterial Material() {
  CMaterial m;
  m.SetValue("SIEBTURM", kTurm);
  m.SetValue("KL_D", "2");
  m.SetValue("GR_D", "16");
  m.SetValue("KL_D_DURCH_2", "1");
  m.SetValue("GR_D_MAL_14", "22.4");
  m.SetValue("GR_D_MAL_2", "31.5");
  // V1: met (95 % through 16 mm, 2 % fines).
  m.SetAnforderung("V1", "RELEVANT", "1");
  m.SetAnforderung("V1", "UEBERK_GR_D", "90-99");
  m.SetAnforderung("V1", "MAX_FEINANTEILE", "|x|f<t>3|LE_3|[f<t>3@LE_3]");
  // V2: not met (55 % through 2 mm), with a 0/32 target curve.
  m.SetAnforderung("V2", "RELEVANT", "1");
  m.SetAnforderung("V2", "UNTERK_KL_D", "0-35");
  m.SetAnforderung("V2", "SOLLKURVEN", "[0/32][Kies 0/32][0.063 0|2 30|16 80|31.5 100][0.063 5|2 50|31.5 100][A]");
  // V3: nothing to judge.
  m.SetAnforderung("V3", "RELEVANT", "1");
  return m;
}

// V2, the one with a target curve of the composition table's types, last.
inline VorschriftListe Vorschriften() {
  return {{"V1", "TL 1", "EN 1", "Beton", ""}, {"V3", "TL 3", "", "", ""}, {"V2", "TL 2", "EN 2", "SoB", ""}};
}

}  // namespace kornsummenlinie_beispiel
