#include "common/plain_file_name.h"

#include <gtest/gtest.h>

#include <string>

#include "common/index_file.h"
#include "common/log.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteBytes;

TEST(PlainFileName, OnlyANameInsideItsFolderPasses) {
  for (const char* name : {"#240101120000.labnr", "probe 17.labnr", "K\xE4se.material", "a..b", ".versteckt"})
    EXPECT_TRUE(IsPlainFileName(name)) << name;
  for (const char* name : {"", ".", "..", "../y.labnr", "a/b", "..\\x", "C:\\daten", "a\tb", "a\x7F", "/etc/passwd"})
    EXPECT_FALSE(IsPlainFileName(name)) << name;
}

// Each byte of a long name counts wherever it stands (names are checked
// eight bytes at a time): a separator or a control character anywhere makes
// it none, any other byte (the letters above 0x7F too) keeps it a name.
TEST(PlainFileName, EveryByteOfALongNameCounts) {
  const std::string name = "#240101120000.labnr.x";
  for (size_t at = 0; at < name.size(); ++at) {
    for (const char bad : {'/', '\\', '\0', '\x01', '\x1F', '\x7F'}) {
      std::string changed = name;
      changed[at] = bad;
      EXPECT_FALSE(IsPlainFileName(changed)) << at << " " << int(bad);
    }
    for (const char good : {' ', '.', '~', '\x80', '\xE4', '\xFF', '0', '#'}) {
      std::string changed = name;
      changed[at] = good;
      EXPECT_TRUE(IsPlainFileName(changed)) << at << " " << int(good);
    }
  }
}

TEST(PlainFileName, ANameThatIsPassedOverIsNotedWithItsSource) {
  LogCapture log;
  EXPECT_TRUE(CheckPlainFileName("#1.labnr", "/daten/index"));
  EXPECT_TRUE(log.Notes().empty());
  EXPECT_FALSE(CheckPlainFileName("../y\r.labnr", "/daten/index"));
  ASSERT_EQ(log.Notes().size(), 1u);
  EXPECT_EQ(log.Notes()[0],
            "\"../y\\x0D.labnr\" in \"/daten/index\" ist kein Dateiname und wird \xFC"
            "bergangen.");
}

TEST(IndexFile, AnIndexIsReadWholeOrNotAtAll) {
  TempDir dir;
  struct Case {
    const char* what;
    const char* bytes;  // nullptr: no file
    IndexState expected;
    size_t lines;
  } cases[] = {
      {"whole", "v0\r\n#a.labnr\r\n#b.labnr\r\n", IndexState::Read, 3},
      {"only its first line", "v0\r\n", IndexState::Read, 1},
      {"missing", nullptr, IndexState::Missing, 0},
      {"empty", "", IndexState::Damaged, 0},
      {"cut to three bytes", "v0\r", IndexState::Damaged, 0},
      {"cut inside a name", "v0\r\n#a.labnr\r\n#b.la", IndexState::Damaged, 0},
  };
  for (const Case& c : cases) {
    const std::string path = dir / c.what;
    if (c.bytes) WriteBytes(path, c.bytes);
    std::vector<std::string> lines{"stale"};
    EXPECT_EQ(ReadIndexLines(path, lines), c.expected) << c.what;
    EXPECT_EQ(lines.size(), c.lines) << c.what;
  }
  std::filesystem::create_directory(dir / "a folder");
  std::vector<std::string> lines;
  EXPECT_EQ(ReadIndexLines(dir / "a folder", lines), IndexState::Damaged) << "there, but not readable";
}

}  // namespace
