#include "common/dialog_helpers.h"

#include <gtest/gtest.h>

namespace {

using Words = std::vector<std::string>;

TEST(SplitCommandWords, SplitsAtBlanksAndKeepsQuotedBlanks) {
  struct Case {
    const char* command;
    Words words;
  } cases[] = {
      {"", {}},
      {"   ", {}},
      {"kate", {"kate"}},
      {"  gvim  -f ", {"gvim", "-f"}},
      {"code\t--wait", {"code", "--wait"}},
      {"\"/opt/Mein Editor/edit\" -n", {"/opt/Mein Editor/edit", "-n"}},
      {"'/opt/Mein Editor/edit'", {"/opt/Mein Editor/edit"}},
      {"ed --title=\"a b\"", {"ed", "--title=a b"}},
      {"ed \"\" x", {"ed", "", "x"}},
      {"ed 'it\"s'", {"ed", "it\"s"}},
      // Nothing is expanded: shell characters stay plain text.
      {"ed $HOME;rm *", {"ed", "$HOME;rm", "*"}},
      {"ed \"unclosed quote", {"ed", "unclosed quote"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitCommandWords(c.command), c.words) << c.command;
}

TEST(EditorCall, ThePathIsOneArgumentBehindTheEditorsWords) {
  EXPECT_EQ(EditorCall("gvim -f", "/daten/Kies werk/#240101120000.labnr"),
            (Words{"gvim", "-f", "/daten/Kies werk/#240101120000.labnr"}));
  EXPECT_EQ(EditorCall("\"/opt/Mein Editor/edit\"", "a b"), (Words{"/opt/Mein Editor/edit", "a b"}));
  EXPECT_TRUE(EditorCall("   ", "/x").empty());
  EXPECT_TRUE(EditorCall("\"\" -n", "/x").empty());
}

TEST(FolderOfFile, IsThePathUpToItsLastSlash) {
  EXPECT_EQ(FolderOfFile("/daten/#daten/#labornummern/#1.labnr"), "/daten/#daten/#labornummern/");
  EXPECT_EQ(FolderOfFile("/x"), "/");
  EXPECT_EQ(FolderOfFile("#1.labnr"), ".");
}

TEST(ColumnWidths, EmptyFieldsLeaveColumnsAloneAndTheMinimumRaises) {
  using Widths = std::vector<std::optional<int>>;
  EXPECT_EQ(ColumnWidthsFromText("80;;120", 3, 0), (Widths{80, std::nullopt, 120}));
  EXPECT_EQ(ColumnWidthsFromText("80;;120", 3, 100), (Widths{100, std::nullopt, 120}));
  EXPECT_EQ(ColumnWidthsFromText("80;60;120;", 2, 0), (Widths{80, 60}));
  EXPECT_EQ(ColumnWidthsFromText("", 2, 10), (Widths{std::nullopt, std::nullopt}));
  EXPECT_EQ(ColumnWidthsFromText("x;-5", 2, 0), (Widths{0, 0}));
  EXPECT_EQ(ColumnWidthsToText({80, 60, 120}), "80;60;120;");
  EXPECT_EQ(ColumnWidthsToText({}), "");
}

}  // namespace
