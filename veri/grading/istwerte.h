#pragma once
// The actual values that the grading requirements are judged on, read from
// the grading curve and the fraction table. Each function gives the text the
// requirement list receives for its key; an empty text when the curve has no
// value there. The judging itself belongs to the requirement list.
#include <optional>
#include <string>
#include <string_view>

class CSiebkurve;
class KornTab;

// One limit mark of the grading-curve editor.
struct VSE_DREIECK {
  unsigned char kind = 0;  // 1 lower limit, 0 upper limit
  double size = 0;         // sieve size in mm
  double percentage = 0;   // limit value in % passing

  bool operator==(const VSE_DREIECK&) const = default;
};

// Passing at a size (read with the plain conversion), 0 decimals; the keys
// UNTERK_KL_D_DURCH_2, UNTERK_KL_D, UEBERK_GR_D, UEBERK_GR_D_MAL_14, UEBERK_GR_D_MAL_2.
std::string DurchgangIstwert(const CSiebkurve& curve, std::string_view sizeText);

// GROBFEIN: passing at 0.5 mm, 0 decimals, "|" and its category
// ("CP", "CP/MP", "MP", "MP/FP", "FP"; empty up to 5 %).
std::string GrobfeinIstwert(const CSiebkurve& curve);

// FEINHEITSIEBLINIE: the fineness modulus from the passing at 4, 2, 1, 0.5,
// 0.25 and 0.125 mm, 1 decimal, "|" and its category; empty when one of the
// six has no value.
std::string FeinheitsmodulIstwert(const CSiebkurve& curve);

// MIN_FEINANTEILE and MAX_FEINANTEILE: passing at 0.063 mm, 1 decimal.
std::string FeinanteilIstwert(const CSiebkurve& curve);

// What an intermediate-sieve requirement record ("|" fields: in force, size
// 1, size 2, ...) asks the curve for, read once.
struct ZwSiebSatz {
  bool inKraft = false;  // field 0 is "1"
  std::string groesse1, groesse2;
  double size1 = 0, size2 = 0;

  ZwSiebSatz() = default;
  explicit ZwSiebSatz(std::string_view record);
};

// ZWSIEB_A0 .. ZWSIEB_B5 from their requirement record: passing at size 1
// with 0 decimals, or at two sieves the curve's passing difference. No value
// (nullopt) for a record not in force: its actual value is left as it is.
std::optional<std::string> ZwSiebIstwert(const CSiebkurve& curve, std::string_view record);
std::optional<std::string> ZwSiebIstwert(const CSiebkurve& curve, const ZwSiebSatz& satz);

// ZWSIEB_C0 .. ZWSIEB_C5: the passing difference at the two sieves of the
// fraction table, without interpolation; empty for a record not in force or
// at one sieve.
std::string ZwSiebDifferenzIstwert(const KornTab& table, std::string_view record);
std::string ZwSiebDifferenzIstwert(const KornTab& table, const ZwSiebSatz& satz);
