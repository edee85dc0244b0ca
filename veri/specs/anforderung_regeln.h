#pragma once
// Judging of test results against required values and categories. Free
// functions without state: a requirement text (or one criterion) and an
// actual value, both as text, give a verdict or a reached category.
//
// A requirement text holds "|" fields; the judges read field 2 (name of the
// required category, with caption markup), 3 (the criterion), 4 (the category
// list) and 5 (a second category list). Criterion forms:
//   "NURERMITTELN"              only determine; "keine Anforderung" anywhere: none
//   "LE_20", "LT_", "GE_", "GT_", "EQ_"   an operator and a number
//   "10-20"                     a range (a "-" after the first character, no
//                               operator before it: "GE_-5" is at least -5)
//   "100"                       grading rows: the passing must be 100
// Category lists: items "[category@criterion]", the first item whose
// criterion the value meets wins; "[=IST]" makes the value its own category.
// A reached category is returned as "category|criterion".
//
// The judges work at the precision of the requirement: the value is first
// rounded (half away from zero) to as many decimals as the number it is
// compared with is written with ("LE_20" is met by 20.4), for a range to the
// finer of its two bounds. A criterion whose first lower-case "e" stands after
// its first character is in exponent form: compared without rounding, and its
// "-" is not a range. After rounding every comparison allows kCompareTolerance.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Verdicts: only determined, met, not met.
inline constexpr int kErmittelt = 0;
inline constexpr int kErfuellt = 1;
inline constexpr int kNichtErfuellt = 2;

// "ermittelt", "ja" or "nein"; empty for anything else.
std::string GetVerdictText(int verdict);

// The verdict of a requirement text (for the key of its criterion): 0 when
// there is nothing to meet, 1 met, 2 not met or not understood.
int EvaluateAnforderung(std::string_view anforderung, std::string_view istwert, std::string_view key);

// Whether the requirement only asks for the value to be determined
// ("NURERMITTELN", "keine Anforderung", or a category named without a
// criterion): EvaluateAnforderung judges it 0 whatever the value.
bool IsNurErmitteln(std::string_view anforderung);

// Whether the value meets one criterion (operator or range form; the caller
// trims it and writes "." for ","). Any other form is not met.
bool CheckAnforderung(std::string_view kriterium, std::string_view istwert);

// One criterion (operator or range form) read once, to judge any number of
// values against it: what the judges below do with its text each time.
class Kriterium {
 public:
  explicit Kriterium(std::string_view kriterium);
  // Met or not; none for a form that is not understood.
  std::optional<bool> Check(std::string_view istwert) const;

 private:
  enum class Form { Bereich, LE, LT, GE, GT, EQ, Unbekannt };
  Form form_ = Form::Unbekannt;
  bool exponent_ = false;  // compared unrounded
  int decimals_ = 0;       // the value is rounded to these
  double lo_ = 0;          // the bound, or the lower bound of a range
  double hi_ = 0;          // the upper bound of a range
};

// The first category of the list that the value reaches ("category|criterion"),
// the value itself for an "=IST" item, or empty (also for an empty value).
std::string FindIstKategorie(std::string_view istwert, std::string_view kategorien);

// Crushed particles: a criterion of three parts separated by one blank, each
// "-" (none), an operator form, a range or a bare number, judged against
// fields 0, 4 and 3 of the actual record ("|": the shares above 90, 50 to 90,
// 10 to 50, below 10 and above 50 %). "- - -" gives 0; a part whose share is
// empty is skipped, and a record without any share the criterion asks about
// gives 0 as well (it is never met).
int EvaluateBruchflaechigkeit(std::string_view kriterium, std::string_view istRecord);
// The one layout of that criterion, for whoever writes it (the category
// choice of the material definitions, field 3 of its record) and for the
// judging: the three parts joined by one blank ("GE_90 - LE_1").
std::string BruchflaechigkeitKriterium(std::string_view teil0, std::string_view teil1, std::string_view teil2);
// Part i (0 to 2) of such a criterion.
std::string BruchflaechigkeitTeil(std::string_view kriterium, int i);
// Whether the actual record holds one of the judged shares (fields 0, 3, 4).
bool HasBruchflaechigkeitWerte(std::string_view istRecord);
// The category that the material definitions grant without testing
// ("C<t>100/0<n>|*** ohne Prüfung ***"): met whatever was entered.
bool IsBruchflaechigkeitOhnePruefung(std::string_view anforderung);
// One part against one value; a bare number demands equality to three decimals.
bool CheckBruchflaechigkeitWert(std::string_view teil, std::string_view wert);
// Items "[category@part0@part1@part2]": the first whose criterion is met
// yields "category|part0 part1 part2".
std::string FindBruchflaechigkeitKategorie(std::string_view istRecord, std::string_view kategorien);

// Grading rows, by the group of the row key (see the Is...Key functions):
// undersize/oversize (the whole text is the criterion), intermediate sieves
// (CheckZwischensieb), fines (criterion in field 3), anything else 0.
int EvaluateSiebAnforderung(std::string_view soll, std::string_view istwert, std::string_view key);
// As CheckAnforderung, and "EQ_"; the criterion "100" is met by a passing of 100.
bool CheckSiebAnforderung(std::string_view kriterium, std::string_view istwert);
// An intermediate-sieve record (0 active, 1 sieve, 2 second sieve, 3 lower
// value, 4 operator code or "SP" for lower-value, 5 value, 6 print): 1 or 2.
int CheckZwischensieb(std::string_view soll, std::string_view istwert);
// The first category of the list whose criterion the value meets; no "=IST".
std::string FindFeinanteileKategorie(std::string_view kategorien, std::string_view istwert);

// A grading criterion read once (CheckSiebAnforderung on its text each time).
class SiebKriterium {
 public:
  explicit SiebKriterium(std::string_view kriterium) : vollerDurchgang_(kriterium == "100"), kriterium_(kriterium) {}
  bool Check(std::string_view istwert) const;

 private:
  bool vollerDurchgang_;
  Kriterium kriterium_;
};

// A grading row's requirement read once, for its key (EvaluateSiebAnforderung
// on its text each time).
class SiebPruefung {
 public:
  SiebPruefung(std::string_view soll, std::string_view key);
  int Evaluate(std::string_view istwert) const;

 private:
  bool ermitteln_ = true;  // only determined: nothing to meet
  SiebKriterium kriterium_{""};
};

// A fines category list read once (FindFeinanteileKategorie on its text each
// time).
class FeinanteileKategorien {
 public:
  explicit FeinanteileKategorien(std::string_view kategorien);
  std::string Find(std::string_view istwert) const;

 private:
  std::vector<std::pair<std::string, SiebKriterium>> items_;
};

// Whether a passing text is 100 % (the value of a sieve without oversize).
bool IsVollerDurchgang(std::string_view istwert);

// Groups of the grading row keys (whole keys only).
// UNTERK_KL_D_DURCH_2, UNTERK_KL_D, UEBERK_GR_D, UEBERK_GR_D_MAL_14, UEBERK_GR_D_MAL_2
bool IsUnterUeberkornKey(std::string_view key);
// ZWSIEB_A0 .. ZWSIEB_A5, ZWSIEB_B0 .. ZWSIEB_B5, ZWSIEB_C0 .. ZWSIEB_C5
bool IsZwischensiebKey(std::string_view key);
// MIN_FEINANTEILE, MAX_FEINANTEILE
bool IsFeinanteileKey(std::string_view key);
// GROBFEIN, FEINHEITSIEBLINIE: only determined
bool IsErmittelnKey(std::string_view key);
