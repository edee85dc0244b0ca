#include "veri/grading/istwerte.h"

#include <gtest/gtest.h>

#include "veri/grading/siebkurve.h"

namespace {

CSiebkurve Curve(const char* sizes, const char* passing) {
  CSiebkurve curve;
  curve.SetPunkte(sizes, passing);
  return curve;
}

TEST(Istwerte, CoarseFineCategoryAtHalfAMillimetre) {
  EXPECT_EQ(GrobfeinIstwert(Curve("0.063;0.5;2;8;16", "3;18;42;71;96")), "18|CP");
  struct Case {
    const char* p05;
    const char* text;
  };
  const Case cases[] = {{"5", "5|"},     {"5.4", "5|CP"},    {"30", "30|CP"},    {"30.2", "30|CP/MP"},
                        {"46", "46|MP"}, {"56", "56|MP/FP"}, {"70", "70|MP/FP"}, {"70.4", "70|FP"}};
  for (const auto& c : cases)
    EXPECT_EQ(GrobfeinIstwert(Curve("0.063;0.5;2", (std::string("1;") + c.p05 + ";100").c_str())), c.text) << c.p05;
  EXPECT_EQ(GrobfeinIstwert(Curve("1;2", "10;20")), "") << "no value below the smallest sieve";
}

TEST(Istwerte, FinenessModulus) {
  const char* sizes = "0.125;0.25;0.5;1;2;4";
  EXPECT_EQ(FeinheitsmodulIstwert(Curve(sizes, "0;25;45;65;85;100")), "2.8|CF") << "2.8 is not below 2.8";
  EXPECT_EQ(FeinheitsmodulIstwert(Curve(sizes, "0;30;50;70;90;100")), "2.6|CF/MF");
  EXPECT_EQ(FeinheitsmodulIstwert(Curve(sizes, "10;40;60;80;95;100")), "2.2|MF");
  EXPECT_EQ(FeinheitsmodulIstwert(Curve(sizes, "20;50;70;90;100;100")), "1.7|MF/FF");
  EXPECT_EQ(FeinheitsmodulIstwert(Curve(sizes, "40;70;90;100;100;100")), "1.0|FF");
  EXPECT_EQ(FeinheitsmodulIstwert(Curve(sizes, "70;90;90;100;100;100")), "0.5|");
  EXPECT_EQ(FeinheitsmodulIstwert(Curve("0.25;0.5;1;2;4", "5;30;50;70;100")), "") << "no value at 0.125 mm";
}

TEST(Istwerte, PassingAtSizesAndFines) {
  CSiebkurve curve = Curve("0.063;0.5;2;8;16", "3.46;18;42;71;96");
  EXPECT_EQ(DurchgangIstwert(curve, "8"), "71");
  EXPECT_EQ(DurchgangIstwert(curve, "22.4"), "100");
  EXPECT_EQ(DurchgangIstwert(curve, ""), "") << "no size, no value";
  EXPECT_EQ(DurchgangIstwert(curve, "0.02"), "");
  EXPECT_EQ(FeinanteilIstwert(curve), "3.5");
  EXPECT_EQ(FeinanteilIstwert(Curve("0.5;2", "18;42")), "");
}

TEST(Istwerte, IntermediateSieves) {
  CSiebkurve curve = Curve("0.063;2;4;8;16", "2;30.5;40;45;90");
  EXPECT_EQ(ZwSiebIstwert(curve, "1|2|8|||||1"), "15") << "14.5 rounds up";
  EXPECT_EQ(ZwSiebIstwert(curve, "1|4||80|SP|99.9||1"), "40");
  EXPECT_EQ(ZwSiebIstwert(curve, "1|0.02|8"), "") << "a needed value is missing";
  EXPECT_EQ(ZwSiebIstwert(curve, "0|2|8"), std::nullopt) << "not in force: left alone";
  EXPECT_EQ(ZwSiebIstwert(curve, ""), std::nullopt);

  KornTab table;
  const char* rows[][2] = {{"2", "30.5"}, {"4", "40"}, {"8", "45"}, {"16", "90"}};
  for (const auto& row : rows) table.AddZeile(row[0], "", "", row[1]);
  EXPECT_EQ(ZwSiebDifferenzIstwert(table, "1|2|8"), "15");
  EXPECT_EQ(ZwSiebDifferenzIstwert(table, "1|3|8"), "5") << "the sieve at or above 3 mm is 4 mm";
  EXPECT_EQ(ZwSiebDifferenzIstwert(table, "0|2|8"), "");
  EXPECT_EQ(ZwSiebDifferenzIstwert(table, "1|2|"), "") << "one sieve";
  EXPECT_EQ(ZwSiebDifferenzIstwert(table, "1|2|31.5"), "");
}

}  // namespace
