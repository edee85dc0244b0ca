#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, EveryByteSurvivesTheRoundTripThroughUtf8) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(platform::Utf8ToCp1252(platform::Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, MapsTheCharactersOfTheGermanLabTexts) {
  EXPECT_EQ(platform::Cp1252ToUtf8("\xE4\xF6\xFC\xDF\xC4\xB0\xBF\x80"), "äöüßÄ°¿€");
  EXPECT_EQ(platform::Utf8ToCp1252("Prüfbericht – 5 €"),
            "Pr\xFC"
            "fbericht \x96 5 \x80");
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(platform::Utf8ToCp1252("a\xE2\x88\x9A"
                                   "b"),
            "a?b");                                  // square root sign
  EXPECT_EQ(platform::Utf8ToCp1252("x\xC3"), "x?");  // cut sequence
}

// A file name in a message: what Windows-1252 can show as it is, every
// other byte (a name that is no UTF-8, a character the code page lacks, a
// control character) as "\x" and its hex digits, so that the user finds
// the file; never "?".
TEST(Cp1252, AFileNameIsShownSoThatItsFileCanBeFound) {
  const struct {
    std::string name, shown;
  } cases[] = {
      {"#230103080000.labnr", "#230103080000.labnr"},
      {"Prüfung 5 €.labnr",
       "Pr\xFC"
       "fung 5 \x80.labnr"},
      {"\xFF\xFEx.labnr", "\\xFF\\xFEx.labnr"},
      {"x\xC3.labnr", "x\\xC3.labnr"},
      {"a\xE2\x88\x9A.labnr", "a\\xE2\\x88\\x9A.labnr"},
      {"zwei\nZeilen\t.labnr", "zwei\\x0AZeilen\\x09.labnr"},
      {"\xC2\x81.labnr", "\\xC2\\x81.labnr"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::FileNameToCp1252(c.name), c.shown) << c.name;
}

}  // namespace
