#pragma once
// The sieve set of a material: its base tower, the nominal sizes d and D, the
// characteristic sieves derived from them and the tower used for sieving.
// Sieve sizes are texts as the reference files write them ("0.063"); a sieve
// list is one text of sizes separated by single blanks, ascending.
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The sieve of the list whose size lies nearest to the value; the first of
// equally near sieves wins. The scan stops at the first empty field (so a
// doubled or leading blank ends it); empty when no sieve lies nearer than 999.9.
std::string FindNaechstesSieb(std::string_view siebe, double wert);

// "0 " followed by the nominal-size key of every sieve of the list that the
// nominal sieves hold (value -> key), blank-separated, trailing blanks cut:
// "0" alone when none is a nominal sieve.
std::string SiebwerteZuSchluesseln(std::string_view siebe,
                                   const std::map<std::string, std::string>& nennkornsiebeNachWert);

// The sizes d and D may be chosen among for a base tower: d among "0" and
// every nominal size of the tower but the largest, D among every nominal size.
struct NennkornAuswahl {
  std::vector<std::string> d;
  std::vector<std::string> D;
};
NennkornAuswahl NennkornAuswahlFuer(std::string_view basisturm,
                                    const std::map<std::string, std::string>& nennkornsiebeNachWert);

// d, D and the sieves of the base tower nearest to the characteristic sizes;
// a sieve is empty when none lies near enough (d/2 and D/d when d is "0").
struct Siebkennwerte {
  std::string d, D;
  std::string dHalbe;     // d/2, KL_D_DURCH_2
  std::string DMal14;     // 1.4 D, GR_D_MAL_14
  std::string DMal2;      // 2 D, GR_D_MAL_2
  std::string DDurch14;   // D/1.4, GR_D_DURCH_14
  std::string DHalbe;     // D/2, GR_D_DURCH_2
  std::string DDurchKlD;  // the sieve nearest to the ratio D/d, GR_D_DURCH_KL_D
};
Siebkennwerte ComputeSiebkennwerte(std::string_view basisturm, std::string_view d, std::string_view D);

// The tower for the sieving: the base tower's sieves from d/2 (from its
// smallest sieve when d/2 is empty or not in the tower) up to the upper
// characteristic sieve (2D, else 1.4D, else D), or to the tower's end when
// `alleOberhalb` is set; "0.063" is always in it, and "0.02" in front when
// the base tower has it.
std::string ComputeSiebturm(std::string_view basisturm, const Siebkennwerte& werte, bool alleOberhalb);

// The table of the characteristic values shown to the user, one "name = value"
// line each: d/2, d, D, 1.4D, 2D, D/d, D/1.4, D/2.
std::string FormatSiebkennwerte(const Siebkennwerte& werte);
