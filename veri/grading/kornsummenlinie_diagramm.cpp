#include "veri/grading/kornsummenlinie_diagramm.h"

#include <string>
#include <vector>

#include "common/numbers.h"
#include "common/record_string.h"
#include "veri/grading/siebkurve.h"
#include "veri/specs/soll_liste_eine_vorsch.h"

void AddKornsummenlinieAchsentexte(CLogDia_generic& model) {
  const std::string groessen = "0.02 0.06 0.1 0.2 0.6 1 2 6 10 20 60";
  for (int i = 0, n = CountFields(groessen, ' '); i < n; ++i) {
    std::string text = GetField(groessen, ' ', i);
    model.AddXAchsentext(TextToDouble(text), text);
  }
  for (int v = 10; v <= 90; v += 10) model.AddYAchsentext(v, std::to_string(v));
}

CLogDia_generic KornsummenlinieDiagramm(const CMaterial& material, const Nennkornsiebe& nennkornsiebe,
                                        std::string_view vorschriftId, std::span<const KornZeile> zeilen) {
  CSollListCtrl_eineVorsch liste;
  liste.SetMaterial(&material);
  liste.SetVorschrift(vorschriftId, true);
  CSiebkurve kurve;
  std::vector<VSE_DREIECK> dreiecke;
  CLogDia_generic model;
  EvaluateAnforderungen(model, material, nennkornsiebe, vorschriftId, zeilen, kurve, liste, dreiecke);
  AddKornsummenlinieAchsentexte(model);
  // On paper the 0 and 100 % lines are labelled too.
  model.AddYAchsentext(0, "0");
  model.AddYAchsentext(100, "100");
  return model;
}
