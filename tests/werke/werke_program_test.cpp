// The program `werke` as a user starts it: each test runs a copy of
// build/bin/werke from its own installation folder, with its own data folder,
// session, settings and message log, on the offscreen platform.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "common/text_literal.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"
#include "werke/werke_app.h"

namespace {

namespace fs = std::filesystem;
using testing_support::InstallProgramCopy;
using testing_support::ReadBytes;
using testing_support::WaitUntil;
using testing_support::WriteBytes;

class WerkeProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Install());
    fs::create_directories(Data());
    WriteBytes(Install() + "/datenpfad.txt", Data() + "\r\n");
    InstallProgramCopy(GRAVIMO_INSTALL_DIR "/werke", Program());
  }

  std::string Install() const { return dir_ / "install"; }
  std::string Data() const { return dir_ / "Daten Werk Nord"; }
  std::string Program() const { return Install() + "/werke"; }
  std::string Log() const { return session_.Log(); }

  pid_t Start() { return runs_.Start({Program()}, dir_.str(), session_.Environment()); }

  int WaitForExit(pid_t pid) { return runs_.WaitForExit(pid); }
  int WaitForExit(pid_t pid, testing_support::Processor limit) { return runs_.WaitForExit(pid, limit); }
  bool IsRunning(pid_t pid) const { return runs_.IsRunning(pid); }

  // All folders of the data folder are there: the start is through.
  bool FoldersMade() const {
    for (const std::string& folder : CWerkeApp::DataFolders())
      if (!fs::is_directory(Data() + "/" + folder)) return false;
    return true;
  }

  testing_support::TempDir dir_;
  testing_support::ProgramSession session_{dir_.path()};
  testing_support::ProgramRuns runs_;
};

TEST_F(WerkeProgramTest, AnEmptyDataFolderGetsItsFolderTree) {
  pid_t werke = Start();
  ASSERT_TRUE(WaitUntil([&] { return FoldersMade(); }));
  for (const char* folder :
       {"#daten", "#daten/#werke", "#daten/#materialien", "#daten/#labornummern", "#daten/#zeugnisse", "#lock"})
    EXPECT_TRUE(fs::is_directory(Data() + "/" + folder)) << folder;
  EXPECT_TRUE(IsRunning(werke));
  kill(werke, SIGTERM);
  EXPECT_EQ(WaitForExit(werke), 0);
  EXPECT_EQ(ReadBytes(Log()), "");
  // It closed like "Beenden": the window's placement is kept.
  EXPECT_NE(ReadBytes(session_.SettingsFile()).find("WerkeMain="), std::string::npos);
}

TEST_F(WerkeProgramTest, ASecondWerkeIsRefusedAndTheFirstRunsOn) {
  pid_t first = Start();
  ASSERT_TRUE(WaitUntil([&] { return FoldersMade(); }));
  pid_t second = Start();
  EXPECT_EQ(WaitForExit(second), 1);
  EXPECT_EQ(ReadBytes(Log()), "[Werkeverwaltung] Die Werkeverwaltung läuft bereits! -> OK\n"_cp);
  EXPECT_TRUE(IsRunning(first));
  kill(first, SIGTERM);
  EXPECT_EQ(WaitForExit(first), 0);
}

TEST_F(WerkeProgramTest, AMissingDataFolderIsToldAndNotCreated) {
  const std::string missing = dir_ / "nicht da";
  WriteBytes(Install() + "/datenpfad.txt", missing + "\r\n");
  pid_t werke = Start();
  EXPECT_EQ(WaitForExit(werke), 1);
  EXPECT_EQ(ReadBytes(Log()), "[Gravimo] Der Pfad \"" + missing +
                                  "\" existiert nicht oder ist nicht erreichbar!\n\nWelcher "
                                  "Datenordner gilt, steht in der ersten Zeile der Datei \"" +
                                  Install() +
                                  "/datenpfad.txt\". Liegt er auf einem Netzlaufwerk, muss es verbunden sein. -> OK\n");
  EXPECT_FALSE(fs::exists(missing));
}

TEST_F(WerkeProgramTest, WithoutDatenpfadItIsWrittenIntoTheInstallationFolderNotTheCurrentOne) {
  fs::remove(Install() + "/datenpfad.txt");
  fs::create_directories(Install() + "/gravimo_daten");
  pid_t werke = Start();  // started in the test's folder, not the installation folder
  ASSERT_TRUE(WaitUntil([&] { return fs::is_directory(Install() + "/gravimo_daten/#lock"); }));
  kill(werke, SIGTERM);
  EXPECT_EQ(WaitForExit(werke), 0);
  EXPECT_EQ(ReadBytes(Install() + "/datenpfad.txt"), Install() + "/gravimo_daten\r\n");
  EXPECT_FALSE(fs::exists(dir_ / "datenpfad.txt"));
  EXPECT_EQ(ReadBytes(Log()), "");
}

// A damaged or hostile plant file with a name and a client of megabytes:
// the list is painted at once and, painted, the program ends at
// once on a termination request.
TEST_F(WerkeProgramTest, APlantWithHugeFieldsIsPaintedAndEndsOnATerminationRequest) {
  fs::create_directories(Data() + "/#daten/#werke");
  const std::string plant = "\r\nID=230103080000\r\nNAME=" + std::string(5'000'000, 'x') +
                            "\r\nAUFTRAGGEBERADRESSE=7|" + std::string(5'000'000, 'y') + "|Weg 1|84034|Landshut|\r\n";
  WriteBytes(Data() + "/#daten/#werke/#230103080000.veri", plant);
  WriteBytes(Data() + "/#daten/#werke/#230104080000.veri", "\r\nID=230104080000\r\nNAME=Kieswerk Nord\r\n");

  pid_t werke = runs_.StartUntilPainted({Program()}, dir_.str(), session_.Environment(), dir_ / "ausgabe",
                                        testing_support::kPaintedWithin);
  ASSERT_NE(werke, -1) << "painted";
  kill(werke, SIGTERM);
  EXPECT_EQ(WaitForExit(werke, testing_support::kEndedWithin), 0);
  EXPECT_EQ(ReadBytes(Log()), "");
  EXPECT_TRUE(ReadBytes(Data() + "/#daten/#werke/#230103080000.veri") == plant) << "cut for the screen only";
}

}  // namespace
