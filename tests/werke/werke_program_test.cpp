// The program `werke` as a user starts it: each test runs a copy of
// build/bin/werke from its own installation folder, with its own data folder,
// session, settings and message log, on the offscreen platform.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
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

// A plant file far larger than any the programs write (a sparse file of
// 64 GiB, one of 200 MiB; a copy gone wrong) stops werke no more than a
// pipe at a plant file's name does: the list is painted within the
// processor time it takes beside small files, the file is named in the
// start's message with what it is, and werke ends in order, without a
// crash dump; the file is left as it is.
TEST_F(WerkeProgramTest, APlantFileFarLargerThanAnyIsToldAsAPipeIsAndStopsNoStart) {
  fs::create_directories(Data() + "/#daten/#werke");
  WriteBytes(Data() + "/#daten/#werke/#230104080000.veri", "\r\nID=230104080000\r\nNAME=Kieswerk Nord\r\n");
  const struct {
    const char* what;
    std::function<void(const std::string&)> place;
    std::string told;
  } cases[] = {
      {"a pipe", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
       "ist keine gew\xF6hnliche Datei (eine Pipe, ein Socket oder ein Ger\xE4t)."},
      {"200 MiB",
       [](const std::string& p) {
         WriteBytes(p, "\r\nID=991231235959\r\nNAME=Kopie\r\n");
         fs::resize_file(p, std::uintmax_t{200} << 20);
       },
       "ist mit mehr als 209,7 MB viel zu gro\xDF f\xFCr eine Datei des Datenordners"},
      {"64 GiB",
       [](const std::string& p) {
         WriteBytes(p, "");
         fs::resize_file(p, std::uintmax_t{64} << 30);
       },
       "ist mit mehr als 68,7 GB viel zu gro\xDF f\xFCr eine Datei des Datenordners"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = Data() + "/#daten/#werke/#991231235959.veri";
    c.place(path);
    const std::uintmax_t size = fs::is_regular_file(path) ? fs::file_size(path) : 0;
    WriteBytes(Log(), "");
    pid_t werke = runs_.StartUntilPainted({Program()}, dir_.str(), session_.Environment(),
                                          dir_ / (std::string("ausgabe ") + c.what), testing_support::kPaintedWithin);
    ASSERT_NE(werke, -1) << "painted";
    kill(werke, SIGTERM);
    EXPECT_EQ(WaitForExit(werke, testing_support::kEndedWithin), 0);
    EXPECT_NE(
        ReadBytes(Log()).find("Nicht alle Werke konnten gelesen werden:\n\nDie Werksdatei \"" + path + "\" " + c.told),
        std::string::npos)
        << ReadBytes(Log());
    for (const auto& entry : fs::directory_iterator(Data()))
      EXPECT_FALSE(entry.path().filename().string().starts_with("Crashdump")) << entry.path();
    EXPECT_TRUE(fs::exists(fs::symlink_status(path)));
    if (size != 0) {
      EXPECT_EQ(fs::file_size(path), size) << "left as it is";
    }
    fs::remove(path);
  }
}

// A start message is up (a plant file that is a pipe) when the desktop asks
// werke to end (a logout): it ends at once, and what the message said is in
// the desktop session's journal (its standard error), once.
TEST_F(WerkeProgramTest, EndsAtOnceOnATerminationRequestWhileAStartMessageIsUp) {
  fs::create_directories(Data() + "/#daten/#werke");
  ASSERT_EQ(mkfifo((Data() + "/#daten/#werke/#991231235959.veri").c_str(), 0600), 0);
  const std::string errors = dir_ / "fehler";
  pid_t werke = runs_.StartUntilMessage({Program()}, dir_.str(), session_.Environment(), dir_ / "ausgabe", errors);
  ASSERT_NE(werke, -1) << "no message shown";
  kill(werke, SIGTERM);
  EXPECT_EQ(WaitForExit(werke, testing_support::kEndedAtOnce), 0);
  EXPECT_EQ(testing_support::Occurrences(ReadBytes(errors), "Gravimo: Nicht alle Werke konnten gelesen werden: "), 1u)
      << ReadBytes(errors);
}

}  // namespace
