#include "common/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

struct FormatCase {
  const char* text;
  int decimals;
  double factor;
  const char* expected;
};

const FormatCase kFormatCases[] = {
    {"2.5", 0, 1, "3"},       {"-2.5", 0, 1, "-3"},        {"0.125", 2, 1, "0.13"},          {"1.005", 2, 1, "1.01"},
    {"-0.001", 2, 1, "0.00"}, {"-0.001", 0, 1, "-0"},      {"-0.00000000001", 2, 1, "0.00"}, {"   ", 1, 1, ""},
    {"abc", 1, 1, "0.0"},     {"12,5", 1, 0.1, "1.3"},     {"1234.5", 0, 1, "1235"},         {"99.95", 1, 1, "100.0"},
    {"0.0449", 1, 1, "0.0"},  {"3.14159", 4, 1, "3.1416"}, {"-0.0004", 3, 1, "0.000"},
};

struct RoundInputCase {
  const char* text;
  int decimals;
  const char* expected;
};

const RoundInputCase kRoundInputCases[] = {
    {"99.994", kAutomaticDecimals, "99.99"},
    {"100", kAutomaticDecimals, "100.0"},
    {"5999.99", kAutomaticDecimals, "6000.0"},
    {"6000", kAutomaticDecimals, "6000"},
    {"-5", kAutomaticDecimals, "-5.00"},
    {" 2,45 ", 1, "2.5"},
    {"", 2, ""},
};

void ExpectAllCases() {
  for (const auto& c : kFormatCases)
    EXPECT_EQ(FormatNumber(c.text, c.decimals, c.factor), c.expected) << c.text << " with " << c.decimals;
  for (const auto& c : kRoundInputCases) {
    std::string text = c.text;
    double value = RoundInputValue(text, c.decimals);
    EXPECT_EQ(text, c.expected) << c.text;
    EXPECT_DOUBLE_EQ(value, StringToDouble(c.expected));
  }
  EXPECT_DOUBLE_EQ(StringToDouble("12,5"), 12.5);
  EXPECT_DOUBLE_EQ(StringToDouble("-0,5"), -0.5);
  EXPECT_DOUBLE_EQ(StringToDouble("1,234.5"), 1.234);
  EXPECT_DOUBLE_EQ(StringToDouble("3,5 mm"), 3.5);
  EXPECT_DOUBLE_EQ(StringToDouble("\t5,5"), 5.0);
  EXPECT_DOUBLE_EQ(StringToDouble("1e3"), 1000.0);
  EXPECT_DOUBLE_EQ(StringToDouble(".5"), 0.5);
  EXPECT_DOUBLE_EQ(StringToDouble("x12"), 0.0);
  EXPECT_DOUBLE_EQ(StringToDouble("inf"), 0.0);
  EXPECT_EQ(FormatDouble(0.5, 0), "1");
  EXPECT_EQ(FormatDouble(-1.25, 1), "-1.3");
  EXPECT_EQ(FormatDouble(0.1 + 0.2, 2), "0.30");
  EXPECT_EQ(FormatDouble(9.995, 2), "10.00");
  EXPECT_EQ(FormatDouble(123456789.0, 3), "123456789.000");
}

TEST(Numbers, FormattingAndParsingFollowTheRules) {
  ExpectAllCases();
}

TEST(Numbers, AGermanLocaleChangesNothing) {
  const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
  ASSERT_NE(german, nullptr) << "the test machine needs the de_DE.UTF-8 locale";
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  ASSERT_STREQ(probe, "1,5") << "the locale is really active";
  ExpectAllCases();
  std::setlocale(LC_ALL, "C");
}

TEST(Numbers, MeansOfTexts) {
  std::string out;
  EXPECT_TRUE(MeanOfTwo("1.0", "", 1, 2, out));
  EXPECT_EQ(out, "1.00");
  EXPECT_FALSE(MeanOfTwo("", "", 1, 2, out));
  EXPECT_EQ(out, "");
  EXPECT_TRUE(MeanOfThree("1", "2", "4", 0, 2, out));
  EXPECT_EQ(out, "2.33");
  EXPECT_TRUE(MeanOfFour("1,5", "2,5", " ", "", 1, 1, out));
  EXPECT_EQ(out, "1.3") << "a text of blanks counts as a value 0";
  EXPECT_DOUBLE_EQ(MeanOrEmpty(10, 4, 1, out), 2.5);
  EXPECT_EQ(out, "2.5");
  EXPECT_DOUBLE_EQ(MeanOrEmpty(10, 0, 1, out), 0.0);
  EXPECT_EQ(out, "");
  EXPECT_DOUBLE_EQ(FormatPositiveOrEmpty(-1, 1, out), 0.0);
  EXPECT_EQ(out, "");
}

TEST(Numbers, ComputedCellsShowNoInfinityAndZeroOnlyWhereZeroIsAValue) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Fall {
    double wert;
    const char *positiv, *nichtNegativ;
  };
  const Fall faelle[] = {
      {1.25, "1.3", "1.3"}, {0.0, "", "0.0"}, {-0.0, "", "0.0"}, {-0.04, "", ""},
      {inf, "", ""},        {-inf, "", ""},   {nan, "", ""},
  };
  for (const Fall& fall : faelle) {
    std::string out = "alt";
    FormatPositiveOrEmpty(fall.wert, 1, out);
    EXPECT_EQ(out, fall.positiv) << fall.wert;
    out = "alt";
    FormatNonNegativeOrEmpty(fall.wert, 1, out);
    EXPECT_EQ(out, fall.nichtNegativ) << fall.wert;
  }
  std::string out;
  EXPECT_DOUBLE_EQ(MeanOrEmpty(inf, 2, 1, out), 0.0);
  EXPECT_EQ(out, "");
}

TEST(Numbers, SmallHelpers) {
  EXPECT_DOUBLE_EQ(RoundOneDecimal(2.25), 2.3);
  EXPECT_DOUBLE_EQ(RoundOneDecimal(-2.25), -2.3);
  EXPECT_EQ(SeparatorsToDot("1,2:3;4"), "1.2.3.4");
  EXPECT_TRUE(IsNumberText(" 12,5 "));
  EXPECT_TRUE(IsNumberText("-3"));
  EXPECT_FALSE(IsNumberText("12,5 mm"));
  EXPECT_FALSE(IsNumberText("1.2.3"));
  EXPECT_FALSE(IsNumberText(""));
}

TEST(Numbers, PlainConversionStopsAtAComma) {
  EXPECT_DOUBLE_EQ(TextToDouble("31,5"), 31.0);
  EXPECT_DOUBLE_EQ(TextToDouble(" 0.063 "), 0.063);
  EXPECT_DOUBLE_EQ(TextToDouble("-2.5e1x"), -25.0);
  EXPECT_DOUBLE_EQ(TextToDouble(""), 0.0);
  EXPECT_DOUBLE_EQ(TextToDouble("abc"), 0.0);
  EXPECT_DOUBLE_EQ(TextToDouble("12.5|7"), 12.5);
}

TEST(Numbers, NumbersBeyondTheRangeOfADoubleGoToZeroOrInfinity) {
  // Too small to hold: as good as 0, never infinitely large.
  EXPECT_EQ(StringToDouble("1e-400"), 0.0);
  EXPECT_EQ(TextToDouble("-2.5e-999"), 0.0);
  EXPECT_EQ(FormatNumber("1e-400", 2, 1), "0.00");
  EXPECT_EQ(StringToDouble("0.5e-330"), 0.0);
  EXPECT_EQ(StringToDouble("1e400"), HUGE_VAL);
  EXPECT_EQ(StringToDouble("-1e400"), -HUGE_VAL);
  EXPECT_EQ(StringToDouble("0.001e312"), HUGE_VAL);
}

TEST(Numbers, ARoundedValueIsTheValueOfTheRoundedText) {
  // Texts that need rounding and texts that are their own rounding, at the
  // edges: signs, zeros, a point without decimals, many digits, commas,
  // spaces, exponents, ties, and random plain numbers.
  std::vector<std::string> texts = {"45",
                                    "-45",
                                    "+45",
                                    "-0",
                                    "-0.0",
                                    "0.0",
                                    "5.",
                                    ".5",
                                    "-.5",
                                    "2.5",
                                    "-2.5",
                                    "1.005",
                                    "0.125",
                                    "12.345",
                                    "99.95",
                                    "-0.0004",
                                    "1e3",
                                    "1,5",
                                    " 12",
                                    "12 ",
                                    "abc",
                                    "",
                                    ".",
                                    "-",
                                    "12.3.4",
                                    "12a",
                                    "100",
                                    "999999999999999",
                                    "9999999999999999",
                                    "123456789012345.5",
                                    "0.000001",
                                    "0.0000001"};
  std::mt19937 random(7);
  for (int i = 0; i < 5000; ++i) {
    const int decimals = static_cast<int>(random() % 8);
    const double value = std::uniform_real_distribution<double>(-200, 200)(random);
    texts.push_back(FormatDouble(value, decimals));
    // Ties and near-ties at every decimal.
    texts.push_back(FormatDouble(std::round(value * 100) / 100, 2) + "5");
    texts.push_back(FormatDouble(std::round(value * 100) / 100, 2) + "4999999999");
  }
  for (const std::string& text : texts)
    for (int decimals = 0; decimals <= 8; ++decimals)
      EXPECT_EQ(RoundedValue(text, decimals), TextToDouble(FormatNumber(text, decimals, 1.0)))
          << "\"" << text << "\" to " << decimals;
}

TEST(Numbers, ExponentFormRoundsLikeTheFixedForm) {
  struct Case {
    double value;
    int decimals;
    const char* expected;
  };
  const Case cases[] = {
      {0.00032, 3, "3.200e-04"},    {0.0116 * 0.0625, 3, "7.250e-04"},
      {0.00072505, 3, "7.251e-04"}, {0.000725049, 3, "7.250e-04"},
      {0.0, 3, "0.000e+00"},        {123456.0, 2, "1.23e+05"},
      {9.9995, 3, "1.000e+01"},     {-0.0015, 1, "-1.5e-03"},
      {-0.00155, 1, "-1.6e-03"},    {2.5, 0, "3e+00"},
      {1e-120, 2, "1.00e-120"},     {6.25e-4, 2, "6.25e-04"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatExponent(c.value, c.decimals), c.expected) << c.value;
}

TEST(DecimalsFrom, FormatWithDecimalsOfTakesTheDecimalsOfTheReference) {
  EXPECT_EQ(FormatWithDecimalsOf("2.345", "1.20"), "2.35");
  EXPECT_EQ(FormatWithDecimalsOf("2.345", "15"), "2");
  EXPECT_EQ(FormatWithDecimalsOf("2.345", "1.2  "), "2.3") << "trailing blanks of the reference do not count";
  EXPECT_EQ(FormatWithDecimalsOf("20,4", "20"), "20");
  EXPECT_EQ(FormatWithDecimalsOf("-0.0004", "0.000"), "0.000");
  EXPECT_EQ(FormatWithDecimalsOf("", "1.20"), "");
}

TEST(DecimalsFrom, FormatByDecimalsCode) {
  struct Case {
    const char* text;
    const char* code;
    const char* expected;
  } cases[] = {
      {"3,14159", "2", "3.14"},
      {"-0.0004", "3", "0.000"},
      {"2500", "e2", "2.5E+3"},
      {"100", "e", "1.00000E+2"},
      {"0.5", "g", "0.5"},
      {"0.5", "G", "1"},
      {"", "2", ""},
      {"   ", "g", ""},
      {" 2.5 ", " 0 ", "3"},
      {"0.000123", "g", "0.000123"},
      {"0", "g", "0"},
      {"1234567", "g", "1.23457e+06"},
      {"0.00012", "e1", "1.2E-4"},
      {"2.5", "runden_auf_0", "3"},
      {"1.25", "auf 5%", "1"},
      {"abc", "1", "0.0"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    FormatByDecimalsCode(text, c.code);
    EXPECT_EQ(text, c.expected) << "'" << c.text << "' with code '" << c.code << "'";
  }
}

TEST(DecimalsFrom, FormattingIgnoresTheUsersLocale) {
  const char* previous = std::setlocale(LC_ALL, nullptr);
  std::string saved = previous ? previous : "C";
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale installed";
  std::string g = "0.5", e = "2500";
  FormatByDecimalsCode(g, "g");
  FormatByDecimalsCode(e, "e2");
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(g, "0.5");
  EXPECT_EQ(e, "2.5E+3");
}

TEST(DecimalsFrom, NormalizeDecimalTextKeepsTheWrittenDecimals) {
  EXPECT_EQ(NormalizeDecimalText(" 1,50 "), "1.50");
  EXPECT_EQ(NormalizeDecimalText("7"), "7");
  EXPECT_EQ(NormalizeDecimalText("2.5abc"), "2.5000");
  EXPECT_EQ(NormalizeDecimalText("  "), "");
}

}  // namespace
