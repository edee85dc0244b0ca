#include "common/case_folding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/text_literal.h"

namespace {

struct FoldCase {
  std::string upper;
  std::string lower;
};

// Every letter pair of Windows-1252; "ß" and the signs × ÷ have no partner.
TEST(CaseFolding, EveryLetterPairFoldsBothWays) {
  const std::vector<FoldCase> cases = {
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz"},
      {"ÄÖÜ"_cp, "äöü"_cp},
      {"ÀÁÂÃÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕØÙÚÛÝÞ"_cp, "àáâãåæçèéêëìíîïðñòóôõøùúûýþ"_cp},
      {"ŠŒŽŸ"_cp, "šœžÿ"_cp},
      {"ß×÷"_cp, "ß×÷"_cp},
      {"0-9 _[]|@\xBF", "0-9 _[]|@\xBF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToLowerCp1252(c.upper), c.lower) << c.upper;
    EXPECT_EQ(ToUpperCp1252(c.lower), c.upper) << c.lower;
    EXPECT_TRUE(EqualsNoCaseCp1252(c.upper, c.lower)) << c.upper;
  }
  int letters = 0;
  for (int c = 0; c < 256; ++c) {
    const auto byte = static_cast<unsigned char>(c);
    if (LowerCp1252Byte(byte) != byte) {
      ++letters;
      EXPECT_EQ(UpperCp1252Byte(LowerCp1252Byte(byte)), byte) << c;
    }
  }
  EXPECT_EQ(letters, 26 + 30 + 4) << "A-Z, À-Þ without ×, Š Œ Ž Ÿ";
}

struct CompareCase {
  std::string a;
  std::string b;
  int order;
};

TEST(CaseFolding, ComparesWithoutRegardToCase) {
  const std::vector<CompareCase> cases = {
      {"ÖL"_cp, "öl"_cp, 0},
      {"Äpfel"_cp, "äPFEL"_cp, 0},
      {"STRAßE"_cp, "straße"_cp, 0},
      {"STRASSE", "straße"_cp, -1},
      {"ABC", "abd", -1},
      {"AB", "ABC", -1},
      {"", "", 0},
      {"Zement", "äpfel"_cp, -1},
      {"_", "a", -1},
      {"Ärger"_cp, "ÄRGERLICH"_cp, -1},
  };
  for (const auto& c : cases) {
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    EXPECT_EQ(sign(CompareNoCaseCp1252(c.a, c.b)), c.order) << c.a << " / " << c.b;
    EXPECT_EQ(sign(CompareNoCaseCp1252(c.b, c.a)), -c.order) << c.b << " / " << c.a;
    EXPECT_EQ(EqualsNoCaseCp1252(c.a, c.b), c.order == 0) << c.a << " / " << c.b;
  }
}

TEST(CaseFolding, FindsTheFirstEntryThatBeginsWithATypedText) {
  const std::vector<std::string> entries = {"DIN EN 933-1", "DIN EN 933-10",
                                            "\xDC"
                                            "berkorn"};
  EXPECT_EQ(FindPrefixNoCaseCp1252(entries, "din en 933-1"), 0);
  EXPECT_EQ(FindPrefixNoCaseCp1252(entries, "DIN EN 933-10"), 1);
  EXPECT_EQ(FindPrefixNoCaseCp1252(entries,
                                   "\xFC"
                                   "ber"),
            2);
  EXPECT_EQ(FindPrefixNoCaseCp1252(entries, "DIN EN 933-2"), -1);
  EXPECT_EQ(FindPrefixNoCaseCp1252(entries, ""), -1);
}

}  // namespace
