#pragma once
// The rows of the grain-size table: one fraction per row from fine to coarse
// (row 0 the pan below the smallest sieve, then the fractions between
// neighbouring sieves of the material's sieve set "SIEBTURM", then the
// oversize above the largest sieve), followed by the sum row. The table has
// 25 rows, so a sieve set holds at most 23 sieves.
#include <string>
#include <string_view>
#include <vector>

#include "veri/grading/anforderungen.h"

class CMaterial;

namespace kornsummenlinie {

// The sieves of the set, as written (at most 23; an empty set is one empty
// sieve, which gives the two rows "< " and "> ").
std::vector<std::string> Siebsatz(const CMaterial& material);

// The labels of the fraction rows: "< s0", "s0 - s1", ..., and for the
// oversize "sm - b*" when the base tower has a next larger sieve b (the star
// refers to the legend "aus Basisturm"), else "> sm". Their number is the
// row count; the sum row follows.
std::vector<std::string> ZeilenBeschriftungen(const CMaterial& material);

// The fraction rows of a stored grain-size record (AUSWAAGEN, PROZ, SUMPROZ,
// position i for row i).
std::vector<KornZeile> ZeilenAusRecord(std::string_view record, int rowCount);

}  // namespace kornsummenlinie
