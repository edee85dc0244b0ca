#pragma once
// The statement of conformity of a test report: what the judged properties of
// its samples support, and nothing more. One decision for a single sample and
// for the whole report alike: the caller hands in every property that a
// sample's laboratory number holds a verdict for (or that the material
// requires and that has no result yet), each tagged with its laboratory
// number, and prints the text that comes back.
//
// The rules:
//   - a sample is spoken of only when it has a property met or not met;
//     a value only determined counts as determined, never as met;
//   - one property not met makes its sample not conforming, and the
//     statement names it;
//   - without any property met or not met there is no statement;
//   - required properties without a result are named for every sample that
//     has results, so that "in allen geprüften Eigenschaften" is not read as
//     full conformity.
#include <string>
#include <string_view>
#include <vector>

enum class Urteil {
  Erfuellt,       // met
  NichtErfuellt,  // not met
  NurErmittelt,   // determined without a requirement to meet
  OhneErgebnis,   // required by the material, no result yet
};

struct BeurteilteEigenschaft {
  std::string probe;  // the laboratory number
  std::string name;   // the property as the report names it
  Urteil urteil = Urteil::NurErmittelt;
  std::string quelle;  // the laboratory number's key the verdict was read from
};

struct Konformitaetsaussage {
  enum class Ergebnis {
    Keine,         // nothing met or not met: no statement
    Konform,       // every sample spoken of meets every judged property
    NichtKonform,  // a property is not met
  };
  Ergebnis ergebnis = Ergebnis::Keine;
  std::vector<std::string> proben;         // the samples spoken of, in order
  std::vector<std::string> nichtErfuellt;  // the failing properties as named in the text
  std::vector<std::string> ohneErgebnis;   // the required properties without result, as named
  std::string text;                        // Windows-1252
};

// `vorschrift` names the specification in the text ("TL Gestein-StB 04/23 /
// DIN EN 13043"). Properties of one laboratory number follow its first one's
// order; a name appears once per sample.
Konformitaetsaussage BeurteileKonformitaet(const std::vector<BeurteilteEigenschaft>& eigenschaften,
                                           std::string_view vorschrift);
