#pragma once
// The two property lists of the material dialog as data: a grid of one row
// per test criterion and one column per specification of the catalogue,
// each cell the material's requirement value of the row's criterion under
// that specification.
//   Geometrie ("Geometrie / Kategorien"): rows 0 to 42 for the criteria 200
//     to 242; row 0 (200 is no criterion) carries the relevance switches.
//   Physik ("Physik, Chemie, Füller und Sand"): rows 0 to 100 for the
//     criteria 0 to 100; row 0 is empty, heading rows are no criteria.
// A criterion id names one row in both lists together, so the editors of
// the rows are found by it.
#include <string>
#include <string_view>
#include <vector>

enum class ListeArt { Geometrie, Physik };

struct EigenschaftsZeile {
  int kriteriumId = 0;
  std::string bezeichnung;  // the row label, shown first and last
  std::string norm;         // column "Vorschrift"
  std::string einheit;      // column "Dimension"
  std::string code;         // the requirement key; empty: the row stores nothing
  std::string eigenschaft;  // the property of the category choice; empty when none
  bool kriterium = false;   // a test criterion (not a heading or row 0)
};

class CEigenschaftsListe {
 public:
  CEigenschaftsListe(ListeArt art, int vorschriftAnzahl);

  ListeArt Art() const { return art_; }
  int ZeilenAnzahl() const { return static_cast<int>(zeilen_.size()); }
  int VorschriftAnzahl() const { return vorschriftAnzahl_; }
  const EigenschaftsZeile& Zeile(int row) const { return zeilen_.at(static_cast<size_t>(row)); }
  EigenschaftsZeile& Zeile(int row) { return zeilen_.at(static_cast<size_t>(row)); }
  // The row of a criterion id; -1 when the list has none.
  int ZeileVon(int kriteriumId) const;

  // Cell of row and specification k (0 to VorschriftAnzahl() - 1).
  const std::string& Zelle(int row, int k) const;
  void SetZelle(int row, int k, std::string wert);

 private:
  ListeArt art_;
  int vorschriftAnzahl_;
  std::vector<EigenschaftsZeile> zeilen_;
  std::vector<std::string> zellen_;  // row by row
};

// Rows of the geometry list that the other cells derive from.
inline constexpr int kZeileUnterkornD = 6;      // UNTERK_KL_D: "<share>-<d value>"
inline constexpr int kZeileUeberkornD = 7;      // UEBERK_GR_D: "<D value>-<share>"
inline constexpr int kZeileUnterUeberKat = 10;  // UNTERUEBER_KAT: "<prefix>|<D>/<d>"

// The category text of row 10 from the prefix the user chose there and the
// values of rows 6 and 7: "<prefix>|<D>/<d>" without its trailing "/" and
// blanks, "?" for a missing D value; empty without a prefix.
std::string UnterUeberKategorie(std::string_view kategorie, std::string_view unterkornD, std::string_view ueberkornD);

// "GEOSEITE_IDS" of specification k: the parts of `veri`'s geometry page
// that the rows of the geometry list ask for, separated by blanks (no blank
// at the end: a value's trailing blank does not survive the material file).
std::string GeoSeiteIds(const CEigenschaftsListe& geometrie, int k);
