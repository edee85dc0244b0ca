#pragma once
// The arithmetic of the alkali evaluation sheet (Alkali-Richtlinie): from
// the masses of each grain class the shares of the petrographic
// constituents, flint volume and particle density, the reactive flint, the
// opaline-sandstone share from the sodium-hydroxide test and 5 x opal share
// + reactive flint; the inputs still missing for a result are marked, and
// each class gets its alkali-sensitivity class for opaline sandstone (O) and
// for opaline sandstone with flint (OF).
//
// Everything works on texts, as the sheet shows them: a cell that is empty
// has no value, any other text is read as a number.
#include <array>
#include <string>
#include <vector>

// Grain classes (columns), in mm; the input sheet has the same ones.
inline constexpr int kAlkaliKlassen = 5;
inline constexpr const char* kAlkaliKlassenNamen[kAlkaliKlassen] = {"1/2", "2/4", "4/8", "8/16", "16/32"};
inline constexpr int kAlkaliZeilen = 21;
// Class marks per grain class: EI-O, EII-O, EIII-O, EI-OF, EII-OF, EIII-OF.
inline constexpr int kAlkaliMarkenJeKlasse = 6;
inline constexpr int kAlkaliMarken = kAlkaliKlassen * kAlkaliMarkenJeKlasse;

// Rows of the grid; "_g" in grams, the plain name the share in M.-%.
enum AlkaliZeile {
  kG_PE = 0,           // petrographic sample: W_PU + W_PF + W_PO
  kW_PU_g = 1,         // constituents not sensitive to alkali
  kW_PU = 2,           //
  kW_PF_g = 3,         // flint
  kW_PF = 4,           //
  kW_PO_g = 5,         // opaline sandstone and doubtful constituents
  kW_PO = 6,           //
  kG_FE = 7,           // flint, dry
  kG_FL = 8,           // flint, wet in air
  kG_FW = 9,           // flint under water
  kFlintVolumen = 10,  // cm³
  kFlintDichte = 11,   // kg/m³
  kReaktFlint = 12,    // reactive flint W_rF
  kG_NE = 13,          // sample of the sodium-hydroxide test
  kG_NV = 14,          // mass after the test
  kW_O4_g = 15,        // opaline sandstone W_O>4
  kW_O4 = 16,          //
  kG_NW = 17,          // softened grains
  kW_NW = 18,          //
  kReaktFlint2 = 19,   // reactive flint again, beside W_O>4
  kW_50F = 20,         // 5 x W_O>4 + W_rF
};

// The classes 1/2 and 2/4 have no petrographic sorting; their opal share
// is taken relative to G_NE.
inline bool IsKleineAlkaliKlasse(int klasse) {
  return klasse < 2;
}

// The cells that are copied to and pasted from a spreadsheet row and that
// are marked when their input is missing, in the order of that row (43):
// classes 1/2 and 2/4 rows 0, 10, 11, 13, 14; the larger classes rows 0, 1,
// 3, 5, 7, 8, 9, 10, 11, 13, 14.
struct AlkaliZelle {
  int klasse;
  int zeile;
};
const std::vector<AlkaliZelle>& AlkaliAustauschZellen();
bool IsAlkaliAustauschZelle(int klasse, int zeile);

// Alkali-sensitivity class: 0 none, 1 EI, 2 EII, 3 EIII.
// By the opal share a (M.-%) alone: the O class of every grain class, and
// the OF class of 1/2 and 2/4. A negative a (no value) gives 0.
int AlkaliKlasseO(double opal);
// The OF class of 4/8, 8/16 and 16/32 by the opal share a and the reactive
// flint b (M.-%), with s = 5a + b; 0 when either is negative (no value).
int AlkaliKlasseOF(double opal, double reaktFlint);

class AlkaliAuswertung {
 public:
  // Cell (class, row).
  std::array<std::array<std::string, kAlkaliZeilen>, kAlkaliKlassen> zellen;
  // "X" when set, else empty; mark m of class c is klassenMarken[6c + m].
  std::array<std::string, kAlkaliMarken> klassenMarken;

  // Normalises the inputs, computes every derived cell, sets the marks of
  // missing inputs and the class marks.
  void Evaluate();

  // A missing input of the exchange cells, shown in orange.
  bool IsMarkiert(int klasse, int zeile) const { return markiert[Index(klasse, zeile)]; }
  // The exchange cells whose mark changed since the last call (for redrawing).
  std::vector<AlkaliZelle> NimmGeaenderte();

  // 0 none, else 1 EI, 2 EII, 3 EIII: from the marks of the class.
  int KlasseO(int klasse) const;
  int KlasseOF(int klasse) const;

 private:
  static size_t Index(int klasse, int zeile) { return static_cast<size_t>(klasse * kAlkaliZeilen + zeile); }
  std::string& Zelle(int klasse, int zeile) { return zellen[static_cast<size_t>(klasse)][static_cast<size_t>(zeile)]; }
  bool Leer(int klasse, int zeile) { return Zelle(klasse, zeile).empty(); }
  double Wert(int klasse, int zeile);

  void Normalise();
  void EvaluateKlasse(int klasse);
  void SetKlassenMarken(int klasse);

  // Mark operations; cells outside the exchange table are never marked.
  void Setze(int klasse, int zeile, bool an);
  void MarkiereWennLeer(int klasse, int zeile) { Setze(klasse, zeile, Leer(klasse, zeile)); }

  std::array<bool, kAlkaliKlassen * kAlkaliZeilen> markiert{};
  std::array<bool, kAlkaliKlassen * kAlkaliZeilen> geaendert{};
};
