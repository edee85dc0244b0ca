/*
 * Tests for judging measured values against requirement criteria such as "LE_20" or "10-20", and
 * for picking a category out of a list. The evaluating functions return a verdict of met, not met
 * or merely determined, while the plain checks return true or false. A value is compared after
 * rounding to the decimals of its criterion, with a few exceptions the rows pin down. The key
 * passed along selects the rule, so the same text can give different verdicts. Records are split
 * at "|" and category lists are made of "[name@criterion]" items tried from left to right.
 */
#include "veri/specs/anforderung_regeln.h"

#include <gtest/gtest.h>

#include "common/text_literal.h"

namespace {

// A requirement text with the category name in field 2, the criterion in
// field 3 and the category list in field 4.
std::string Anforderung(const std::string& name, const std::string& kriterium, const std::string& liste = "") {
  // The fillers occupy fields 0 and 1. With the default liste the text still ends in "|", so field
  // 4 exists but is empty.
  return "x|y|" + name + "|" + kriterium + "|" + liste;
}

struct Fall {
  const char* kriterium;
  const char* istwert;
  int verdict;
};

TEST(EvaluateAnforderung, JudgesAtThePrecisionOfTheRequirement) {
  const Fall faelle[] = {
      {"LE_20", "20.4", kErfuellt},  // rounded to 20
      {"LE_20", "20.6", kNichtErfuellt},
      {"LE_20", "20,4", kErfuellt},  // the user's comma
      {"LT_0.5", "0.5", kNichtErfuellt},
      {"LT_0.5", "0.44", kErfuellt},
      {"GE_0.5", "0.46", kErfuellt},  // rounded to 0.5
      {"GE_0.5", "0.44", kNichtErfuellt},
      {"GT_10", "10.4", kNichtErfuellt},
      {"GT_10", "10.5", kErfuellt},
      {"LE_0.10", "0.104", kErfuellt},
      {"LE_0.10", "0.105", kNichtErfuellt},  // 0.105 is just below the half in binary: still rounds up
      {"LE_2,5", "2.54", kErfuellt},         // "," of the criterion read as "."
      {"LE_20   ", "20.4", kErfuellt},       // trailing blanks of the criterion
      {"10-20", "20.3", kErfuellt},
      {"10-20", "20.5", kNichtErfuellt},
      {"10-20", "9.5", kErfuellt},
      {"10-20", "9.4", kNichtErfuellt},
      {"10-20.5", "20.5", kErfuellt},  // rounded to the finer bound
      {"10-20.5", "20.54", kErfuellt},
      {"10-20.5", "20.55", kNichtErfuellt},
      {"10.5-20", "10.45", kErfuellt},
      {"EQ_5", "5.4", kErfuellt},
      {"EQ_5", "5.5", kNichtErfuellt},
      {"EQ_5.0", "5.1", kNichtErfuellt},
      {"GE_1e-3", "0.0011", kErfuellt},  // exponent form: no rounding, no range
      {"GE_1e-3", "0.0009", kNichtErfuellt},
      {"LE_1e-3", "0.00104", kNichtErfuellt},
      {"LE_1e-3", "0,002", kNichtErfuellt},  // the user's comma here too
      {"GE_1e-3", "0,0015", kErfuellt},
      {"-5", "3", kNichtErfuellt},  // a leading "-" is no range; no operator either
      {"GE_-5", "10", kErfuellt},   // a negative value of an operator is no range
      {"GE_-5", "-5.4", kErfuellt},
      {"GE_-5", "-5.6", kNichtErfuellt},
      {"LE_-0.5", "-0.3", kNichtErfuellt},
      {"LT_-0.5", "-0.6", kErfuellt},
      {"SP_5", "5", kNichtErfuellt},
      {"NURERMITTELN", "17", kErmittelt},
      {"NURERMITTELN  ", "17", kErmittelt},
      {"keine Anforderung", "17", kErmittelt},
      {"*** keine Anforderung ***", "17", kErmittelt},
      {"keine Anforderung - siehe LE_5", "17", kErmittelt},
  };
  // Name and key stay fixed so that a verdict depends on criterion and value alone. The key must
  // be one without a rule of its own.
  for (const auto& f : faelle)
    EXPECT_EQ(EvaluateAnforderung(Anforderung("LA<t>20", f.kriterium), f.istwert, "LA_SPLITT"), f.verdict)
        << f.kriterium << " with " << f.istwert;
}

// With no criterion the name decides: a named category still counts as determined, a nameless one
// as not met. A wholly empty text behaves like one whose fields are all empty.
TEST(EvaluateAnforderung, AnEmptyCriterionNeedsACategoryToBeDetermined) {
  EXPECT_EQ(EvaluateAnforderung(Anforderung("LA<t>20", ""), "5", "LA_SPLITT"), kErmittelt);
  EXPECT_EQ(EvaluateAnforderung(Anforderung("", ""), "5", "LA_SPLITT"), kNichtErfuellt);
  EXPECT_EQ(EvaluateAnforderung("", "5", "LA_SPLITT"), kNichtErfuellt);
}

// Both the wording and the key are needed. The value 99 plays no part when they come together,
// under another key the same wording fails, and under this key a numeric criterion is still
// compared, so 0.2 misses LE_0.1.
TEST(EvaluateAnforderung, VisualInspectionOfOrganicMatterIsMet) {
  const std::string augenscheinlich = Anforderung("frei", "*** augenscheinlich ***");
  EXPECT_EQ(EvaluateAnforderung(augenscheinlich, "99", "GROBE_ORG_VERUNR"), kErfuellt);
  EXPECT_EQ(EvaluateAnforderung(augenscheinlich, "99", "LA_SPLITT"), kNichtErfuellt);
  EXPECT_EQ(EvaluateAnforderung(Anforderung("m<t>LPC", "LE_0.1"), "0.2", "GROBE_ORG_VERUNR"), kNichtErfuellt);
}

// Here the criterion holds three parts separated by blanks and the measured value is a record of
// shares. In the second case 95 satisfies GE_90, but the share 3 exceeds LE_2, and one failed part
// is enough for not met.
TEST(EvaluateAnforderung, CrushedParticlesUseTheirOwnRule) {
  const std::string ist = "95|1|2|3|4";
  EXPECT_EQ(EvaluateAnforderung(Anforderung("C<t>90/1", "90-100 - LE_5"), ist, "BRUCHFLAECHIGKEIT_KAT"), kErfuellt);
  EXPECT_EQ(EvaluateAnforderung(Anforderung("C<t>90/1", "GE_90 - LE_2"), ist, "BRUCHFLAECHIGKEIT_KAT"), kNichtErfuellt);
  EXPECT_EQ(EvaluateAnforderung(Anforderung("C<t>NR", "NURERMITTELN"), ist, "BRUCHFLAECHIGKEIT_KAT"), kErmittelt);
  // Granted without testing: met, as the lab-number dialog's button counts it.
  EXPECT_EQ(EvaluateAnforderung(Anforderung("C<t>100/0<n>", "*** ohne Prüfung ***"_cp), "40|1|2|30|41",
                                "BRUCHFLAECHIGKEIT_KAT"),
            kErfuellt);
}

// This check takes the bare criterion instead of the whole requirement text and has no
// "determined" result, so an empty criterion is simply false. An empty value acts like 0: it meets
// LE_20 and misses GE_20.
TEST(CheckAnforderung, OperatorsAndRanges) {
  struct {
    const char* kriterium;
    const char* istwert;
    bool met;
  } faelle[] = {
      {"LE_20", "20.4", true},   {"LE_20", "20.5", false},    {"LT_20", "19.4", true},  {"LT_20", "19.5", false},
      {"GE_20", "19.5", true},   {"GE_20", "19.4", false},    {"GT_20", "20.5", true},  {"GT_20", "20.4", false},
      {"EQ_20", "20.4", true},   {"EQ_20", "20.5", false},    {"10-20", "9.5", true},   {"10-20", "20.5", false},
      {"10-20.5", "20.5", true}, {"0.5-1", "0.45", true},     {"0.5-1", "0.44", false}, {"XX_20", "20", false},
      {"", "0", false},          {"LE_1e-3", "0.0009", true}, {"LE_20", "", true},      {"GE_20", "", false},
      {"GT_-2", "4", true},      {"GT_-2", "-3", false},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(CheckAnforderung(f.kriterium, f.istwert), f.met) << f.kriterium << " / " << f.istwert;
}

// A hit is returned as "name|criterion", with the criterion spelled as in the list, comma
// included. Order matters: 10.4 rounds to 10 and would meet both items, but A stands first.
TEST(FindIstKategorie, TheFirstCategoryMetWins) {
  const std::string liste = "[A@LE_10][B@LE_20]";
  EXPECT_EQ(FindIstKategorie("15", liste), "B|LE_20");
  EXPECT_EQ(FindIstKategorie("10.4", liste), "A|LE_10");
  EXPECT_EQ(FindIstKategorie("25", liste), "");
  // An empty value gets no category, although CheckAnforderung lets it pass an LE criterion.
  // Otherwise an unmeasured value would land in the first LE item.
  EXPECT_EQ(FindIstKategorie("", liste), "");
  EXPECT_EQ(FindIstKategorie("", "[=IST]"), "");
  EXPECT_EQ(FindIstKategorie("7.3", "[=IST]"), "7.3");
  // =IST returns the measured value itself and ends the search: 25 misses LE_10, and B is no
  // longer tried although 25 would meet LE_30.
  EXPECT_EQ(FindIstKategorie("25", "[A@LE_10][=IST][B@LE_30]"), "25");
  EXPECT_EQ(FindIstKategorie("2.54", "[LA<t>2,5@LE_2,5]"), "LA<t>2,5|LE_2,5") << "the criterion is read with a dot";
  EXPECT_EQ(FindIstKategorie("15", "[A@10-20]"), "A|10-20");
  EXPECT_EQ(FindIstKategorie("15", ""), "");
}

// The three parts face fields 0, 4 and 3 in that order, and "-" leaves its share unjudged. Any
// failed part gives not met; if nothing fails, at least one judged share is needed for met,
// otherwise the result is determined. Equality with a bare number has a small tolerance: against
// the share 3, 3.0004 passes and 3.001 does not.
TEST(Bruchflaechigkeit, PartsAreJudgedAgainstTheirShares) {
  const std::string ist = "95|1|2|3|4";  // fields 0, 4 and 3 are judged: 95, 4, 3
  struct {
    const char* kriterium;
    int verdict;
  } faelle[] = {
      {"- - -", kErmittelt}, {"90 - -", kNichtErfuellt},  // a bare number demands equality
      {"95 - -", kErfuellt}, {"90-100 - -", kErfuellt},  {"GE_90 - LE_2", kNichtErfuellt}, {"GE_90 - LE_3", kErfuellt},
      {"- 4 -", kErfuellt},  {"- - 3.0004", kErfuellt},  {"- - 3.001", kNichtErfuellt},    {"- EQ_4 -", kErfuellt},
  };
  for (const auto& f : faelle) EXPECT_EQ(EvaluateBruchflaechigkeit(f.kriterium, ist), f.verdict) << f.kriterium;
  EXPECT_EQ(EvaluateBruchflaechigkeit("GE_90 GE_50 LE_1", "95||||"), kErfuellt) << "empty shares are skipped";
  EXPECT_EQ(EvaluateBruchflaechigkeit("GE_90 GE_50 LE_1", "||||"), kErmittelt) << "no share judged: never met";
  // The 80 sits in field 4, which faces "-", and the 30 in field 2, which no part refers to.
  EXPECT_EQ(EvaluateBruchflaechigkeit("GE_90 - LE_1", "||30||80"), kErmittelt) << "only unjudged shares";
  // A zero counts as a value, but fields 1 and 2 alone do not, since no part is compared with
  // them.
  EXPECT_TRUE(HasBruchflaechigkeitWerte("||||0"));
  EXPECT_FALSE(HasBruchflaechigkeitWerte("|20|30||"));
  EXPECT_EQ(EvaluateBruchflaechigkeit("95.5 - -", "95,5|1|2|3|4"), kErfuellt) << "a share with a comma";
  EXPECT_EQ(EvaluateBruchflaechigkeit("95 - -", "95,5|1|2|3|4"), kNichtErfuellt);
}

// Categories Cx/y as the standards define them: x the share of crushed or
// broken grains (above 50), y that of totally rounded grains (below 10).
TEST(Bruchflaechigkeit, CategoryIsTheFirstItemMet) {
  // The three parts of an item are separated by "@" and come back joined with blanks. The NR item
  // stands first yet never wins, because judging nothing yields determined, not met. For the first
  // record, field 4 is 95 and field 3 is 1: 95 misses the bare 100, then lies within 90-100 while
  // 1 meets LE_1, giving C<t>90/1.
  const std::string liste = "[C<t>NR@-@-@-][C<t>100/0@-@100@0][C<t>90/1@-@90-100@LE_1][C<t>50/10@-@GE_50@LE_10]";
  EXPECT_EQ(FindBruchflaechigkeitKategorie("40|55|4|1|95", liste), "C<t>90/1|- 90-100 LE_1");
  EXPECT_EQ(FindBruchflaechigkeitKategorie("100|0|0|0|100", liste), "C<t>100/0|- 100 0");
  EXPECT_EQ(FindBruchflaechigkeitKategorie("30|30|35|5|60", liste), "C<t>50/10|- GE_50 LE_10");
  EXPECT_EQ(FindBruchflaechigkeitKategorie("10|20|50|20|30", liste), "");
  EXPECT_EQ(FindBruchflaechigkeitKategorie("", liste), "") << "without shares no category is reached";
  EXPECT_EQ(FindBruchflaechigkeitKategorie("||||", liste), "");
}

// A bare number is compared unrounded, so 99.5 does not pass as 100, while "100.0" and " 100" do.
// Operators and ranges keep the rounding: 99.5 becomes 100 and leaves 90-99, but stays 99.5 under
// 85-99.5.
TEST(CheckSiebAnforderung, HundredAndOperatorsAreComparedAsNumbers) {
  struct {
    const char* kriterium;
    const char* istwert;
    bool met;
  } faelle[] = {
      {"100", "100", true},     {"100", "100.0", true},    {"100", " 100", true},    {"100", "99.5", false},
      {"100", "99", false},     {"100", "", false},        {"EQ_5", "5", true},      {"EQ_5", "5.1", true},
      {"EQ_5", "5.4", true},    {"EQ_5", "5.5", false},    {"EQ_5.0", "5.1", false}, {"90-99", "89.5", true},
      {"90-99", "99.5", false}, {"85-99.5", "99.5", true}, {"LE_10", "10.4", true},  {"GE_85", "84", false},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(CheckSiebAnforderung(f.kriterium, f.istwert), f.met) << f.kriterium << " / '" << f.istwert << "'";
}

// The key also fixes how soll is read: a bare criterion for the UNTERK and UEBERK keys, a
// seven-field record for the ZWSIEB keys, a full requirement text for the FEINANTEILE keys. A key
// outside these groups yields determined, even when the value would meet the criterion.
TEST(EvaluateSiebAnforderung, RowsAreJudgedByTheGroupOfTheirKey) {
  struct {
    const char* soll;
    const char* istwert;
    const char* key;
    int verdict;
  } faelle[] = {
      {"100", "100", "UEBERK_GR_D_MAL_2", kErfuellt},
      {"100", "99", "UEBERK_GR_D_MAL_2", kNichtErfuellt},
      {"90-99", "95", "UEBERK_GR_D", kErfuellt},
      {"LE_15", "16", "UNTERK_KL_D", kNichtErfuellt},
      {"LE_5", "3", "UNTERK_KL_D_DURCH_2", kErfuellt},
      {"NURERMITTELN", "3", "UNTERK_KL_D", kErmittelt},
      {"keine Anforderung", "3", "UNTERK_KL_D", kErmittelt},
      {"1|4|8|10|SP|25|1", "20", "ZWSIEB_A0", kErfuellt},
      {"1|4|8|10|SP|25|1", "26", "ZWSIEB_A0", kNichtErfuellt},
      {"1|4||0|LE|15|1", "15", "ZWSIEB_B3", kErfuellt},
      {"1|4||0|EQ|15|1", "15.4", "ZWSIEB_C5", kErfuellt},
      {"1|4||0|XX|15|1", "15", "ZWSIEB_C5", kNichtErfuellt},
      {"x|y|f<t>3|LE_3|[f<t>3@LE_3][f<t>4@LE_4]", "3.2", "MAX_FEINANTEILE", kErfuellt},
      {"x|y|f<t>3|LE_3|[f<t>3@LE_3][f<t>4@LE_4]", "3.6", "MAX_FEINANTEILE", kNichtErfuellt},
      {"x|y|f<t>1|GE_1|", "0.4", "MIN_FEINANTEILE", kNichtErfuellt},
      {"x|y|f<t>NR|NURERMITTELN|", "0.4", "MIN_FEINANTEILE", kErmittelt},
      {"x|y|f<t>NR|*keine Anforderung*|", "0.4", "MIN_FEINANTEILE", kErmittelt},
      {"1", "42|CP", "GROBFEIN", kErmittelt},
      {"1", "2.5|MF", "FEINHEITSIEBLINIE", kErmittelt},
      {"LE_5", "3", "UEBERK_GR", kErmittelt},  // only whole keys belong to a group
  };
  for (const auto& f : faelle)
    EXPECT_EQ(EvaluateSiebAnforderung(f.soll, f.istwert, f.key), f.verdict)
        << f.key << ": " << f.soll << " / " << f.istwert;
}

// Field 4 holds the operator and field 5 its number, so GE and 50 act as GE_50 and 49.5 rounds up
// to pass. SP instead makes a range from field 3 to field 5, here 10 to 25: 9 fails although field
// 2 is 8.
TEST(CheckZwischensieb, BuildsTheCriterionFromTheRecord) {
  EXPECT_EQ(CheckZwischensieb("1|4|8|10|SP|25|1", "10"), kErfuellt);
  EXPECT_EQ(CheckZwischensieb("1|4|8|10|SP|25|1", "9"), kNichtErfuellt);
  EXPECT_EQ(CheckZwischensieb("1|4||0|GE|50|0", "49.5"), kErfuellt);
  EXPECT_EQ(CheckZwischensieb("1|4||0|GT|50|0", "50.4"), kNichtErfuellt);
  EXPECT_EQ(CheckZwischensieb("", "50"), kNichtErfuellt);
}

// The list comes first and the value second, the reverse of FindIstKategorie. An empty value is
// also treated differently: it can reach a category here.
TEST(FindFeinanteileKategorie, FirstCategoryWhoseCriterionIsMet) {
  const std::string liste = "[f<t>1,5@LE_1,5][f<t>3@LE_3][f<t>NR@=IST]";
  EXPECT_EQ(FindFeinanteileKategorie(liste, "1.54"), "f<t>1,5|LE_1,5");
  EXPECT_EQ(FindFeinanteileKategorie(liste, "2.9"), "f<t>3|LE_3");
  EXPECT_EQ(FindFeinanteileKategorie(liste, "7"), "") << "no =IST item here";
  EXPECT_EQ(FindFeinanteileKategorie("[f<t>0@EQ_0]", ""), "f<t>0|EQ_0") << "an empty value reads as 0";
}

// Keys must match as whole strings. A shortened key, an unlisted ending or a trailing blank is
// rejected, unlike the trailing blanks tolerated in criteria.
TEST(SiebGruppen, KeysBelongToExactlyOneGroup) {
  EXPECT_TRUE(IsUnterUeberkornKey("UNTERK_KL_D"));
  EXPECT_FALSE(IsUnterUeberkornKey("UNTERK_KL"));
  EXPECT_FALSE(IsUnterUeberkornKey(""));
  EXPECT_TRUE(IsZwischensiebKey("ZWSIEB_B4"));
  EXPECT_FALSE(IsZwischensiebKey("ZWSIEB_B6"));
  EXPECT_TRUE(IsFeinanteileKey("MAX_FEINANTEILE"));
  EXPECT_TRUE(IsErmittelnKey("GROBFEIN"));
  EXPECT_FALSE(IsErmittelnKey("GROBFEIN "));
}

// A number that is no verdict gives an empty text.
TEST(Verdicts, Texts) {
  EXPECT_EQ(GetVerdictText(kErmittelt), "ermittelt");
  EXPECT_EQ(GetVerdictText(kErfuellt), "ja");
  EXPECT_EQ(GetVerdictText(kNichtErfuellt), "nein");
  EXPECT_EQ(GetVerdictText(3), "");
}

}  // namespace
