#include "veri/workspace/workspace_files.h"

#include <gtest/gtest.h>

#include <set>

#include "common/log.h"
#include "tests/support/temp_dir.h"
#include "veri/specs/system_daten.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;
using Map = std::map<std::string, std::string>;

TEST(Nennkornsiebe, OnlyPairsInsideTheSectionCount) {
  Map siebe;
  ParseNennkornsiebe(
      "1=1\r\n; Kommentar\r\nNENNKORN_SIEB_START\r\n;8=8\r\n2=2  \r\n32=31.5\r\nohne\r\n  4=4\r\n"
      "NENNKORN_SIEB_STOPP\r\n63=63\r\n",
      siebe);
  EXPECT_EQ(siebe, (Map{{"2", "2"}, {"32", "31.5"}, {"  4", "4"}}));
}

TEST(Nennkornsiebe, AMissingFileIsReported) {
  TempDir dir;
  Map siebe;
  EXPECT_FALSE(LoadNennkornsiebe(dir / "#nennkornsiebe", siebe));
  WriteBytes(dir / "#nennkornsiebe", "");
  EXPECT_TRUE(LoadNennkornsiebe(dir / "#nennkornsiebe", siebe));
}

TEST(Nennkornsiebe, TheShippedListHoldsTheGermanNominalSizes) {
  Map siebe;
  ASSERT_TRUE(LoadNennkornsiebe(GRAVIMO_INSTALL_DIR "/#systemdaten/#nennkornsiebe", siebe));
  EXPECT_EQ(siebe["0.063"], "0.063");
  EXPECT_EQ(siebe["2"], "2");
  EXPECT_EQ(siebe["5"], "5.6");
  EXPECT_EQ(siebe["11"], "11.2");
  EXPECT_EQ(siebe["22"], "22.4");
  EXPECT_EQ(siebe["32"], "31.5");
  EXPECT_EQ(siebe["63"], "63");
  std::set<std::string> sizes;
  for (const auto& [key, size] : siebe) EXPECT_TRUE(sizes.insert(size).second) << "size " << size << " twice";
}

TEST(VorschriftKuerzel, ItemsInFileOrder) {
  EXPECT_EQ(ParseVorschriftKuerzel("0001=TL\r\n0002=\r\n\r\n  \r\nohne\r\na=b=c\r\n0003=SoB  \r\n"),
            "[0001=TL][a=b][0003=SoB]");
  TempDir dir;
  EXPECT_EQ(LoadVorschriftKuerzel(dir / "fehlt"), "");
  WriteBytes(dir / "#vorschriftenkuerzel", "0001=TL\n0002=TL Gestein\n");
  std::string list = LoadVorschriftKuerzel(dir / "#vorschriftenkuerzel");
  EXPECT_EQ(LookupVorschriftKuerzel(list, "0002"), "TL Gestein");
}

TEST(LaborNrIndex, WrittenAndReadBack) {
  TempDir dir;
  std::string path = LaborNrIndexPath(dir.str(), "230517101500");
  EXPECT_EQ(path, dir / "#daten/#labornummern/#230517101500.veriLabnrs");
  std::filesystem::create_directories(dir / "#daten/#labornummern");
  std::vector<std::string> names{LaborNrIndexName(dir / "#daten/#labornummern/#230601080000.labnr"),
                                 LaborNrIndexName(dir / "#daten/#labornummern/ohne_raute.labnr")};
  EXPECT_EQ(names[0], "#230601080000.labnr");
  EXPECT_EQ(names[1], "ohne_raute.labnr") << "the file name, not the part from the folder's \"#\" on";
  EXPECT_EQ(LaborNrIndexName("ohne_ordner.labnr"), "ohne_ordner.labnr");
  ASSERT_TRUE(WriteLaborNrIndex(path, names));
  EXPECT_EQ(ReadBytes(path), "v0\r\n#230601080000.labnr\r\nohne_raute.labnr\r\n");

  WriteBytes(path, "v0\r\n  #1.labnr \r\n\r\n../y.labnr\r\n#2.labnr\n");
  std::vector<std::string> read;
  LogCapture log;
  IndexState state = IndexState::Missing;
  ASSERT_TRUE(ReadLaborNrIndex(path, read, &state));
  EXPECT_EQ(state, IndexState::Read);
  EXPECT_EQ(read, (std::vector<std::string>{"#1.labnr", "#2.labnr"})) << "a name that leads out is passed over";
  EXPECT_EQ(log.Notes().size(), 1u);
  EXPECT_FALSE(ReadLaborNrIndex(dir / "fehlt", read, &state));
  EXPECT_EQ(state, IndexState::Missing);
  WriteBytes(path, "v0\r\n#1.labnr\r\n#2.la");
  EXPECT_FALSE(ReadLaborNrIndex(path, read, &state));
  EXPECT_EQ(state, IndexState::Damaged) << "cut off";
  EXPECT_FALSE(WriteLaborNrIndex(dir / "kein/ordner/x", names));
}

// The first of each name of an index counts, in the index's order, whether
// its names are in increasing order (the program's) or not.
TEST(LaborNrIndex, EachNameCountsOnceWhereItFirstStands) {
  TempDir dir;
  const std::string path = dir / "#1.veriLabnrs";
  const struct {
    const char* lines;
    std::vector<std::string> names;
  } cases[] = {
      {"#230101000001.labnr\r\n#230101000002.labnr\r\n#230101000003.labnr",
       {"#230101000001.labnr", "#230101000002.labnr", "#230101000003.labnr"}},
      {"b.labnr\r\na.labnr\r\nc.labnr", {"b.labnr", "a.labnr", "c.labnr"}},
      {"a.labnr\r\nb.labnr\r\na.labnr\r\nc.labnr", {"a.labnr", "b.labnr", "c.labnr"}},
      {"a.labnr\r\na.labnr", {"a.labnr"}},
      {"c.labnr\r\nb.labnr\r\nc.labnr\r\na.labnr\r\nb.labnr", {"c.labnr", "b.labnr", "a.labnr"}},
  };
  for (const auto& c : cases) {
    WriteBytes(path, std::string("v0\r\n") + c.lines + "\r\n");
    std::vector<std::string> read;
    ASSERT_TRUE(ReadLaborNrIndex(path, read));
    EXPECT_EQ(read, c.names) << c.lines;
  }
}

TEST(WorkspaceFiles, LookupVorschriftKuerzel) {
  const std::string list = "[0001=TL][0002=TL Gestein]";
  EXPECT_EQ(LookupVorschriftKuerzel(list, "0002"), "TL Gestein");
  EXPECT_EQ(LookupVorschriftKuerzel(list, "0003"), "3");
  EXPECT_EQ(LookupVorschriftKuerzel(list, "000"), "");
  EXPECT_EQ(LookupVorschriftKuerzel("", "0010"), "10");
  EXPECT_EQ(LookupVorschriftKuerzel("[0001=A][0001=B=C]", "0001"), "B") << "the last match wins, cut at '='";
  EXPECT_EQ(LookupVorschriftKuerzel("[0001=A][][0001=B]", "0001"), "A") << "an empty item ends the list";
  EXPECT_EQ(LookupVorschriftKuerzel("[0001=A", "0001"), "1") << "an unclosed item is no item";
  EXPECT_EQ(LookupVorschriftKuerzel("[[0001=A]", "0001"), "A") << "items are searched from each '['";
}

}  // namespace
