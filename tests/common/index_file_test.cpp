#include "common/index_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/shown_text.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteBytes;

// Which files of a shared folder no index names: those the caller must read
// to find what its own index lacks.
TEST(IndexFile, TheUnlistedFilesAreThoseNoIndexOfTheFolderNames) {
  TempDir dir;
  for (const char* name : {"#1.labnr", "#2.labnr", "#3.labnr", "#4.labnr", "#5.labnr", "#6.labnr"})
    WriteBytes(dir / name, "x");
  WriteBytes(dir / "#7.labnr.DELETED", "x");
  std::filesystem::create_directories(dir / "#8.labnr");
  WriteBytes(dir / "#a.veriLabnrs", "v0\r\n#1.labnr\r\n");                   // the caller's own: not read again
  WriteBytes(dir / "#b.veriLabnrs", "v0\r\n  #2.labnr \r\n#weg.labnr\r\n");  // another plant's
  WriteBytes(dir / "#c.veriLabnrs", "v0\r\n#3.labnr");                       // cut off: names nothing
  WriteBytes(dir / "#6.labnr.veriLabnrsx", "v0\r\n#6.labnr\r\n");            // no index

  EXPECT_EQ(FindUnlistedFiles(dir.str(), ".labnr", {dir.str(), ".veriLabnrs", "#a.veriLabnrs"}, {"#4.labnr"}),
            (std::vector<std::string>{"#1.labnr", "#3.labnr", "#5.labnr", "#6.labnr"}));
  EXPECT_EQ(FindUnlistedFiles(dir / "missing", ".labnr", {dir.str(), ".veriLabnrs", "#a.veriLabnrs"}, {}),
            std::vector<std::string>{});
  // Indexes kept in a folder of their own.
  TempDir indexes;
  WriteBytes(indexes / "#a.verizeugn", "#zeugnisse\r\n#1.labnr\r\n");
  WriteBytes(indexes / "#b.verizeugn", "#zeugnisse\r\n#5.labnr\r\n");
  EXPECT_EQ(FindUnlistedFiles(dir.str(), ".labnr", {indexes.str(), ".verizeugn", "#a.verizeugn"}, {"#4.labnr"}),
            (std::vector<std::string>{"#1.labnr", "#2.labnr", "#3.labnr", "#6.labnr"}));
}

TEST(ShownText, AFieldLongerThanALineShowsCutWithAnEllipsis) {
  EXPECT_EQ(ShownText("kurz"), "kurz");
  EXPECT_EQ(ShownText(std::string(kMaxShownChars, 'x')), std::string(kMaxShownChars, 'x'));
  std::string cut(kMaxShownChars - 1, 'x');
  cut.push_back('\x85');
  EXPECT_EQ(ShownText(std::string(kMaxShownChars + 1, 'x')), cut);
}

}  // namespace
