#include "common/system_helpers.h"

#include <gtest/gtest.h>

#include "common/month_list.h"
#include "platform/clock.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

TEST(SystemHelpers, BracketValues) {
  EXPECT_EQ(GetBracketValue("[a=1][b=2]", "b"), "2");
  EXPECT_EQ(GetBracketValue("[a=1][b=2]", "c"), "");
  EXPECT_EQ(GetBracketValue("[b=2", "b"), "");
  EXPECT_EQ(GetBracketValue("[b=x=y]", "b"), "x=y");
  TempDir dir;
  WriteBytes(dir / "f", "[VERSION=3]\r\n[X=1]\r\n");
  std::string value;
  EXPECT_TRUE(ReadBracketValueFromFile("VERSION", dir / "f", value));
  EXPECT_EQ(value, "3");
  EXPECT_FALSE(ReadBracketValueFromFile("VERSION", dir / "missing", value));
}

TEST(SystemHelpers, TheDateAndTimeComeFromTheOneClock) {
  // 2024-02-29 12:00 UTC: the same date in every time zone from UTC-11 to UTC+11.
  platform::SetClock([] { return std::time_t{1709208000}; });
  const std::string datum = FormatLocalNow("%Y%m%d");
  const std::string name = GetTimestampName();
  const int jahr = CurrentLocalYear();
  platform::SetClock(nullptr);
  EXPECT_EQ(datum, "20240229");
  EXPECT_EQ(name.substr(0, 6), "240229");
  EXPECT_EQ(jahr, 2024);
}

TEST(SystemHelpers, TimestampNamesHaveTwelveDigits) {
  std::string name = GetTimestampName();
  ASSERT_EQ(name.size(), 12u);
  EXPECT_EQ(name.find_first_not_of("0123456789"), std::string::npos);
  const std::string date = FormatLocalNow("%Y%m%d");
  ASSERT_EQ(date.size(), 8u);
  EXPECT_EQ(date.substr(2, 4), name.substr(0, 4)) << "the same clock";
}

TEST(SystemHelpers, ASecondUniqueNameInTheSameSecondWaitsForTheNext) {
  TempDir dir;
  std::string first = MakeUniqueFileName(dir.str(), "labnr");
  ASSERT_EQ(first.rfind(dir.str() + "/#", 0), 0u);
  ASSERT_EQ(first.substr(first.size() - 6), ".labnr");
  WriteBytes(first, "x");
  std::string second = MakeUniqueFileName(dir.str(), "labnr");
  EXPECT_NE(first, second);
  EXPECT_LT(first, second);
}

TEST(SystemHelpers, OnASetClockTheNextNameTakesTheNextSecondWithoutWaiting) {
  TempDir dir;
  // 2024-02-29 12:00:00 UTC, standing still: only the wait moves it on.
  platform::SetClock([] { return std::time_t{1709208000}; });
  std::string first, second;
  const bool written =
      WriteUniqueFile("eins\n", first, dir.str(), "txt") && WriteUniqueFile("zwei\n", second, dir.str(), "txt");
  WriteBytes(MakeUniqueFileName(dir.str(), "labnr"), "x");
  const std::string third = MakeUniqueFileName(dir.str(), "labnr");
  platform::SetClock(nullptr);
  ASSERT_TRUE(written);
  EXPECT_TRUE(first.ends_with("00.txt")) << first;
  EXPECT_TRUE(second.ends_with("01.txt")) << second;
  EXPECT_TRUE(third.ends_with("02.labnr")) << third;
}

TEST(SystemHelpers, WriteUniqueFileWritesTwoFilesInARow) {
  TempDir dir;
  std::string a, b;
  ASSERT_TRUE(WriteUniqueFile("eins\n", a, dir.str(), "txt"));
  ASSERT_TRUE(WriteUniqueFile("zwei\n", b, dir.str(), "txt"));
  EXPECT_NE(a, b);
  EXPECT_EQ(ReadBytes(a), "eins\r\n");
  EXPECT_EQ(ReadBytes(b), "zwei\r\n");
  std::string c;
  EXPECT_FALSE(WriteUniqueFile("x", c, dir / "missing", "txt"));
}

TEST(SystemHelpers, ANewDataFileNeverReplacesOneAnotherComputerCreatedInTheSameSecond) {
  TempDir dir;
  const std::string taken = dir / ("#" + GetTimestampName() + ".labnr");
  WriteBytes(taken, "other computer");
  std::string path;
  ASSERT_TRUE(CreateUniqueDataFile("mine\n", path, dir.str(), "labnr"));
  EXPECT_NE(path, taken);
  EXPECT_EQ(path.rfind(dir.str() + "/#", 0), 0u);
  EXPECT_EQ(ReadBytes(taken), "other computer");
  EXPECT_EQ(ReadBytes(path), "mine\r\n");
  EXPECT_FALSE(CreateUniqueDataFile("x", path, dir / "missing", "labnr"));
}

TEST(SystemHelpers, EnsureDirectoryCreatesOneLevel) {
  TempDir dir;
  EXPECT_TRUE(EnsureDirectory(dir / "a"));
  EXPECT_TRUE(EnsureDirectory(dir / "a"));
  EXPECT_FALSE(EnsureDirectory(dir / "x/y"));
  EXPECT_TRUE(StringLess("A", "a"));
  EXPECT_TRUE(StringLess("z", "\xE4"));
}

}  // namespace
