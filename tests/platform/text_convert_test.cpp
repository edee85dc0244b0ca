#include "platform/qt/text_convert.h"

#include <gtest/gtest.h>

namespace {

TEST(TextConvert, EveryByteSurvivesTheRoundTripThroughQString) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(platform::ToCp1252(platform::ToQString(all)), all);
}

TEST(TextConvert, ShowsWindows1252AsTheUserReadsIt) {
  EXPECT_EQ(platform::ToQString("Pr\xFC"
                                "fbericht \x80 \xBF"),
            QString::fromUtf8("Prüfbericht € ¿"));
  EXPECT_EQ(platform::ToCp1252(QString::fromUtf8("Größe ≤ 5")),
            "Gr\xF6\xDF"
            "e ? 5");
}

}  // namespace
