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
