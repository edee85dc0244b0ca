#pragma once
// The geometric properties of a sample as the report prints them: particle
// shape, flakiness, crushed surfaces, flow coefficient and shell content one
// row each, the constituents one row per constituent; every row with the
// verdict the lab number holds for the specification (or judged now when it
// holds none). They stand in a table of their own (the layout prints the
// verdicts in words) and the statement of conformity counts them.
#include <string>
#include <vector>

#include "makepdf/zeugnis_inhalt.h"

// The rows of the properties that have a result and are asked for or were
// judged against the specification.
std::vector<ErgebnisZeile> BuildGeoZeilen(const CLaborNr& laborNr, const VORSCHRIFT& vorschrift);

// The properties the specification asks for (a requirement, or the
// material's "GEOSEITE_IDS") that have no result yet: name and key.
struct GeoOhneErgebnis {
  std::string name;
  std::string schluessel;
};
std::vector<GeoOhneErgebnis> GeoEigenschaftenOhneErgebnis(const CLaborNr& laborNr, const VORSCHRIFT& vorschrift);
