#include "common/name_blocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A listing keeps names while it goes on: each stays where it was put,
// followed by a zero (the file system takes it as it is), however many
// follow it; the places come back in the order the names were added.
TEST(NameBlocks, KeepsEachNameWhereItWasPutHoweverManyFollow) {
  NameBlocks blocks;
  std::vector<std::string> names;
  std::vector<uint32_t> places;
  std::vector<const char*> where;
  // Names of a shared lab-number folder, the longest a folder holds among
  // them, and an empty one: many blocks of them.
  for (int i = 0; i < 20000; ++i) {
    names.push_back(i % 1000 == 999 ? std::string(255, static_cast<char>('a' + i % 26))
                    : i == 5000     ? std::string()
                                    : "#2301" + std::to_string(1000000 + i) + ".labnr");
    places.push_back(blocks.Add(names.back()));
    ASSERT_NE(places.back(), NameBlocks::npos) << i;
    where.push_back(blocks.Name(places.back()).data());
  }
  EXPECT_EQ(blocks.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string_view name = blocks.Name(places[i]);
    ASSERT_EQ(name, names[i]) << i;
    EXPECT_EQ(name.data(), where[i]) << i << ": never moved";
    EXPECT_EQ(name.data()[name.size()], '\0') << i;
  }
  std::vector<uint32_t> inOrder;
  blocks.ForEachPlace([&](uint32_t place) { inOrder.push_back(place); });
  EXPECT_EQ(inOrder, places);

  EXPECT_EQ(blocks.Add(std::string(70000, 'x')), NameBlocks::npos) << "longer than any name of a folder";
  EXPECT_EQ(blocks.size(), names.size());
  blocks.clear();
  EXPECT_EQ(blocks.size(), 0u);
  blocks.ForEachPlace([](uint32_t) { ADD_FAILURE() << "none left"; });
}

}  // namespace
