#include "gradix/kategorie_listen.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

const std::string kSystem = std::string(GRAVIMO_SOURCE_DIR) + "/systemdaten/";
using Liste = std::vector<std::string>;

TEST(KategorieListen, PrefixesBetweenStartAndStopp) {
  const std::string text = "; Kommentar\r\nSTART\r\n[A]\r\nx\r\n[]\r\n[B<t>1<n>]\r\nSTOPP\r\n[C]\r\n";
  EXPECT_EQ(ParseUnterUeberPraefixe(text), (Liste{"A", "B<t>1<n>"}));
  EXPECT_EQ(ParseUnterUeberPraefixe("[A]\n[B]\n"), Liste{}) << "no START: no prefix";
  EXPECT_EQ(ParseUnterUeberPraefixe("START\n[A]\n[A]\n"), (Liste{"A", "A"})) << "to the end, duplicates kept";
}

TEST(KategorieListen, IntermediateSieveCategoriesKeepEmptyLines) {
  EXPECT_EQ(ParseZwischensiebKategorien("vorher [X]\nSTART\n[G<t>T15<n>]\nohne Klammern\n[NR]\nSTOPP\n[Y]\n"),
            (Liste{"G<t>T15<n>", "", "NR"}));
  EXPECT_EQ(ParseZwischensiebKategorien("[X]\n"), Liste{});
  EXPECT_EQ(ParseZwischensiebKategorien("START\n[A]\n"), Liste{"A"});
}

TEST(KategorieListen, MissingFilesAreReported) {
  testing_support::TempDir dir;
  Liste liste;
  EXPECT_FALSE(LoadUnterUeberPraefixe(dir / kUnterUeberPraefixDatei, liste));
  EXPECT_FALSE(LoadZwischensiebKategorien(dir / kZwischensiebDatei, liste));
}

TEST(KategorieListen, ShippedLists) {
  Liste praefixe, kategorien;
  ASSERT_TRUE(LoadUnterUeberPraefixe(kSystem + kUnterUeberPraefixDatei, praefixe));
  EXPECT_EQ(praefixe, (Liste{"G<t>C<n>", "G<t>F<n>", "G<t>NG<n>", "G<t>A<n>", "O<t>C<n>"}));
  for (const std::string& p : praefixe) EXPECT_EQ(p.find('|'), std::string::npos);
  ASSERT_TRUE(LoadZwischensiebKategorien(kSystem + kZwischensiebDatei, kategorien));
  EXPECT_EQ(kategorien.size(), 5u);
  for (const std::string& k : kategorien) EXPECT_TRUE(k.starts_with("G<t>") && k.ends_with("<n>")) << k;
}

}  // namespace
