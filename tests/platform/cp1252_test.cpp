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

}  // namespace
