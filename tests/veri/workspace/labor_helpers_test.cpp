#include "veri/workspace/labor_helpers.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

TEST(LaborHelpers, FormatWithDecimalsOfTakesTheDecimalsOfTheReference) {
  EXPECT_EQ(FormatWithDecimalsOf("2.345", "1.20"), "2.35");
  EXPECT_EQ(FormatWithDecimalsOf("2.345", "15"), "2");
  EXPECT_EQ(FormatWithDecimalsOf("2.345", "1.2  "), "2.3") << "trailing blanks of the reference do not count";
  EXPECT_EQ(FormatWithDecimalsOf("20,4", "20"), "20");
  EXPECT_EQ(FormatWithDecimalsOf("-0.0004", "0.000"), "0.000");
  EXPECT_EQ(FormatWithDecimalsOf("", "1.20"), "");
}

TEST(LaborHelpers, FormatByDecimalsCode) {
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

TEST(LaborHelpers, FormattingIgnoresTheUsersLocale) {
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

TEST(LaborHelpers, NormalizeDecimalTextKeepsTheWrittenDecimals) {
  EXPECT_EQ(NormalizeDecimalText(" 1,50 "), "1.50");
  EXPECT_EQ(NormalizeDecimalText("7"), "7");
  EXPECT_EQ(NormalizeDecimalText("2.5abc"), "2.5000");
  EXPECT_EQ(NormalizeDecimalText("  "), "");
}

TEST(LaborHelpers, ValueListsAreReadUpToTheFirstEmptyItem) {
  const std::string list =
      "A=1|B\xBF"
      "2|C=3|D\xBF"
      "x=y|ohne|E=";
  EXPECT_EQ(GetListValue(list, "B"), "2");
  EXPECT_EQ(GetListValue(list, "C"), "3");
  EXPECT_EQ(GetListValue(list, "D"), "x=y") << "0xBF wins over an earlier '='";
  EXPECT_EQ(GetListValue(list, "ohne"), "");
  EXPECT_EQ(GetListValue(list, "X"), "");
  EXPECT_EQ(GetListValue("A=1||C=3", "C"), "") << "the empty item ends the list";
  EXPECT_EQ(GetListValue("AUSWAAGEN\xBF"
                         "1200@800  \t",
                         "AUSWAAGEN"),
            "1200@800");
  EXPECT_EQ(GetListValue("A=1|A=2", "A"), "1") << "the first item wins";

  StringMap map{{"alt", "bleibt"}};
  ParseListToMap(
      "A=1|A=2|ohne|B\xBF"
      "2||C=3",
      map);
  EXPECT_EQ(map, (StringMap{{"alt", "bleibt"}, {"A", "2"}, {"B", "2"}}));
}

TEST(LaborHelpers, JoinMapToListCleansSeparatorsAndReadsBack) {
  EXPECT_EQ(JoinMapToList({}), "");
  EXPECT_EQ(JoinMapToList({{"K", "x|y"}}), "K\xBFx;y");
  StringMap map{{"AUSWAAGEN", "1200@800"},
                {"K\xBF",
                 "a\xBF"
                 "b"},
                {"LEER", ""},
                {"M", "&%$"}};
  std::string list = JoinMapToList(map);
  EXPECT_EQ(list,
            "AUSWAAGEN\xBF"
            "1200@800|K \xBF"
            "a b|LEER\xBF|M\xBF&%$");
  StringMap back;
  ParseListToMap(list, back);
  EXPECT_EQ(back, (StringMap{{"AUSWAAGEN", "1200@800"}, {"K ", "a b"}, {"LEER", ""}, {"M", "&%$"}}));
}

TEST(LaborHelpers, SmallLookups) {
  StringMap map{{"A", "1"}};
  EXPECT_EQ(GetMapValue(map, "A"), "1");
  EXPECT_EQ(GetMapValue(map, "B"), "");
  EXPECT_EQ(map.size(), 1u);
  EXPECT_EQ(StripKeyPrefix("PC_LA_SPLITT"), "LA_SPLITT");
  EXPECT_EQ(StripKeyPrefix("PC_"), "");
  EXPECT_EQ(StripKeyPrefix("P"), "");
}

TEST(LaborHelpers, FormatPruefkriteriumTitle) {
  std::string key;
  EXPECT_EQ(FormatPruefkriteriumTitle(
                "+|DIN EN 1097-2 Abs. 5|15|PC_LA_SPLITT|Los Angeles Splitt|Asphalt, SoB, ToB|1,1|1,0|ja|M.-%", key),
            "Los Angeles Splitt DIN EN 1097-2 Abs. 5  [M.-%]");
  EXPECT_EQ(key, "PC_LA_SPLITT");
  EXPECT_EQ(FormatPruefkriteriumTitle("|DIN EN 1097-6|7|PC_3ROHDICHTEWASSER|3x Rohdichte||||| ", key),
            "3x Rohdichte DIN EN 1097-6  [-]");
  EXPECT_EQ(FormatPruefkriteriumTitle("", key), "   [-]");
  EXPECT_EQ(key, "");
}

TEST(LaborHelpers, LookupVorschriftKuerzel) {
  const std::string list = "[0001=TL][0002=TL Gestein]";
  EXPECT_EQ(LookupVorschriftKuerzel(list, "0002"), "TL Gestein");
  EXPECT_EQ(LookupVorschriftKuerzel(list, "0003"), "3");
  EXPECT_EQ(LookupVorschriftKuerzel(list, "000"), "");
  EXPECT_EQ(LookupVorschriftKuerzel("", "0010"), "10");
  EXPECT_EQ(LookupVorschriftKuerzel("[0001=A][0001=B=C]", "0001"), "B") << "the last match wins, cut at '='";
  EXPECT_EQ(LookupVorschriftKuerzel("[0001=A][][0001=B]", "0001"), "A") << "an empty item ends the list";
  EXPECT_EQ(LookupVorschriftKuerzel("[0001=A", "0001"), "1") << "an unclosed item is no item";
  EXPECT_EQ(LookupVorschriftKuerzel("[[0001=A]", "0001"), "A") << "items are searched from each '['";
}

TEST(LaborHelpers, ReportNumberAndFindings) {
  StringMap zeugnis{
      {"NR", "12/7-#/23"}, {"VORSCHRIFTENKUERZEL", "[0001=TLG][0002=SoB]"}, {"V_0002_ZEUGNISODERBEFUND", "Befund"}};
  EXPECT_EQ(FormatZeugnisNummer(zeugnis, "0002"), "12/7-SoB/23");
  EXPECT_EQ(FormatZeugnisNummer(zeugnis, "0007"), "12/7-7/23");
  EXPECT_EQ(FormatZeugnisNummer({{"NR", "12/7/23"}}, "0002"), "12/7/23");
  EXPECT_EQ(GetZeugnisOderBefund(zeugnis, "0002"), "Befund");
  EXPECT_EQ(GetZeugnisOderBefund(zeugnis, "0001"), "");
}

}  // namespace
