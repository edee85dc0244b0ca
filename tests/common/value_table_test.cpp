#include "common/value_table.h"

#include <gtest/gtest.h>

#include <random>

namespace {

std::map<std::string, std::string, std::less<>> Pairs(const ValueTable& table) {
  std::map<std::string, std::string, std::less<>> pairs;
  for (const auto& [key, value] : table) pairs.emplace(key, value);
  return pairs;
}

TEST(ValueTable, KeepsItsValuesInTheOrderOfAMapOfStrings) {
  ValueTable table;
  // As a file lists them, then out of order, replaced, longer, shorter,
  // empty, removed; umlauts sort after ASCII as bytes do.
  table.Set("A", "1");
  table.Set("B", "2");
  table.Set("\xC4RGER", "x");
  table.Set("AA", "between");
  table.Set("B", "a longer value than before, past any short-string buffer");
  table.Set("A", "");
  table.Set("C", "3");
  table.Set("C", "c");
  table.Remove("AA");
  table.Remove("missing");
  EXPECT_EQ(table.Find("A"), "");
  EXPECT_TRUE(table.Contains("A")) << "an empty value is a value";
  EXPECT_FALSE(table.Contains("AA"));
  EXPECT_EQ(table.Find("B"), "a longer value than before, past any short-string buffer");
  EXPECT_EQ(table.Find("C"), "c");
  EXPECT_EQ(table.size(), 4u);
  const std::map<std::string, std::string, std::less<>> expected = {
      {"A", ""}, {"B", "a longer value than before, past any short-string buffer"}, {"C", "c"}, {"\xC4RGER", "x"}};
  EXPECT_EQ(Pairs(table), expected);
  EXPECT_EQ(table.ToMap(), expected);
}

TEST(ValueTable, AValueSetFromItsOwnTextStaysWhole) {
  ValueTable table;
  table.Set("A", "a value long enough to move when the text grows");
  for (int i = 0; i < 50; ++i) table.Set("K" + std::to_string(i), table.Find("A"));
  table.Set(table.Find("K7"), "key taken from a value");
  EXPECT_EQ(table.Find("K49"), "a value long enough to move when the text grows");
  EXPECT_EQ(table.Find("a value long enough to move when the text grows"), "key taken from a value");
}

TEST(ValueTable, ManyChangesGiveWhatAMapGives) {
  ValueTable table;
  std::map<std::string, std::string, std::less<>> map;
  std::mt19937 random(7);
  for (int i = 0; i < 20000; ++i) {
    const std::string key = "K" + std::to_string(random() % 60);
    if (random() % 5 == 0) {
      table.Remove(key);
      map.erase(key);
    } else {
      const std::string value(random() % 40, static_cast<char>('a' + random() % 26));
      table.Set(key, value);
      map[key] = value;
    }
  }
  EXPECT_EQ(table.ToMap(), map);
  for (const auto& [key, value] : map) EXPECT_EQ(table.Find(key), value);
}

}  // namespace
