#include "common/value_list.h"

#include <gtest/gtest.h>

namespace {

TEST(ValueList, ValueListsAreReadUpToTheFirstEmptyItem) {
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

TEST(ValueList, JoinMapToListCleansSeparatorsAndReadsBack) {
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

TEST(ValueList, GetMapValue) {
  StringMap map{{"A", "1"}};
  EXPECT_EQ(GetMapValue(map, "A"), "1");
  EXPECT_EQ(GetMapValue(map, "B"), "");
  EXPECT_EQ(map.size(), 1u);
}

}  // namespace
