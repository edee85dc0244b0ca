// The specification catalogue shipped in systemdaten/.
#include <gtest/gtest.h>

#include <set>

#include "tests/support/temp_dir.h"
#include "veri/specs/vorschrift.h"

namespace {

const std::string kPath = std::string(GRAVIMO_SOURCE_DIR) + "/systemdaten/#vorschriften";

TEST(SystemdatenVorschriften, CatalogueIsCompleteAndReadable) {
  const std::string bytes = testing_support::ReadBytes(kPath);
  ASSERT_FALSE(bytes.empty());
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "CR LF line ends, byte " << i;
    }
  }
  EXPECT_EQ(bytes.find("\xC3"), std::string::npos) << "Windows-1252, not UTF-8";

  VorschriftListe list;
  ASSERT_TRUE(LoadVorschriftenFile(list, kPath));
  ASSERT_GE(list.size(), 8u);
  std::set<std::string> ids;
  for (const VORSCHRIFT& v : list) {
    EXPECT_TRUE(ids.insert(v.ID).second) << "duplicate id " << v.ID;
    EXPECT_EQ(v.ID.size(), 4u) << v.ID;
    EXPECT_FALSE(v.NAT_BEZ.empty()) << v.ID;
    EXPECT_FALSE(v.EURO_BEZ.empty()) << v.ID;
    EXPECT_FALSE(v.ANWENDUNGSBEREICH.empty()) << v.ID;
    EXPECT_TRUE(v.FEINANTEILE_KEIN_SOLLIST_VERGLEICH.empty() || v.FEINANTEILE_KEIN_SOLLIST_VERGLEICH == "1");
  }
  // Every product standard a German aggregates plant delivers to is there.
  std::string all;
  for (const VORSCHRIFT& v : list) all += v.FormatBezeichnung() + "\n";
  for (const char* standard : {"DIN EN 13043", "DIN EN 12620", "DIN EN 13242", "DIN EN 13139", "DIN EN 13450",
                               "TL Gestein-StB", "TL SoB-StB", "TL Pflaster-StB"})
    EXPECT_NE(all.find(standard), std::string::npos) << standard;
}

}  // namespace
