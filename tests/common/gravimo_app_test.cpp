#include "common/gravimo_app.h"

#include <gtest/gtest.h>

#include "platform/system_info.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

class GravimoAppTest : public ::testing::Test {
 protected:
  void SetUp() override { startDir_ = platform::CurrentDirectory(); }
  void TearDown() override { platform::ChangeCurrentDirectory(startDir_); }
  std::string startDir_;
  TempDir dir_;
};

TEST_F(GravimoAppTest, DataFolderComesFromLineOneOfDatenpfad) {
  std::string install = dir_ / "install";
  std::string data = dir_ / "daten";
  WriteBytes(install + "/datenpfad.txt", data + "\r\nGEHEIM\r\n");
  std::filesystem::create_directories(data);
  CGravimoApp app;
  EXPECT_TRUE(app.InitPathsFrom(install, "GEHEIM"));
  EXPECT_EQ(app.installPath, install);
  EXPECT_EQ(app.dataPath, data);
  EXPECT_EQ(app.systemPath, install + "/#systemdaten");
  EXPECT_TRUE(app.alleErzeugenFreigabe);
  EXPECT_EQ(platform::CurrentDirectory(), data);
  EXPECT_EQ(CGravimoApp::Current(), &app);
}

TEST_F(GravimoAppTest, TheServiceCodeMustMatchExactlyAndMayNotBeEmpty) {
  std::string install = dir_ / "install";
  WriteBytes(install + "/datenpfad.txt", dir_.str() + "\ngeheim \n");
  CGravimoApp app;
  app.InitPathsFrom(install, "geheim");
  EXPECT_FALSE(app.alleErzeugenFreigabe);
  WriteBytes(install + "/datenpfad.txt", dir_.str() + "\n");
  app.InitPathsFrom(install, "");
  EXPECT_FALSE(app.alleErzeugenFreigabe);
}

TEST_F(GravimoAppTest, WithoutDatenpfadTheDefaultFolderIsWrittenIntoTheCurrentDirectory) {
  std::string install = dir_ / "install";
  std::string elsewhere = dir_ / "elsewhere";
  std::filesystem::create_directories(install);
  std::filesystem::create_directories(elsewhere);
  platform::ChangeCurrentDirectory(elsewhere);
  CGravimoApp app;
  app.InitPathsFrom(install);
  EXPECT_EQ(app.dataPath, install + "/gravimo_daten");
  EXPECT_EQ(ReadBytes(elsewhere + "/datenpfad.txt"), install + "/gravimo_daten\r\n");
  EXPECT_FALSE(std::filesystem::exists(install + "/datenpfad.txt"));
}

TEST_F(GravimoAppTest, AnEmptyFirstLineFallsBackToTheDefaultFolder) {
  std::string install = dir_ / "install";
  WriteBytes(install + "/datenpfad.txt", "\r\n");
  platform::ChangeCurrentDirectory(install);
  CGravimoApp app;
  app.InitPathsFrom(install);
  EXPECT_EQ(app.dataPath, install + "/gravimo_daten");
}

TEST_F(GravimoAppTest, ReadFirstTwoLines) {
  std::string line1 = "x", line2 = "y";
  EXPECT_FALSE(ReadFirstTwoLines(line1, dir_ / "missing", line2));
  EXPECT_EQ(line1, "");
  WriteBytes(dir_ / "one.txt", "only");
  EXPECT_TRUE(ReadFirstTwoLines(line1, dir_ / "one.txt", line2));
  EXPECT_EQ(line1, "only");
  EXPECT_EQ(line2, "");
}

}  // namespace
