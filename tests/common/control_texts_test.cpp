// Plain-text rules behind the small controls and the persistent list.
#include <gtest/gtest.h>

#include "common/list_layout.h"
#include "common/month_list.h"
#include "common/restrict_text.h"
#include "common/text_literal.h"

namespace {

TEST(MonthEntries, NewestFirstOverFourYears) {
  const auto entries = MonthEntries(2025);
  ASSERT_EQ(entries.size(), 49u);
  EXPECT_EQ(entries[0], "");
  EXPECT_EQ(entries[1], "12.2025");
  EXPECT_EQ(entries[12], "01.2025");
  EXPECT_EQ(entries[13], "12.2024");
  EXPECT_EQ(entries[48], "01.2022");
}

TEST(RestrictText, TheDefaultSetTakesWhatALabNumberMayHold) {
  for (char c : std::string("A-17_b\b")) EXPECT_TRUE(IsAllowedChar(kRestrictDefaultChars, c)) << int(c);
  for (char c : "ä./ ,|]\r\n"_cp) EXPECT_FALSE(IsAllowedChar(kRestrictDefaultChars, c)) << int(c);
  EXPECT_EQ(FilterAllowed(kRestrictDefaultChars, "23-0|01]\r\nx"), "23-001x");
  EXPECT_TRUE(IsAllowedText(kRestrictDefaultChars, "23-001"));
  EXPECT_FALSE(IsAllowedText(kRestrictDefaultChars, "23]"));
  EXPECT_FALSE(IsAllowedText("", "a"));
}

TEST(ListLayout, NumbersAreReadUpToTheFirstEmptyField) {
  EXPECT_EQ(ParseLayoutNumbers("20;100;"), (std::vector<int>{20, 100}));
  EXPECT_EQ(ParseLayoutNumbers("20;;100;"), (std::vector<int>{20}));
  EXPECT_EQ(ParseLayoutNumbers("x;-5;"), (std::vector<int>{0, -5}));
  EXPECT_EQ(ParseLayoutNumbers(""), (std::vector<int>{}));
  EXPECT_EQ(ParseColumnOrder("2;0;", 3), (std::vector<int>{2, 0, 0}));
  EXPECT_EQ(FormatLayoutNumbers({20, 100, 80}), "20;100;80;");
}

TEST(ListLayout, AnOrderMustNameEachColumnOnce) {
  EXPECT_TRUE(IsColumnPermutation({2, 0, 1}, 3));
  EXPECT_FALSE(IsColumnPermutation({2, 0, 0}, 3));
  EXPECT_FALSE(IsColumnPermutation({0, 1}, 3));
  EXPECT_FALSE(IsColumnPermutation({0, 1, 3}, 3));
}

}  // namespace
