// The Proctor test in the report.
#include <algorithm>

#include "makepdf/zeugnis_inhalt.h"
#include "veri/grading/proctor_satz.h"
#include "veri/procedures/proctor_ergebnis.h"
#include "veri/specs/pruefkriterium.h"

namespace {

// The print values of the Proctor diagram: block 5 of the test's record,
// where the graph page writes them; empty without points.
std::string DiagrammText(const std::string& proctorDaten) {
  const CRecordEditor satz(proctorDaten);
  constexpr int kFelder = 8;
  if (satz.GetValue(5, 2).empty()) return {};
  std::string text;
  for (int k = 0; k < kFelder; ++k) text += (k > 0 ? "|" : "") + satz.GetValue(5, k);
  return text;
}

}  // namespace

std::optional<ProctorVersuch> BuildProctorVersuch(const CLaborNr& laborNr, const std::vector<ErgebnisZeile>& zeilen) {
  const PRUEFKRITERIUM& k = FindPruefkriterium(kProctorPruefkriterium);
  const std::string key = GetPruefkriteriumResultKey(k);
  if (std::none_of(zeilen.begin(), zeilen.end(), [&](const ErgebnisZeile& z) { return z.schluessel == key; }))
    return std::nullopt;
  const std::string ergebnis = laborNr.GetValue(key);
  ProctorVersuch versuch;
  versuch.norm = k.standard;
  versuch.werte = ProctorWerteAus(ergebnis);
  if (ProctorDiagrammDrucken(ergebnis)) versuch.diagramm = DiagrammText(laborNr.GetValue(kProctorDatenKey));
  return versuch;
}
