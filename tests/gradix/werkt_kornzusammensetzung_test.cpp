#include "gradix/werkt_kornzusammensetzung.h"

#include <gtest/gtest.h>

namespace {

TEST(WerktypKornzusammensetzung, Display) {
  EXPECT_EQ(FormatWerktypKornzusammensetzung("0.063 5|2 40"), "0.063/5%,  2/40%");
  EXPECT_EQ(FormatWerktypKornzusammensetzung(""), "");
  EXPECT_EQ(FormatWerktypKornzusammensetzung("1 10||2 20"), "1/10%") << "stops at the first empty entry";
}

TEST(WerktypKornzusammensetzung, RowsFollowTheTower) {
  std::vector<WerktypSiebzeile> zeilen = WerktypZeilen("0.063 1 2 4", "2.0 50|2 40|0.063 5|8 90|2 45|4 60 ca.");
  ASSERT_EQ(zeilen.size(), 4u);
  EXPECT_EQ(zeilen[0].durchgang, "5");
  EXPECT_EQ(zeilen[1].durchgang, "");
  EXPECT_EQ(zeilen[2].durchgang, "45") << "sieve texts match exactly, the later entry wins";
  EXPECT_EQ(zeilen[3].durchgang, "60") << "only the part before a blank";
  EXPECT_EQ(FormatWerktypWert(zeilen), "0.063 5|2 45|4 60") << "entries off the tower are dropped";
}

TEST(WerktypKornzusammensetzung, TypedPassingAsStored) {
  EXPECT_EQ(NormalisiereDurchgang(" 4,5 "), "4.5");
  EXPECT_EQ(NormalisiereDurchgang("5|6"), "5 6") << "a bar would split the entry";
  std::vector<WerktypSiebzeile> zeilen = WerktypZeilen("0.063 2", "");
  zeilen[1].durchgang = NormalisiereDurchgang("4,5");
  EXPECT_EQ(FormatWerktypWert(zeilen), "2 4.5");
  zeilen[1].durchgang = NormalisiereDurchgang("  ");
  EXPECT_EQ(FormatWerktypWert(zeilen), "") << "an empty passing removes the entry";
}

}  // namespace
