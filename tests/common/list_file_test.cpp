#include "common/list_file.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

TEST(ListFile, ReadsEveryBlockOfTheSectionOnceWithoutCase) {
  TempDir dir;
  WriteBytes(dir / "l",
             "X_START  \r\nKies\r\n\r\nSand\r\nX_STOPP\r\nY_START\r\nFels\r\nY_STOPP\r\n"
             "X_START_ALT\r\nAlt\r\nX_STOPP\r\nX_START\r\nKIES\r\nSplitt\r\nX_STOPP\r\n");
  std::vector<std::string> entries;
  ASSERT_TRUE(ReadListSection(dir / "l", "X", entries));
  EXPECT_EQ(entries, (std::vector<std::string>{"Kies", "Sand", "Splitt"}));
  EXPECT_FALSE(ReadListSection(dir / "missing", "X", entries));
}

TEST(ListFile, AMissingSectionIsAppendedAndTheCopyStays) {
  TempDir dir;
  WriteBytes(dir / "l", "Y_START\r\nFels\r\nY_STOPP\r\n");
  EXPECT_EQ(AddListSectionEntry(dir / "l", "X", "  Kies ", {}), ListAddResult::AddedNewSection);
  const std::string expected = "Y_START\r\nFels\r\nY_STOPP\r\n\r\nX_START\r\nKies\r\nX_STOPP\r\n\r\n";
  EXPECT_EQ(ReadBytes(dir / "l"), expected);
  EXPECT_EQ(ReadBytes(dir / "l~"), expected);
}

TEST(ListFile, ANewTextBecomesTheFirstEntryOfEveryBlock) {
  TempDir dir;
  WriteBytes(dir / "l", "X_START\r\nA\r\nX_STOPP\r\nX_START_ALT\r\nX_STOPP\r\n");
  EXPECT_EQ(AddListSectionEntry(dir / "l", "X", "B", {"A"}), ListAddResult::AddedToSection);
  EXPECT_EQ(ReadBytes(dir / "l"), "X_START\r\nB\r\nA\r\nX_STOPP\r\nX_START_ALT\r\nB\r\nX_STOPP\r\n");
}

TEST(ListFile, KnownOrEmptyTextsChangeNothing) {
  TempDir dir;
  WriteBytes(dir / "l", "X_START\r\nKIES\r\nX_STOPP\r\n");
  EXPECT_EQ(AddListSectionEntry(dir / "l", "X", "Kies", {"KIES"}), ListAddResult::NotNew);
  EXPECT_EQ(AddListSectionEntry(dir / "l", "X", "   ", {}), ListAddResult::NotNew);
  EXPECT_FALSE(std::filesystem::exists(dir / "l~"));
}

// Umlauts fold as A-Z do: the list file all plants share gets no second
// spelling of an entry.
TEST(ListFile, UmlautsCompareWithoutCaseToo) {
  TempDir dir;
  WriteBytes(dir / "l",
             "X_START\r\n\xC4pfel\r\n\xE4PFEL\r\n\xD6L\r\nStra\xDF"
             "e\r\nX_STOPP\r\n");
  std::vector<std::string> entries;
  ASSERT_TRUE(ReadListSection(dir / "l", "X", entries));
  EXPECT_EQ(entries, (std::vector<std::string>{"\xC4pfel", "\xD6L",
                                               "Stra\xDF"
                                               "e"}));
  for (const char* known : {"\xC4PFEL", "\xF6l",
                            "STRA\xDF"
                            "E"})
    EXPECT_EQ(AddListSectionEntry(dir / "l", "X", known, entries), ListAddResult::NotNew) << known;
  EXPECT_EQ(AddListSectionEntry(dir / "l", "X", "STRASSE", entries), ListAddResult::AddedToSection) << "\xDF is not ss";
}

TEST(ListFile, AMissingListFileIsCreatedSoNoEntryIsLost) {
  TempDir dir;
  EXPECT_EQ(AddListSectionEntry(dir / "l", "WERKDATEN_HALDE", "Halde 1", {}), ListAddResult::AddedNewSection);
  std::vector<std::string> entries;
  ASSERT_TRUE(ReadListSection(dir / "l", "WERKDATEN_HALDE", entries));
  EXPECT_EQ(entries, std::vector<std::string>{"Halde 1"});
}

// A link at the list file's name or at its copy's, to a file of the user's
// outside the shared folder: nothing of that file is read into the list,
// the link stays as it is, and the caller learns of it.
TEST(ListFile, ALinkAtTheListOrItsCopyIsNeverRead) {
  const std::string list = "X_START\r\nA\r\nX_STOPP\r\n";
  struct Case {
    const char* linked;
    ListAddResult result;
    bool copyKept;
    std::string fileAfter;  // "": still the link
  };
  for (const Case& c : {Case{"l", ListAddResult::Linked, false, ""},
                        Case{"l~", ListAddResult::AddedToSection, true, "X_START\r\nB\r\nA\r\nX_STOPP\r\n"}}) {
    SCOPED_TRACE(c.linked);
    TempDir dir;
    const std::string outside = dir / "home/privat";
    WriteBytes(outside, "X_START\r\ngeheim\r\nX_STOPP\r\n");
    if (std::string(c.linked) != "l") WriteBytes(dir / "l", list);
    std::filesystem::create_symlink(outside, dir / c.linked);

    std::vector<std::string> entries;
    EXPECT_EQ(ReadListSection(dir / "l", "X", entries), std::string(c.linked) != "l");
    bool copyKept = false;
    EXPECT_EQ(AddListSectionEntry(dir / "l", "X", "B", {"A"}, &copyKept), c.result);
    EXPECT_EQ(copyKept, c.copyKept);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / c.linked)) << "left as it is";
    if (!c.fileAfter.empty()) {
      EXPECT_EQ(ReadBytes(dir / "l"), c.fileAfter);
    }
    EXPECT_EQ(ReadBytes(outside), "X_START\r\ngeheim\r\nX_STOPP\r\n");
    EXPECT_EQ(std::filesystem::exists(dir / "l~"), std::string(c.linked) == "l~");
  }
}

// A file far larger than any list (a sparse file of 40 MiB, a copy gone
// wrong) at the list's name or at its copy's: the list is not read, no
// entry is written over it, and a copy of that size is left as it is (what
// it holds is not known): the list is written without it.
TEST(ListFile, AListOrCopyFarTooLargeIsNeverWrittenOver) {
  constexpr std::uintmax_t kGross = std::uintmax_t{40} << 20;
  const std::string list = "X_START\r\nA\r\nX_STOPP\r\n";
  struct Case {
    const char* gross;
    ListAddResult result;
    bool copyKept;
  };
  for (const Case& c :
       {Case{"l", ListAddResult::WriteFailed, false}, Case{"l~", ListAddResult::AddedToSection, true}}) {
    SCOPED_TRACE(c.gross);
    TempDir dir;
    WriteBytes(dir / "l", list);
    WriteBytes(dir / c.gross, list);
    std::filesystem::resize_file(dir / c.gross, kGross);

    std::vector<std::string> entries;
    EXPECT_EQ(ReadListSection(dir / "l", "X", entries), std::string(c.gross) != "l");
    bool copyKept = false;
    EXPECT_EQ(AddListSectionEntry(dir / "l", "X", "B", {"A"}, &copyKept), c.result);
    EXPECT_EQ(copyKept, c.copyKept);
    EXPECT_EQ(std::filesystem::file_size(dir / c.gross), kGross) << "left as it is";
    if (c.copyKept) {
      EXPECT_EQ(ReadBytes(dir / "l"), "X_START\r\nB\r\nA\r\nX_STOPP\r\n");
    }
  }
}

TEST(ListFile, AFailedWriteIsReported) {
  TempDir dir;
  std::filesystem::create_directories(dir / "l~");
  EXPECT_EQ(AddListSectionEntry(dir / "l", "X", "A", {}), ListAddResult::WriteFailed);
  EXPECT_FALSE(std::filesystem::exists(dir / "l"));
}

}  // namespace
