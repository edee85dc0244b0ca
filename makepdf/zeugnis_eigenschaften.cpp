#include "makepdf/zeugnis_eigenschaften.h"

#include "common/record_string.h"
#include "common/text_literal.h"
#include "makepdf/zeugnis_geometrie.h"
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

std::string TeilergebnisName(const Teilergebnis& teil) {
  return KriteriumName(FindPruefkriterium(teil.hauptId)) + ", " + teil.bezeichnung;
}

bool IsErgebnisKriterium(const PRUEFKRITERIUM& kriterium) {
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
  for (const ErgebnisZeile& zeile : probe.geometrie) add(zeile.kriterium, UrteilAus(zeile), zeile.schluessel);
  for (const GeoOhneErgebnis& g : GeoEigenschaftenOhneErgebnis(laborNr, vorschrift))
    add(g.name, Urteil::OhneErgebnis, g.schluessel);

  const CMaterial* material = laborNr.GetMaterial();
  const std::string kornverteilung = "Korngrößenverteilung"_cp;
  if (probe.kornverteilung)
    add(kornverteilung, probe.kornverteilung->urteil.value_or(Urteil::NurErmittelt), "KORNSUMMENLINIE");
  else if (material && !BuildSiebAnforderungen(*material, nennkornsiebe, vorschrift.ID, {}, false).empty())
    add(kornverteilung, Urteil::OhneErgebnis, "KORNSUMMENLINIE");

  // Tests the material asks for that have no result yet. A partial criterion
  // is entered with its main one and stands for itself only with a result.
  if (!material) return eigenschaften;
  for (const PRUEFKRITERIUM& k : GetPruefkriterien()) {
    if (!IsErgebnisKriterium(k) || IsTeilkriterium(k)) continue;
    if (material->FindAnforderung(vorschrift.ID, k.code).empty()) continue;
    // A value judged inside another criterion's dialog is there when that
    // dialog's result holds it.
    const Teilergebnis* teil = FindTeilergebnis(k.id);
    const std::string key = GetPruefkriteriumResultKey(teil ? FindPruefkriterium(teil->hauptId) : k);
    const std::string ergebnis = laborNr.GetValue(key);
    const bool vorhanden = GetEnclosed(ergebnis, '[', ']', 0) == "1" && (!teil || !TeilWert(*teil, ergebnis).empty());
    if (!vorhanden) add(teil ? TeilergebnisName(*teil) : KriteriumName(k), Urteil::OhneErgebnis, key);
  }
  return eigenschaften;
}
