#include "common/name_table.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

TEST(NameTable, FindsEachNameAmongManyAndNothingElse) {
  // Names as a shared lab-number folder holds them, close to each other.
  std::vector<std::string> names;
  for (int i = 0; i < 20000; ++i) names.push_back("#2301" + std::to_string(1000000 + i) + ".labnr");
  auto nameOf = [&](size_t at) -> std::string_view { return names[at]; };
  for (bool reserved : {false, true}) {
    NameTable table;
    if (reserved) table.Reserve(names.size());
    for (size_t i = 0; i < names.size(); ++i) ASSERT_EQ(table.Insert(names[i], i, nameOf), i);
    EXPECT_EQ(table.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) ASSERT_EQ(table.Find(names[i], nameOf), i) << names[i];
    for (const char* other : {"", "#23012000000.labnr", "#23011000000.labn", "#23011000000.labnr ", "x"})
      EXPECT_EQ(table.Find(other, nameOf), NameTable::npos) << other;
  }
  EXPECT_EQ(NameTable().Find("a", nameOf), NameTable::npos);
}

TEST(NameTable, AnInsertKeepsTheFirstPlaceAnAssignTakesTheNew) {
  const std::vector<std::string> names = {"a", "b", "a", "c", "b"};
  auto nameOf = [&](size_t at) -> std::string_view { return names[at]; };
  const size_t before[] = {NameTable::npos, NameTable::npos, 0, NameTable::npos, 1};
  NameTable first, last;
  for (size_t i = 0; i < names.size(); ++i) {
    first.Insert(names[i], i, nameOf);
    EXPECT_EQ(last.Assign(names[i], i, nameOf), before[i]) << i << ": the place it put out of force";
  }
  EXPECT_EQ(first.Insert("a", 9, nameOf), 0u);
  EXPECT_EQ(first.size(), 3u);
  EXPECT_EQ(last.size(), 3u);
  for (auto [name, inFirst, inLast] : {std::tuple{"a", 0u, 2u}, {"b", 1u, 4u}, {"c", 3u, 3u}}) {
    EXPECT_EQ(first.Find(name, nameOf), inFirst) << name;
    EXPECT_EQ(last.Find(name, nameOf), inLast) << name;
  }
}

}  // namespace
