#include "common/file_version.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteBytes;

std::string Marked(std::string version) {
  return std::string(kFileVersionMarker) + version + '\0';
}

TEST(FileVersion, ReadsTheMarkerFromTheFilesBytes) {
  TempDir dir;
  WriteBytes(dir / "veri", std::string("\x7f"
                                       "ELF",
                                       4) +
                               std::string(5000, '\0') + Marked("1.4.10.0") + "rest");
  CFileVersion version;
  ASSERT_TRUE(version.Load(dir / "veri"));
  EXPECT_EQ(version.QueryString("FileVersion"), "1.4.10.0");
  EXPECT_EQ(version.QueryString("ProductVersion"), "1.4.10.0");
  EXPECT_EQ(version.QueryString("CompanyName"), "");
}

TEST(FileVersion, NoMarkerOrNoFileGivesNothing) {
  TempDir dir;
  WriteBytes(dir / "gradix", std::string(3000, 'x'));
  // The reader's own marker text (no version behind it) and a marker with
  // text behind it are no versions.
  WriteBytes(dir / "werke", Marked("") + "GRAVIMO-FILEVERSION:abc" + '\0' + "GRAVIMO-FILEVERSION:1.2");
  CFileVersion version;
  EXPECT_FALSE(version.Load(dir / "gradix"));
  EXPECT_FALSE(version.Load(dir / "werke"));
  EXPECT_FALSE(version.Load(dir / "menu"));
  EXPECT_EQ(version.QueryString("FileVersion"), "");
}

TEST(FileVersion, FindsAMarkerAcrossTheReadingChunks) {
  TempDir dir;
  // The version runs over the 1 MiB boundary of the first read.
  std::string bytes(1024 * 1024 - 24, 'a');
  bytes += Marked("2.0.1.7") + std::string(10, 'b');
  WriteBytes(dir / "veri", bytes);
  CFileVersion version;
  ASSERT_TRUE(version.Load(dir / "veri"));
  EXPECT_EQ(version.QueryString("FileVersion"), "2.0.1.7");
}

TEST(FileVersion, TheBuildPutsTheProjectVersionIntoEveryProgram) {
  // Built like the installation's programs, with unused-section removal.
  CFileVersion version;
  ASSERT_TRUE(version.Load(GRAVIMO_TEST_DIR "/marked_program"));
  EXPECT_EQ(version.QueryString("FileVersion"), GRAVIMO_PROJECT_VERSION);
  EXPECT_EQ(ProductVersion(), GRAVIMO_PROJECT_VERSION);
}

TEST(VersionInfoText, ListsTheProgramFilesThenTheFolders) {
  TempDir dir;
  WriteBytes(dir / "veri", Marked("1.4.10.0"));
  WriteBytes(dir / "gradix", Marked("1, 4, 10, 0"));
  WriteBytes(dir / "werke", "kein Marker");
  WriteBytes(dir / "addressbook", Marked("1.4.9.2"));
  EXPECT_EQ(VersionInfoText(dir.str(), "/daten"),
            "addressbook          1.4.9.2\n"
            "gradix               1.4.10.0\n"
            "menu                 konnte nicht ermittelt werden!\n"
            "veri                 1.4.10.0\n"
            "werke                konnte nicht ermittelt werden!\n"
            "\n"
            "Installationspfad: " +
                dir.str() +
                "\n"
                "Datenpfad:         /daten\n");
}

TEST(VersionLabelText, ShowsTheVersionAndTheBuildDate) {
  EXPECT_EQ(VersionLabelText("Jan 12 2024"), "Version " + ProductVersion() + " (12.01.2024)");
  EXPECT_EQ(VersionLabelText("Dec  5 2023"), "Version " + ProductVersion() + " (05.12.2023)");
  EXPECT_EQ(VersionLabelText("Foo  5 2023"), "Version " + ProductVersion() + " (05.00.2023)");
  EXPECT_EQ(BuildYear("Jan 12 2024"), "2024");
  EXPECT_EQ(BuildYear(""), "");
}

}  // namespace
