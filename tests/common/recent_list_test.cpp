#include "common/recent_list.h"

#include <gtest/gtest.h>

namespace {

TEST(RecentList, TheBoxShowsTheEntriesUpToTheFirstEmptyOneAndOneEmptyItem) {
  struct Case {
    const char* list;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {"", {""}},   {"A|B", {"A", "B", ""}},     {"x|y", {"x", "y", ""}}, {"x||y", {"x", ""}},
      {"|x", {""}}, {"Wasser|", {"Wasser", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(RecentListItems(c.list), c.items) << c.list;
}

TEST(RecentList, ATypedTextIsTrimmedAndLosesSeparatorsAndBrackets) {
  EXPECT_EQ(CleanRecentEntry("  a|b  "), "a b");
  EXPECT_EQ(CleanRecentEntry(" \t "), "");
  EXPECT_EQ(CleanRecentEntry("0/32 [mm]"), "0/32  mm ");
  // A pasted text keeps its line breaks; the store's file holds one key a line.
  EXPECT_EQ(CleanRecentEntry("Halde 3\r\nNord\nOst\r"), "Halde 3 Nord Ost");
}

TEST(RecentList, TheEditorShowsOneEntryPerLine) {
  EXPECT_EQ(RecentListToEditorText("x|y"), "x\r\ny\r\n");
  EXPECT_EQ(RecentListToEditorText("x||y"), "x\r\n");
  EXPECT_EQ(RecentListToEditorText(""), "");
}

TEST(RecentList, TheEditorsLinesBecomeTheList) {
  struct Case {
    const char* text;
    const char* list;
  };
  const Case cases[] = {
      {"a\r\n b \r\n\r\nc ", "a| b|c "},       // blanks before a break go, empty lines go
      {"a\n b \n\nc ", "a| b|c "},             // the same with LF line ends
      {"", ""},                                // everything deleted
      {"   \r\n\r\n", ""},                     // lines of blanks alone disappear
      {"\r\n\r\nx\r\ny\r\n\r\n", "x|y"},       // separators at both ends go
      {"Sieb [mm]\r\n", "Sieb  mm"},           // brackets would cut the stored list
      {"  eingerueckt\r\n", "  eingerueckt"},  // blanks at the start of a line stay
  };
  for (const auto& c : cases) EXPECT_EQ(EditorTextToRecentList(c.text), c.list) << c.text;
}

TEST(RecentList, AListSurvivesTheEditorUnchanged) {
  const std::string list = "4/8| 0/2|Kies 2/32";
  EXPECT_EQ(EditorTextToRecentList(RecentListToEditorText(list)), list);
}

}  // namespace
