#include "common/record_string.h"

#include <gtest/gtest.h>

#include "common/case_folding.h"

namespace {

struct FieldCase {
  const char* text;
  int index;
  const char* expected;
};

TEST(RecordString, GetFieldAtTheEdges) {
  const FieldCase cases[] = {
      {"a|b|c", 0, "a"}, {"a|b|c", 2, "c"}, {"a|b|c", 3, ""}, {"a|b|c", -1, ""},
      {"a||c", 1, ""},   {"", 0, ""},       {"a|b|", 2, ""},  {"|x", 1, "x"},
  };
  for (const auto& c : cases) EXPECT_EQ(GetField(c.text, '|', c.index), c.expected) << c.text << " #" << c.index;
}

TEST(RecordString, CountFields) {
  EXPECT_EQ(CountFields("", "|"), 1);
  EXPECT_EQ(CountFields("a|b|", '|'), 3);
  EXPECT_EQ(CountFields("a~~~~~~b", "~~~"), 3);
}

TEST(RecordString, GetTokenWithALongSeparator) {
  const char* lock = "computername===PC1~~~username===u1~~~";
  EXPECT_EQ(GetToken(lock, "~~~", 0), "computername===PC1");
  EXPECT_EQ(GetToken(lock, "~~~", 1), "username===u1");
  EXPECT_EQ(GetToken(lock, "~~~", 2), "");
  EXPECT_EQ(GetToken(lock, "~~~", 3), "");
  EXPECT_EQ(GetToken("a===b===c", "===", 1), "b");
}

TEST(RecordString, GetEnclosedFindsNestedAndUnclosedItems) {
  EXPECT_EQ(GetEnclosed("[a][b]", '[', ']', 1), "b");
  EXPECT_EQ(GetEnclosed("[a][b", '[', ']', 1), "");
  EXPECT_EQ(GetEnclosed("[a[b]c]", '[', ']', 0), "a[b");
  EXPECT_EQ(GetEnclosed("[a[b]c]", '[', ']', 1), "b");
  EXPECT_EQ(GetEnclosed("[a]", '[', ']', -1), "");
  const std::string wrapped =
      "<\xBF<0001\xBF"
      "LA<t>20<n>>\xBF><\xBF<0002\xBFSZ>\xBF>";
  EXPECT_EQ(GetEnclosedText(wrapped, "<\xBF<", ">\xBF>", 1), "0002\xBFSZ");
}

TEST(RecordString, SetFieldPadsAndReportsChanges) {
  std::string text = "a|b";
  EXPECT_TRUE(SetField(text, '|', 3, "x"));
  EXPECT_EQ(text, "a|b||x");
  text = "a|b";
  EXPECT_FALSE(SetField(text, '|', 1, "b"));
  EXPECT_FALSE(SetField(text, '|', -1, "z"));
  EXPECT_EQ(text, "a|b");
}

TEST(RecordString, SetEnclosedTextRebuildsTheWholeList) {
  std::string text = "x[a]y[b]z";
  EXPECT_TRUE(SetEnclosedText(text, "[", "]", 3, "d"));
  EXPECT_EQ(text, "[a][b][][d]");
  EXPECT_FALSE(SetEnclosedText(text, '[', ']', 0, "a"));
}

TEST(RecordString, SubFields) {
  std::string text = "k|1@2@3|z";
  EXPECT_EQ(GetSubField(text, 1, 2), "3");
  EXPECT_TRUE(SetSubField(text, "9", 1, 4));
  EXPECT_EQ(text, "k|1@2@3@@9|z");
  std::vector<int> numbers;
  GetFieldIntList("x|12@ -3@abc@7x", numbers, 4, 1);
  EXPECT_EQ(numbers, (std::vector<int>{12, -3, 0, 7}));
  std::string list;
  EXPECT_TRUE(SetFieldIntList(list, {1, 2}, 2, 1));
  EXPECT_EQ(list, "|1@2");
  EXPECT_TRUE(SetSubFieldInt(list, 5, 1));
  EXPECT_EQ(list, "|1@2|@5");
  std::string first;
  GetFirstSubValue("a|b@c", first);
  EXPECT_EQ(first, "b");
}

TEST(RecordString, ReplaceAllScansOnAfterEachReplacement) {
  std::string text = "aa";
  EXPECT_EQ(ReplaceAll(text, "a", "aa"), 2);
  EXPECT_EQ(text, "aaaa");
  text = "a|b|c";
  EXPECT_EQ(ReplaceAll(text, "|", ";"), 2);
  EXPECT_EQ(text, "a;b;c");
  text = "Kies kIES";
  EXPECT_EQ(ReplaceNoCase(text, "kies", "Sand", true), 2);
  EXPECT_EQ(text, "Sand Sand");
  text = "a\r\nb\nc\rd\r\n\r\n";
  LineBreaksToBlanks(text);
  EXPECT_EQ(text, "a b c d  ") << "CR LF is one break";
}

TEST(RecordString, InsertDeleteAndFind) {
  std::string text = "ab";
  InsertAt(text, 4, "x");
  EXPECT_EQ(text, "ab  x");
  DeleteAt(text, 1, -1);
  EXPECT_EQ(text, "a");
  DeleteAt(text, 5, 1);
  EXPECT_EQ(text, "a");
  text = "abcdef";
  ReplaceAt(text, 1, 2, "XY");
  EXPECT_EQ(text, "aXYdef");
  EXPECT_EQ(ReverseFind("1.2.3", "."), 3);
  EXPECT_EQ(ReverseFind(".5", "."), 0);
  EXPECT_EQ(ReverseFind(".", "."), 0);
  EXPECT_EQ(ReverseFind("5", "."), -1);
  EXPECT_EQ(ReverseFindNoCase("aXbx", 'x', 2), 1);
  EXPECT_EQ(ReverseFindNoCase("aXbx", "X", -1), 3);
  EXPECT_EQ(ReverseFindNoCase("aXbx", "x", -2), -1);
  EXPECT_EQ(FindCharNoCase("abCc", 'c', 0), 2);
  EXPECT_EQ(FindNoCase("Kies", "IE", 0), 1);
  EXPECT_EQ(FindFrom("abc", "c", 5), -1);
}

TEST(RecordString, CompareNoCaseFoldsLettersAndOrdersByBytes) {
  EXPECT_EQ(CompareNoCaseCp1252("Kies", "kIES"), 0);
  EXPECT_LT(CompareNoCaseCp1252("a", "B"), 0) << "folding comes before the byte order";
  EXPECT_GT(CompareNoCaseCp1252("b", "A"), 0);
  EXPECT_LT(CompareNoCaseCp1252("10", "9"), 0) << "numbers compare as text";
  EXPECT_LT(CompareNoCaseCp1252("ab", "abc"), 0);
  EXPECT_LT(CompareNoCaseCp1252("z", "\xE4"), 0) << "high bytes compare unsigned";
  EXPECT_EQ(CompareNoCaseCp1252("", ""), 0);
}

// The searching helpers fold the accented letters as every comparison
// without case does: "Öl" is found in "ÖL" and "öl".
TEST(RecordString, TheNoCaseHelpersFoldUmlauts) {
  EXPECT_EQ(FindNoCase("Heiz\xD6L und \xF6l", "\xF6l", 0), 4);
  EXPECT_EQ(FindNoCase("Heiz\xD6L und \xF6l", "\xD6L", 5), 11);
  EXPECT_EQ(FindCharNoCase("Stra\xDF"
                           "e \xC4pfel",
                           '\xE4', 0),
            7);
  EXPECT_EQ(FindCharNoCase("Stra\xDF"
                           "e",
                           'S', 1),
            -1)
      << "\xDF is no s";
  EXPECT_EQ(ReverseFindNoCase("\xE4pfel \xC4PFEL", "\xE4pfel", -1), 6);
  std::string text = "\xC4pfel und \xE4PFEL";
  EXPECT_EQ(ReplaceNoCase(text, "\xE4pfel", "Birnen", true), 2);
  EXPECT_EQ(text, "Birnen und Birnen");
}

TEST(RecordString, TrimRemovesWhiteSpaceButNotHighBytes) {
  EXPECT_EQ(TrimmedCopy(" \t a b \r\n"), "a b");
  EXPECT_EQ(TrimmedCopy("\xA0x\xA0"), "\xA0x\xA0");
}

}  // namespace
