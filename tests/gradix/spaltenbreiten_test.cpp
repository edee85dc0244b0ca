#include "gradix/spaltenbreiten.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_dir.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

TEST(Spaltenbreiten, FileLinesAndTheirKeys) {
  Spaltenbreiten breiten{{"#alt", "1;2"}};
  ParseSpaltenbreiten("#230103081500=150;35;115 \r\nohne Gleich\r\n=10;20\r\n#a=1;2=3\n#alt=9\n", breiten);
  EXPECT_EQ(breiten, (Spaltenbreiten{{"#230103081500", "150;35;115"}, {"#a", "1;2"}, {"#alt", "9"}}));

  TempDir dir;
  const std::string path = SpaltenbreitenPfad(dir.str());
  Spaltenbreiten geladen{{"#x", "1"}};
  EXPECT_TRUE(LoadSpaltenbreiten(path, geladen)) << "no file yet";
  EXPECT_EQ(geladen, (Spaltenbreiten{{"#x", "1"}}));
  std::filesystem::create_directories(dir / "#daten");
  ASSERT_TRUE(SaveSpaltenbreiten(path, breiten));
  EXPECT_EQ(ReadBytes(path), "#230103081500=150;35;115\r\n#a=1;2\r\n#alt=9\r\n");
  Spaltenbreiten wieder;
  ASSERT_TRUE(LoadSpaltenbreiten(path, wieder));
  EXPECT_EQ(wieder, breiten);

  std::filesystem::remove(path);
  std::filesystem::create_directories(path);  // there, but cannot be read
  EXPECT_FALSE(LoadSpaltenbreiten(path, wieder));
  EXPECT_FALSE(SaveSpaltenbreiten(path, breiten));
}

TEST(Spaltenbreiten, KeyOfAMaterialFile) {
  EXPECT_EQ(SpaltenbreitenSchluessel("/daten/#daten/#materialien/#230103081500.material"), "#230103081500");
  EXPECT_EQ(SpaltenbreitenSchluessel("C:\\daten\\#1.material"), "#1");
  EXPECT_EQ(SpaltenbreitenSchluessel("#1.material"), "");
  EXPECT_EQ(SpaltenbreitenSchluessel("/#1.material"), "");
  EXPECT_EQ(SpaltenbreitenSchluessel(""), "");
}

TEST(Spaltenbreiten, ColumnWidthsAsText) {
  EXPECT_EQ(FormatColumnWidths({150, 150, 35, 115, 150}), "150;35;115;150;150");
  EXPECT_EQ(FormatColumnWidths({}), "");

  struct Fall {
    const char* text;
    std::vector<int> erwartet;
  };
  for (const Fall& f :
       {Fall{"150;35;115", {150, 2, 35, 115, 4}}, Fall{"3;;x;20;7", {9, 9, 3, 9, 20}}, Fall{"", {1, 2, 3, 4, 4}}}) {
    std::vector<int> widths{1, 2, 3, 4, 4};
    ApplyColumnWidths(f.text, 9, widths);
    EXPECT_EQ(widths, f.erwartet) << f.text;
  }
  std::vector<int> widths{150, 150, 35, 115, 150};
  std::vector<int> wieder(5, 1);
  ApplyColumnWidths(FormatColumnWidths(widths), 9, wieder);
  EXPECT_EQ(wieder, widths);
}

}  // namespace
