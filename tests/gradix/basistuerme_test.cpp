#include "gradix/basistuerme.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/numbers.h"
#include "common/record_string.h"
#include "tests/support/temp_dir.h"

namespace {

const std::string kShipped = std::string(GRAVIMO_SOURCE_DIR) + "/systemdaten/#basistuerme";

TEST(Basistuerme, ReadsBlocksWhateverTheKeyOrder) {
  std::vector<BASISTURM> tuerme = ParseBasistuerme(
      "; Kommentar\r\n"
      "BEZEICHUNG=ausserhalb\r\n"
      "TURM_START\r\n"
      "SIEBE=0.063 1 2  \r\n"
      "BEMERKUNG=a=b\r\n"
      "BEZEICHUNG=Turm A\r\n"
      "TURM_STOPP\r\n"
      "TURM_START\n"
      "BEZEICHNUNG=mit N\n"
      "BEZEICHUNG\n"
      "SIEBE=0.063 4\n"
      "TURM_STOPP\n");
  ASSERT_EQ(tuerme.size(), 2u);
  EXPECT_EQ(tuerme[0].bezeichnung, "Turm A");
  EXPECT_EQ(tuerme[0].siebe, "0.063 1 2") << "trailing blanks cut";
  EXPECT_EQ(tuerme[0].bemerkung, "a=b") << "split at the first =";
  EXPECT_EQ(tuerme[1].bezeichnung, "") << "the key is spelled without N";
  EXPECT_EQ(tuerme[1].siebe, "0.063 4");
}

TEST(Basistuerme, UnfinishedAndStrayBlockMarkers) {
  std::vector<BASISTURM> tuerme = ParseBasistuerme(
      "TURM_STOPP\nTURM_START\nBEZEICHUNG=verloren\nTURM_START\nBEZEICHUNG=B\nTURM_STOPP\nTURM_STOPP\n"
      "TURM_START\nBEZEICHUNG=offen\n");
  ASSERT_EQ(tuerme.size(), 1u);
  EXPECT_EQ(tuerme[0].bezeichnung, "B");
}

TEST(Basistuerme, MissingFileIsReported) {
  testing_support::TempDir dir;
  std::vector<BASISTURM> tuerme{{"alt", "0.063 1", ""}};
  EXPECT_FALSE(LoadBasistuerme(dir / "#basistuerme", tuerme));
  EXPECT_EQ(tuerme.size(), 1u);
}

// The shipped towers: ascending sieves, each offered (holding "0.063 "), with
// the towers the material editor is expected to offer.
TEST(Basistuerme, ShippedTowers) {
  std::vector<BASISTURM> tuerme;
  ASSERT_TRUE(LoadBasistuerme(kShipped, tuerme));
  std::vector<std::string> siebe;
  for (const BASISTURM& t : tuerme) {
    EXPECT_FALSE(t.bezeichnung.empty());
    EXPECT_NE(t.siebe.find("0.063 "), std::string::npos) << t.bezeichnung;
    double previous = 0;
    for (int n = 0; n < CountFields(t.siebe, ' '); ++n) {
      std::string sieb = GetField(t.siebe, ' ', n);
      ASSERT_TRUE(IsNumberText(sieb)) << t.bezeichnung << ": '" << sieb << "'";
      EXPECT_GT(TextToDouble(sieb), previous) << t.bezeichnung;
      previous = TextToDouble(sieb);
    }
    siebe.push_back(t.siebe);
  }
  auto has = [&](const std::string& s) { return std::find(siebe.begin(), siebe.end(), s) != siebe.end(); };
  EXPECT_TRUE(has("0.063 0.125 0.25 0.5 1 2 4 5.6 8 11.2 16 22.4 31.5 45 63")) << "basic set plus set 1";
  EXPECT_TRUE(has("0.063 0.125 0.25 0.5 1 2 4 8 11.2 16 22.4 31.5 45"));
  bool filler = false;
  for (const std::string& s : siebe) filler = filler || s.starts_with("0.02 0.063 ");
  EXPECT_TRUE(filler) << "a filler tower with 0.02";
}

}  // namespace
