#include "makepdf/zeugnis_eigenschaften.h"

#include <algorithm>

#include "common/record_string.h"
#include "common/text_literal.h"
#include "veri/grading/siebanforderungen.h"
#include "veri/specs/pruefkriterium.h"

namespace {

Urteil UrteilAus(const ErgebnisZeile& zeile) {
  if (zeile.erfuellt == "ja") return Urteil::Erfuellt;
  if (zeile.erfuellt == "nein") return Urteil::NichtErfuellt;
  return Urteil::NurErmittelt;
}

std::string KriteriumName(const PRUEFKRITERIUM& k) {
  return k.longName.empty() ? k.name : k.longName;
}

}  // namespace

bool IstErgebnisKriterium(const PRUEFKRITERIUM& kriterium) {
  return kriterium.kindMark == '*' && !kriterium.code.empty() && kriterium.id <= 200;
}

std::vector<BeurteilteEigenschaft> ProbenEigenschaften(const CLaborNr& laborNr, const VORSCHRIFT& vorschrift,
                                                       const Nennkornsiebe& nennkornsiebe,
                                                       const ProbenAbschnitt& probe) {
  std::vector<BeurteilteEigenschaft> eigenschaften;
  auto add = [&](const std::string& name, Urteil urteil, const std::string& quelle) {
    eigenschaften.push_back({probe.labornummer, name, urteil, quelle});
  };
  for (const ErgebnisZeile& zeile : probe.zeilen) add(zeile.kriterium, UrteilAus(zeile), zeile.schluessel);

  const CMaterial* material = laborNr.GetMaterial();
  const std::string kornverteilung = "Korngrößenverteilung"_cp;
  if (probe.kornverteilung)
    add(kornverteilung, probe.kornverteilung->urteil.value_or(Urteil::NurErmittelt), "KORNSUMMENLINIE");
  else if (material && !BuildSiebAnforderungen(*material, nennkornsiebe, vorschrift.ID, {}, false).empty())
    add(kornverteilung, Urteil::OhneErgebnis, "KORNSUMMENLINIE");

  // Tests the material asks for that have no result yet. A partial criterion
  // is entered with its main one and stands for itself only with a result.
  if (!material) return eigenschaften;
  auto gedruckt = [&](int id) {
    return std::any_of(probe.zeilen.begin(), probe.zeilen.end(),
                       [id](const ErgebnisZeile& zeile) { return zeile.pruefkriteriumId == id; });
  };
  for (const PRUEFKRITERIUM& k : GetPruefkriterien()) {
    if (!IstErgebnisKriterium(k) || IsTeilkriterium(k) || gedruckt(k.id)) continue;
    if (material->FindAnforderung(vorschrift.ID, k.code).empty()) continue;
    const std::string key = GetPruefkriteriumResultKey(k);
    if (GetEnclosed(laborNr.GetValue(key), '[', ']', 0) != "1") add(KriteriumName(k), Urteil::OhneErgebnis, key);
  }
  return eigenschaften;
}
