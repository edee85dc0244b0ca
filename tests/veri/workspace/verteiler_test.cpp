#include "veri/workspace/verteiler.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(Verteiler, ColumnsAreReadAsUpperAndLowerEntries) {
  const VerteilerTabelle t = ParseVerteiler("Auftraggeber@1-fach|Werk@2-fach|Archiv");
  EXPECT_EQ(t[0].oben, "Auftraggeber");
  EXPECT_EQ(t[0].unten, "1-fach");
  EXPECT_EQ(t[1].oben, "Werk");
  EXPECT_EQ(t[1].unten, "2-fach");
  EXPECT_EQ(t[2].oben, "Archiv");
  EXPECT_EQ(t[2].unten, "");
  EXPECT_EQ(t[3].oben, "");
  EXPECT_EQ(ParseVerteiler("1|2|3|4|5|6|7|8|9|10|11")[9].oben, "10") << "ten columns at most";
}

TEST(Verteiler, TheTextLeavesOutColumnsWithoutAnUpperEntryAndDropsSeparators) {
  struct Fall {
    std::vector<std::pair<std::string, std::string>> spalten;
    std::string text;
  };
  const Fall faelle[] = {
      {{{"A", "1"}, {"", "2"}, {"C", "3"}}, "A@1|C@3"},
      {{{" A@B|C ", " x "}}, "ABC@x"},
      {{{"Werk [intern]", "1]"}}, "Werk (intern)@1)"},
      {{{"@|", "1"}, {"B", ""}}, "B@"},
      {{{"  ", "1"}}, ""},
      {{}, ""},
  };
  for (const Fall& fall : faelle) {
    VerteilerTabelle t;
    for (size_t i = 0; i < fall.spalten.size(); ++i) t[i] = {fall.spalten[i].first, fall.spalten[i].second};
    EXPECT_EQ(FormatVerteiler(t), fall.text) << fall.text;
  }
  // Read back, the stored columns stand side by side.
  const VerteilerTabelle wieder = ParseVerteiler("A@1|C@3");
  EXPECT_EQ(wieder[1].oben, "C");
  EXPECT_EQ(FormatVerteiler(wieder), "A@1|C@3");
}

}  // namespace
