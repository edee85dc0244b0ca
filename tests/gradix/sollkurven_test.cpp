#include "gradix/sollkurven.h"

#include <gtest/gtest.h>

#include "common/numbers.h"
#include "common/record_string.h"
#include "tests/support/temp_dir.h"

namespace {

const std::string kShipped = std::string(GRAVIMO_SOURCE_DIR) + "/systemdaten/#sollkurven";
using Liste = std::vector<std::string>;

TEST(Sollkurven, RecordsJoinTheirLines) {
  Liste records = ParseSollkurven(
      "# Kommentar\r\n"
      "[ausserhalb]\r\n"
      "START\r\n"
      "[0/32][A]  \r\n"
      "# auch hier ein Kommentar\r\n"
      "  [0 0|32 100][][]\r\n"
      "STOPP\r\n"
      "STOPP\r\n"
      "START\n[verworfen]\nSTART\n[0/8][B][][][SDV]\nSTOPP\n"
      "START\n[offen]\n");
  EXPECT_EQ(records, (Liste{"[0/32][A]  [0 0|32 100][][]", "[0/8][B][][][SDV]"}))
      << "leading blanks are record text, trailing ones are cut";
  EXPECT_EQ(SollkurveKorngroesse(records[0]), "0/32");
  EXPECT_EQ(SollkurveName(records[0]), "A");
  EXPECT_FALSE(IsMdvSollkurve(records[0]));
  EXPECT_TRUE(IsMdvSollkurve(records[1]));
  EXPECT_TRUE(IsMdvSollkurve("[0/8][B][][][MDV]"));
}

// A material is offered the records written for its whole "d/D" text.
TEST(Sollkurven, OfferedByTheWholeSizeCode) {
  const Liste records = {"[0/32][A][][][]", "[0/325][B][][][]", "[0/8][C][][][]", "[16/32][D][][][]",
                         "[0/8]",           "x[0/32][E][][]"};
  EXPECT_EQ(FilterSollkurven(records, "0/32"), Liste{records[0]});
  EXPECT_EQ(FilterSollkurven(records, "0/8"), Liste{records[2]}) << "a record shorter than nine characters is none";
  EXPECT_EQ(FilterSollkurven(records, "16/32"), Liste{records[3]});
  EXPECT_EQ(FilterSollkurven(records, "2/8"), Liste{});
}

TEST(Sollkurven, MissingFileIsReported) {
  testing_support::TempDir dir;
  Liste records;
  EXPECT_FALSE(LoadSollkurven(dir / kSollkurvenDatei, records));
}

// Every shipped curve: two limit lines whose points run up the sieves and
// the passing, the lower line never above the upper one.
TEST(Sollkurven, ShippedEnvelopes) {
  Liste records;
  ASSERT_TRUE(LoadSollkurven(kShipped, records));
  ASSERT_FALSE(FilterSollkurven(records, "0/32").empty());
  for (const std::string& record : records) {
    SCOPED_TRACE(record);
    EXPECT_FALSE(SollkurveName(record).empty());
    EXPECT_EQ(FilterSollkurven({record}, SollkurveKorngroesse(record)), Liste{record});
    std::vector<std::pair<double, double>> linien[2];
    for (int field = 2; field <= 3; ++field) {
      std::string list = GetEnclosed(record, '[', ']', field);
      for (int n = 0; n < CountFields(list, '|'); ++n) {
        std::string point = GetField(list, '|', n);
        ASSERT_EQ(CountFields(point, ' '), 2) << point;
        linien[field - 2].push_back({TextToDouble(GetField(point, ' ', 0)), TextToDouble(GetField(point, ' ', 1))});
      }
    }
    ASSERT_EQ(linien[0].size(), linien[1].size());
    for (size_t i = 0; i < linien[0].size(); ++i) {
      EXPECT_EQ(linien[0][i].first, linien[1][i].first);
      EXPECT_LE(linien[0][i].second, linien[1][i].second);
      for (const auto& linie : linien) {
        EXPECT_GE(linie[i].second, 0);
        EXPECT_LE(linie[i].second, 100);
        if (i > 0) {
          EXPECT_GT(linie[i].first, linie[i - 1].first);
          EXPECT_GE(linie[i].second, linie[i - 1].second);
        }
      }
    }
    EXPECT_EQ(linien[0].back().second, 100) << "both lines end at the largest grain";
  }
}

}  // namespace
