#pragma once
// The grading requirements of one specification as the grain-size dialog's
// requirement list shows them (same labels, requirement texts, actual values
// and verdicts), for the report: the list judges the sieve analysis stored in
// the laboratory number exactly as the dialog did when it was confirmed.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "veri/grading/anforderungen.h"
#include "veri/specs/konformitaet.h"

class CMaterial;

struct SiebAnforderung {
  std::string key;          // the list's row key ("UNTERK_KL_D")
  std::string art;          // its label ("Unterkorn bei d")
  std::string sieb;         // the sieve or sieves in mm ("2", "2-8"); empty when none applies
  std::string anforderung;  // the requirement; may hold "<t>", "<h>", "<n>"
  std::string istwert;      // the actual value, with the category it reaches; may hold tags
  // None while the row has no actual value (the curve does not reach its sieve).
  std::optional<Urteil> urteil;
  // Not met only because the sample has no oversize ("kein Überkorn vorh."):
  // the dialog counts it as met.
  bool keinUeberkorn = false;
  // An intermediate sieve's record asks in its field 6 whether the report
  // prints it; it is judged either way.
  bool drucken = true;
};

// The rows the dialog lists for the specification (those with a requirement),
// judged on the fraction rows (the oversize row last).
std::vector<SiebAnforderung> BuildSiebAnforderungen(const CMaterial& material, const Nennkornsiebe& nennkornsiebe,
                                                    std::string_view vorschriftId, std::span<const KornZeile> zeilen,
                                                    bool keinUeberkorn);

// The verdict of the grading as the dialog's outcome gives it: not met when
// a row is not met, else met when one is met, else only determined when a
// row has a value; none when no row has one.
std::optional<Urteil> SiebAnforderungsUrteil(const std::vector<SiebAnforderung>& zeilen);
