#pragma once
// "Siebanforderungen" as data: one requirement on the passing of a sieve of
// the material's sieving tower, or on the difference between two sieves
// ("Siebdifferenz" rows), for one specification. The record (the cell's
// value) has eight "|" fields:
//   0 "1" a requirement, "0" "keine Anforderung"
//   1 the sieve, 2 the second sieve (difference rows; else as stored)
//   3 the lower bound of a range (operator "-" only), 4 the operator code
//   ("LT", "LE", "GT", "GE", "EQ", "SP" for the range, or empty), 5 the
//   limit or upper bound [M.-%], 6 "1" print on the page "Geometrische
//   Anforderungen", 7 "1" print in the grading chart.
// The intermediate-sieve judging of the laboratory program reads it
// (CheckZwischensieb, veri/specs/anforderung_regeln.h).
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kSiebFehlt = "Bitte noch Sieb ausw\xE4hlen!";
inline constexpr const char* kZweitesSiebKleiner =
    "Das zweite Sieb muss 'gr\xF6\xDF"
    "er' sein als das erste!";

class CAllgSiebanforderungModel {
 public:
  // The operator symbols offered, in this order: "<", "<=", ">", ">=", "=",
  // "-" (a range from the left to the right value) and " " (none).
  static const std::vector<std::string>& Operatoren();

  // The call: the material's sieving tower and the kind of the row.
  std::string siebturm;
  bool zwischensiebMdv = false;  // "Zwischensieb MDV": always printed on the geometry page
  bool siebdifferenz = false;    // "Siebdifferenz": a second sieve

  void LoadFrom(std::string_view wert);

  // The sieves offered: an empty entry, then the tower's sieves.
  const std::vector<std::string>& Siebe() const { return siebe_; }
  int sieb = -1;   // -1 or 0: none
  int sieb2 = -1;  // likewise

  int op = 0;  // index into Operatoren()
  std::string wertLinks;
  std::string wertRechts;
  bool keineAnforderung = false;
  bool druckGeoSeite = false;
  bool druckGrafik = false;

  // The left value belongs to a range only: it is open with "-", and another
  // operator empties it.
  bool WertLinksOffen() const;
  void ChooseOperator(int index);
  // The print choice of the geometry page is fixed for "Zwischensieb MDV" rows.
  bool DruckGeoSeiteWaehlbar() const { return !zwischensiebMdv; }

  // OK: the record; false with the message when a sieve is missing or the
  // second sieve is not larger than the first (values as typed, cleaned of
  // record separators).
  bool StoreTo(std::string& wert, std::string& fehler) const;

 private:
  std::string Sieb(int index) const;

  std::vector<std::string> siebe_;
};
