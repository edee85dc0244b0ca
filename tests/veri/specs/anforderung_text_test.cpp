#include "veri/specs/anforderung_text.h"

#include <gtest/gtest.h>

namespace {

TEST(ConvertOperator, CodesAndSymbolsBothWays) {
  const std::pair<const char*, const char*> paare[] = {
      {"LT", "<"}, {"LE", "<="}, {"GT", ">"}, {"GE", ">="}, {"EQ", "="}, {"SP", "-"},
  };
  for (const auto& [code, symbol] : paare) {
    EXPECT_EQ(ConvertOperator(code), symbol);
    EXPECT_EQ(ConvertOperator(symbol), code);
    EXPECT_EQ(GetOperatorSymbol(code), symbol);
    EXPECT_EQ(GetOperatorSymbol(symbol), "") << "a symbol is no code";
  }
  EXPECT_EQ(ConvertOperator("le"), "");
  EXPECT_EQ(ConvertOperator(""), "");
  EXPECT_EQ(ConvertOperator("LE "), "");
}

TEST(FormatAnforderung, OperatorCodesBecomeSymbols) {
  EXPECT_EQ(FormatAnforderung("LE_20"), "<=20");
  EXPECT_EQ(FormatAnforderung("keine Anforderung"), "");
  EXPECT_EQ(FormatAnforderung("GE_1|LE_5 oder LE_6"), ">=1|<=5 oder <=6");
  EXPECT_EQ(FormatAnforderung("LT_1 GT_2 EQ_3"), "<1 >2 =3");
  EXPECT_EQ(FormatAnforderung("m<t>LPC<n>0.10|10-20"), "m<t>LPC<n>0.10|10-20");
}

TEST(ConvertCrMarkup, TurnsLineBreaksTheOneWayTheTextCallsFor) {
  EXPECT_EQ(ConvertCrMarkup("a{{CR}}b  "), "a\r\nb");
  EXPECT_EQ(ConvertCrMarkup("\r\na\r\nb"), "{{CR}}a{{CR}}b");
  EXPECT_EQ(ConvertCrMarkup("a\r\nb{{CR}}c \t"), "a\r\nb{{CR}}c");
  EXPECT_EQ(ConvertCrMarkup("abc\r\n"), "abc") << "a trailing break is white space";
  EXPECT_EQ(ConvertCrMarkup(""), "");
}

TEST(GetEditTextCr, LinesJoinedByMarkersAndTrimmed) {
  EXPECT_EQ(GetEditTextCr({"erste", "zweite", ""}), "erste{{CR}}zweite");
  EXPECT_EQ(GetEditTextCr({"  a", "", "b  ", " "}), "a{{CR}}{{CR}}b");
  EXPECT_EQ(GetEditTextCr({}), "");
  const std::string lang(400, 'x');
  EXPECT_EQ(GetEditTextCr({lang}), lang) << "long lines are kept whole";
}

TEST(BoolText, RoundTrip) {
  EXPECT_EQ(BoolToText(true), "1");
  EXPECT_EQ(BoolToText(false), "0");
  EXPECT_TRUE(TextToBool("1"));
  EXPECT_TRUE(TextToBool("1 \r\n"));
  EXPECT_FALSE(TextToBool(" 1"));
  EXPECT_FALSE(TextToBool("0"));
  EXPECT_FALSE(TextToBool(""));
  EXPECT_FALSE(TextToBool("11"));
}

TEST(Datum, EightCharactersAreShownWithSeparators) {
  EXPECT_EQ(FormatIsoDatum("20240131"), "2024-01-31");
  EXPECT_EQ(FormatDeDatum("20240131"), "31.01.2024");
  EXPECT_EQ(FormatIsoDatum("abcdefgh"), "abcd-ef-gh");
  EXPECT_EQ(FormatIsoDatum("2024013"), "2024013");
  EXPECT_EQ(FormatDeDatum("2024-01-31"), "2024-01-31");
  EXPECT_EQ(FormatIsoDatum(""), "");
}

}  // namespace
