#include "veri/grading/kennwerte.h"

#include <gtest/gtest.h>

#include <string>

#include "common/numbers.h"
#include "veri/grading/siebkurve.h"

namespace {

KENNWERTE Compute(double d10, double d30, double d60, double p0063 = -1, double p2 = -1) {
  KENNWERTE k;
  k.d10 = d10;
  k.d30 = d30;
  k.d60 = d60;
  k.p0063 = p0063;
  k.p2 = p2;
  ComputeKennwerte(k);
  return k;
}

CKornKennwerte Store(const KENNWERTE& k) {
  CKornKennwerte store;
  store.SetWert("kw_d10", k.d10);
  store.SetWert("kw_d30", k.d30);
  store.SetWert("kw_d60", k.d60);
  store.SetWert("kw_U", k.U);
  store.SetWert("kw_C", k.Cc);
  store.SetWert("kw_Korvelt", k.kC);
  store.SetText("kw_Hazen", k.kHazen);
  store.SetText("kw_Bodengruppe", k.bodengruppe);
  return store;
}

TEST(Kennwerte, UniformityCurvatureAndConductivity) {
  KENNWERTE k = Compute(0.2, 0.6, 1.5);
  EXPECT_DOUBLE_EQ(k.U, 7.5);
  EXPECT_DOUBLE_EQ(k.Cc, 1.2);
  EXPECT_DOUBLE_EQ(k.kC, 0.2 * 0.008 * 0.2);
  EXPECT_EQ(k.kHazen, "- (U >= 5)");
  CKornKennwerte store = Store(k);
  EXPECT_EQ(store.GetText(0), "7.5");
  EXPECT_EQ(store.GetText(1), "1.2");
  EXPECT_EQ(store.GetText(2), "3.200e-04");
  EXPECT_EQ(store.GetText(3), "- (U >= 5)");
  EXPECT_EQ(store.GetText(4), "0.200");
  EXPECT_EQ(store.GetText(5), "") << "d15 was not stored";

  k = Compute(0.25, 0.35, 0.5);
  EXPECT_DOUBLE_EQ(k.U, 2.0);
  EXPECT_EQ(Store(k).GetText(2), "6.250e-04");
  EXPECT_EQ(k.kHazen, "7.250e-04");
}

TEST(Kennwerte, ConductivityClassesByTheRoundedUniformityCoefficient) {
  struct Case {
    double d60;  // with d10 = 0.1
    double u;
    double c;
  };
  const Case cases[] = {{0.094, 0.9, -1},   {0.19, 1.9, 0.011},  {0.2, 2.0, 0.010},   {0.29, 2.9, 0.010},
                        {0.3, 3.0, 0.009},  {0.494, 4.9, 0.009}, {0.496, 5.0, 0.008}, {0.99, 9.9, 0.008},
                        {1.0, 10.0, 0.007}, {1.99, 19.9, 0.007}, {2.0, 20.0, 0.006}};
  for (const auto& c : cases) {
    KENNWERTE k = Compute(0.1, 0.2, c.d60);
    EXPECT_DOUBLE_EQ(k.U, c.u) << c.d60;
    if (c.c < 0)
      EXPECT_EQ(k.kC, -1.0) << "below 0.95 no estimate";
    else
      EXPECT_NEAR(k.kC, c.c * 0.01, 1e-15) << c.d60;
  }
}

TEST(Kennwerte, DValuesKeepThreeDecimalsPassingValuesAreRoundedFirst) {
  KENNWERTE k;
  k.d10 = 0.12345;
  k.d60 = 2.5198;
  k.d85 = 7.0005;
  k.p0063 = 4.96;
  k.p2 = 60.5;
  ComputeKennwerte(k);
  EXPECT_DOUBLE_EQ(k.d10, 0.123);
  EXPECT_DOUBLE_EQ(k.d60, 2.52);
  EXPECT_DOUBLE_EQ(k.d85, 7.001) << "ties away from zero";
  EXPECT_DOUBLE_EQ(k.p0063, 5.0);
  EXPECT_DOUBLE_EQ(k.p2, 61);
  EXPECT_EQ(k.d15, -1.0) << "undetermined stays -1";
}

TEST(Kennwerte, SoilGroups) {
  struct Case {
    double d10, d30, d60, p0063, p2;
    const char* group;
  };
  const Case cases[] = {
      {0.1, 0.2, 0.6, 3, 40, "GE"},                                         // U 6.0
      {0.1, 0.349, 0.61, 3, 40, "GW"},                                      // U 6.1, Cc 2.0
      {0.1, 0.234, 0.61, 3, 70, "SI"},                                      // U 6.1, Cc 0.9
      {0.1, 0.2, 0.6, 4.96, 40, "GU, GT"},                                  // 4.96 rounds to 5.0
      {0.1, 0.2, 0.6, 4.94, 40, "GE"},     {0.1, 0.2, 0.6, 3, 60.4, "GE"},  // 60.4 rounds to 60
      {0.1, 0.2, 0.6, 3, 60.6, "SE"},                                       // 61
      {0.1, 0.2, 0.6, 15, 70, "SU, ST"},   {0.1, 0.2, 0.6, 20, 40, "GU*, GT*"}, {0.1, 0.2, 0.6, 40, 70, "SU*, ST*"},
      {0.1, 0.2, 0.6, 45, 40, "-"},        {0.1, 0.2, 0.6, -1, 40, "-"},  // no fines value
      {-1, 0.2, 0.6, 3, 40, "-"},                                         // no d10
  };
  for (const auto& c : cases) {
    KENNWERTE k = Compute(c.d10, c.d30, c.d60, c.p0063, c.p2);
    EXPECT_EQ(k.bodengruppe, c.group) << c.d30 << " " << c.p0063 << " " << c.p2;
  }
}

TEST(Kennwerte, WithoutD10NothingIsDerived) {
  KENNWERTE k = Compute(-1, 0.6, 1.5, 3, 40);
  EXPECT_EQ(k.U, -1.0);
  EXPECT_EQ(k.Cc, -1.0);
  EXPECT_EQ(k.kC, -1.0);
  EXPECT_EQ(k.kHazen, "-");
  EXPECT_EQ(k.bodengruppe, "-");
  CKornKennwerte store = Store(k);
  for (int row : {0, 1, 2, 4}) EXPECT_EQ(store.GetText(row), "") << row;
  EXPECT_EQ(store.GetText(3), "-");
  EXPECT_EQ(store.GetText(10), "-");
}

TEST(Kennwerte, CurvatureNeedsD30) {
  KENNWERTE k = Compute(0.1, -1, 0.6, 3, 40);
  EXPECT_DOUBLE_EQ(k.U, 6.0) << "U needs only d10 and d60";
  EXPECT_EQ(k.Cc, -1.0);
  EXPECT_EQ(k.bodengruppe, "-");
  EXPECT_EQ(Store(k).GetText(1), "");
}

TEST(KornKennwerte, TableAndStore) {
  EXPECT_STREQ(CKornKennwerte::GetZeile(-1).key, "kw_U");
  EXPECT_STREQ(CKornKennwerte::GetZeile(11).key, "kw_U");
  EXPECT_STREQ(CKornKennwerte::GetZeile(10).label, "Bodengruppe");
  EXPECT_EQ(CKornKennwerte::GetZeile(8).feldId, 1601);
  EXPECT_EQ(CKornKennwerte::GetZeile(10).checkId, 1604);
  CKornKennwerte store;
  store.SetWert("kw_U", 3.2);
  EXPECT_EQ(store.GetText(0), "3.2");
  store.SetWert("kw_U", 0);
  EXPECT_EQ(store.GetText(0), "");
  store.SetWert("kw_U", 3.2);
  store.SetWert("kw_U", -1);
  EXPECT_EQ(store.GetText(0), "");
  EXPECT_EQ(store.GetText(11), "");
  EXPECT_EQ(store.GetText(-1), "");
}

TEST(KornKennwerte, SelectionText) {
  CKornKennwerte store;
  store.SetWert("kw_U", 3.2);
  store.SetWert("kw_d10", 0.125);
  store.SetWert("kw_d60", 0.4);
  store.SetText("kw_Hazen", "1.813e-04");
  store.SetText("kw_Bodengruppe", "-");
  EXPECT_EQ(store.GetAuswahlText("#kw_U#kw_d10#"),
            "U [-]\xBF"
            "3.2|d10 [mm]\xBF"
            "0.125");
  EXPECT_EQ(store.GetAuswahlText("#"), "");
  EXPECT_EQ(store.GetAuswahlText("#kw_C#"), "") << "a chosen row without a value gives nothing";
  EXPECT_EQ(store.GetAuswahlText(""),
            "U [-]\xBF"
            "3.2|k (Hazen) [m/s]\xBF"
            "1.813e-04|d10 [mm]\xBF"
            "0.125|d60 [mm]\xBF"
            "0.400|"
            "Bodengruppe\xBF-");
}

TEST(KornKennwerte, FilledFromTheCurve) {
  CSiebkurve curve;
  curve.SetPunkte("0.063;0.125;0.25;0.5;1;2;4;8;16;31.5", "2.0;5;12;25;40;55;70;85;95;100");
  CKornKennwerte store;
  store.SetWert("kw_d15", 99);  // replaced completely
  KENNWERTE k = store.Fill(curve);
  EXPECT_EQ(store.GetText(8), "2.520");
  EXPECT_EQ(FormatDouble(k.p0063, 1), "2.0");
  EXPECT_DOUBLE_EQ(k.p2, 55);
  EXPECT_EQ(store.GetText(4), FormatDouble(k.d10, 3));
  EXPECT_EQ(store.GetText(5), FormatDouble(k.d15, 3));
  EXPECT_NE(store.GetText(5), "99.000");
  EXPECT_EQ(store.GetText(10), k.bodengruppe);
  EXPECT_EQ(store.GetText(0), FormatDouble(k.U, 1));

  // An empty sieve set gives no curve: nothing is determined.
  CSiebkurve empty;
  empty.SetPunkte("", "2.0;100");
  k = store.Fill(empty);
  EXPECT_EQ(FormatDouble(k.p0063, 1), "-1.0");
  EXPECT_EQ(store.GetAuswahlText(""), "k (Hazen) [m/s]\xBF-|Bodengruppe\xBF-");
}

}  // namespace
