#include "common/key_value_file.h"

#include <gtest/gtest.h>

#include <map>

#include "common/cr_marker.h"

namespace {

TEST(CrMarker, EncodesEveryLineBreakAndDecodesWithTheBreakThePlaceNeeds) {
  EXPECT_EQ(EncodeCrMarker("a\r\nb\nc\rd"), "a{{CR}}b{{CR}}c{{CR}}d");
  EXPECT_EQ(EncodeCrMarker("\n\r\n"), "{{CR}}{{CR}}");
  EXPECT_EQ(EncodeCrMarker("ohne"), "ohne");
  EXPECT_EQ(DecodeCrMarker("a{{CR}}b"), "a\nb");
  EXPECT_EQ(DecodeCrMarker("a{{CR}}b{{CR}}", "\r\n"), "a\r\nb\r\n");
  EXPECT_EQ(DecodeCrMarker("Betonwerk{{CR}}Niederlassung", ", "), "Betonwerk, Niederlassung");
  EXPECT_EQ(DecodeCrMarker("{{CR"), "{{CR") << "a cut marker stays";
  EXPECT_EQ(DecodeCrMarker(EncodeCrMarker("x\r\ny")), "x\ny");
}

// A report or plant file is whole only with the empty line after its last
// pair, as FormatKeyValueText ends it; a text cut at a line end before that
// lost pairs without a trace.
TEST(KeyValueFile, ATextIsWholeOnlyWithTheEmptyLineAfterItsLastPair) {
  const std::string written = FormatKeyValueText(std::map<std::string, std::string>{{"A", "1"}, {"B", "2"}});
  ASSERT_EQ(written, "A=1\nB=2\n\n\n");
  struct {
    const char* text;
    bool whole;
  } cases[] = {
      {"A=1\nB=2\n\n\n", true},
      {"A=1\r\nB=2\r\n\r\n\r\n", true},
      {"A=1\nB=2\n\n", true},
      {"A=1\r\nB=2\r\n\r\n\r", true},
      {"A=1\nB=2\n\n;Kommentar\n", true},
      {"A=1\nB=2\n;Kommentar\n\n", true},
      {"A=1\nB=2   \n \t\n", true},
      {"A=1\nB=2\n", false},
      {"A=1\r\nB=2\r\n\r", false},
      {"A=1\n", false},
      {"A=1\nB=", false},
      {"A=1\nB=2\n\n;Komm", false},
      {"", false},
      {"\n", true},
  };
  for (const auto& c : cases) EXPECT_EQ(EndsWithEmptyLine(c.text), c.whole) << c.text;
}

TEST(KeyValueFile, ALineSplitsAtItsFirstEqualsSign) {
  struct Case {
    const char* line;
    bool pair;
    const char* key;
    const char* value;
  } cases[] = {
      {"NAME=Kieswerk Nord", true, "NAME", "Kieswerk Nord"},
      {"FORMEL=a=b \t", true, "FORMEL", "a=b"},
      {"LEER=", true, "LEER", ""},
      {"=wert", true, "", "wert"},
      {"; NAME=Kommentar", false, "", ""},
      {"ohne Gleichheitszeichen", false, "", ""},
      {"", false, "", ""},
      {" ;KEY=x", true, " ;KEY", "x"},
  };
  for (const Case& c : cases) {
    auto pair = ParseKeyValueLine(c.line);
    ASSERT_EQ(pair.has_value(), c.pair) << c.line;
    if (!pair) continue;
    EXPECT_EQ(pair->key, c.key) << c.line;
    EXPECT_EQ(pair->value, c.value) << c.line;
  }
}

TEST(KeyValueFile, WritesNonEmptyValuesInOrderWithTheirLineBreaksMarked) {
  const std::map<std::string, std::string> values{{"B", "zwei\r\nZeilen"}, {"A", "1"}, {"LEER", ""}};
  const std::string text = FormatKeyValueText(values);
  EXPECT_EQ(text, "A=1\nB=zwei{{CR}}Zeilen\n\n\n");
  auto pair = ParseKeyValueLine("B=zwei{{CR}}Zeilen");
  ASSERT_TRUE(pair);
  EXPECT_EQ(DecodeCrMarker(pair->value, "\r\n"), "zwei\r\nZeilen");
}

}  // namespace
