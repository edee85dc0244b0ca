#include "veri/grading/siebanforderungen.h"

#include "common/record_string.h"
#include "veri/diagrams/logdia_generic.h"
#include "veri/grading/siebkurve.h"
#include "veri/specs/anforderung_regeln.h"
#include "veri/specs/anforderung_text.h"
#include "veri/specs/anforderung_zellen.h"
#include "veri/specs/soll_liste_eine_vorsch.h"

namespace {

using Liste = CSollListCtrl_eineVorsch;

std::optional<Urteil> UrteilAus(const std::string& verdict) {
  if (verdict == "ja") return Urteil::Erfuellt;
  if (verdict == "nein") return Urteil::NichtErfuellt;
  if (verdict == "ermittelt") return Urteil::NurErmittelt;
  return std::nullopt;
}

// Sieve, requirement and actual value of a row in the words of the dialog's
// cells; false for a row the dialog shows nothing for.
bool Texte(const Liste& liste, int row, const CMaterial& material, const Nennkornsiebe& nennkornsiebe,
           SiebAnforderung& z) {
  const std::string soll = TrimmedCopy(liste.GetCell(row, Liste::kSpalteSoll));
  if (IsUnterUeberkornKey(z.key)) {
    z.sieb = BereichsSiebgroesse(z.key, material, nennkornsiebe);
    z.anforderung = soll;
  } else if (IsZwischensiebKey(z.key)) {
    // "2-8@15-45": the sieves, then the limit.
    const std::string text = FormatAnforderungCellText(soll);
    if (text.empty()) return false;
    const size_t at = text.find('@');
    z.sieb = at == std::string::npos ? std::string() : text.substr(0, at);
    z.anforderung = at == std::string::npos ? text : text.substr(at + 1);
    z.drucken = GetField(soll, '|', 6) == "1";
  } else if (IsFeinanteileKey(z.key)) {
    z.sieb = "0.063";
    z.anforderung =
        ReplaceAllCopy(FormatAnforderung(GetField(soll, '|', 2) + "|" + GetField(soll, '|', 3)), "|", "   ");
    const std::string kategorie = GetField(liste.GetCell(row, Liste::kSpalteIstKategorie), '|', 0);
    if (!z.istwert.empty() && !kategorie.empty()) z.istwert += " (" + kategorie + ")";
  } else if (IsErmittelnKey(z.key)) {
    if (soll != "1") return false;
    if (z.key == "GROBFEIN") z.sieb = "0.5";
    z.anforderung = "ermitteln";
    z.istwert = TrimmedCopy(ReplaceAllCopy(z.istwert, "|", " "));
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::vector<SiebAnforderung> BuildSiebAnforderungen(const CMaterial& material, const Nennkornsiebe& nennkornsiebe,
                                                    std::string_view vorschriftId, std::span<const KornZeile> zeilen,
                                                    bool keinUeberkorn) {
  Liste liste;
  liste.SetMaterial(&material);
  liste.SetKeinUeberkorn(keinUeberkorn);
  liste.SetVorschrift(vorschriftId, false);
  CLogDia_generic model;
  CSiebkurve kurve;
  std::vector<VSE_DREIECK> dreiecke;
  EvaluateAnforderungen(model, material, nennkornsiebe, vorschriftId, zeilen, kurve, liste, dreiecke);

  std::vector<SiebAnforderung> result;
  for (int row = 0; row < liste.GetRowCount(); ++row) {
    SiebAnforderung z;
    z.key = liste.GetCell(row, Liste::kSpalteKey);
    z.art = TrimmedCopy(liste.GetLabel(z.key));
    z.istwert = TrimmedCopy(liste.GetCell(row, Liste::kSpalteIstwert));
    if (!Texte(liste, row, material, nennkornsiebe, z)) continue;
    z.keinUeberkorn = liste.IsKeinUeberkornRow(row);
    z.urteil = z.keinUeberkorn ? Urteil::Erfuellt : UrteilAus(liste.GetCell(row, Liste::kSpalteErfuellt));
    result.push_back(std::move(z));
  }
  return result;
}

std::optional<Urteil> SiebAnforderungsUrteil(const std::vector<SiebAnforderung>& zeilen) {
  std::optional<Urteil> urteil;
  for (const Urteil rang : {Urteil::NichtErfuellt, Urteil::Erfuellt, Urteil::NurErmittelt})
    for (const SiebAnforderung& z : zeilen)
      if (!urteil && z.urteil == rang) urteil = rang;
  return urteil;
}
