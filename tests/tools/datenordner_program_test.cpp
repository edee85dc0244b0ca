// A lab's own data folder as the README makes it: the tool `datenordner`
// run from a copy of the installation, then each of the four programs
// started on the new folder as a user starts it (offscreen), each painted
// without a message.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"
#include "werke/werke_liste.h"

namespace {

namespace fs = std::filesystem;
using testing_support::InstallProgramCopy;
using testing_support::ReadBytes;

class DatenordnerProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Install());
    fs::copy(GRAVIMO_INSTALL_DIR "/#systemdaten", Install() + "/#systemdaten", fs::copy_options::recursive);
    for (const char* program : {"datenordner", "werke", "veri", "gradix", "addressbook"})
      InstallProgramCopy(std::string(GRAVIMO_INSTALL_DIR "/") + program, Install() + "/" + program);
  }

  std::string Install() const { return dir_ / "install"; }
  std::string Data() const { return dir_ / "Labor Daten"; }

  // Runs the installation's program to its end; its exit code.
  int Run(const std::vector<std::string>& argv) {
    return runs_.WaitForExit(runs_.Start(argv, dir_.str(), session_.Environment(), dir_ / "ausgabe"));
  }

  // Starts the program until its window is painted, then ends it as the
  // desktop would; nothing may have been told to the user.
  void StartsAndEnds(const std::vector<std::string>& argv) {
    SCOPED_TRACE(argv[0]);
    // Each start its own output: the last one's "shown" is not this one's.
    const std::string output = dir_ / ("ausgabe-" + fs::path(argv[0]).filename().string());
    const pid_t pid =
        runs_.StartUntilPainted(argv, dir_.str(), session_.Environment(), output, testing_support::kPaintedWithin);
    ASSERT_NE(pid, -1) << "painted; told: " << ReadBytes(session_.Log());
    kill(pid, SIGTERM);
    EXPECT_EQ(runs_.WaitForExit(pid), 0);
    EXPECT_EQ(ReadBytes(session_.Log()), "");
  }

  testing_support::TempDir dir_;
  testing_support::ProgramSession session_{dir_.path()};
  testing_support::ProgramRuns runs_;
};

TEST_F(DatenordnerProgramTest, EveryProgramStartsOnANewDataFolder) {
  ASSERT_EQ(Run({Install() + "/datenordner", "anlegen", Data()}), 0) << ReadBytes(dir_ / "ausgabe");
  EXPECT_EQ(ReadBytes(Install() + "/datenpfad.txt"), Data() + "\r\n");

  StartsAndEnds({Install() + "/werke"});
  StartsAndEnds({Install() + "/addressbook"});
  // The first plant, as "Neues Veri" makes it, opens in veri and gradix.
  CWerkeListe liste(Data());
  ASSERT_TRUE(liste.NeuesVeri("Kieswerk Nord"));
  const std::string plant = liste.Row(0).record->path;
  StartsAndEnds({Install() + "/veri", plant});
  StartsAndEnds({Install() + "/gradix", liste.Row(0).record->id + "|Kieswerk Nord"});
}

// The tool refuses a folder that holds anything; the programs stay on the
// data folder they had.
TEST_F(DatenordnerProgramTest, AFolderWithDataIsRefusedByTheProgram) {
  testing_support::WriteBytes(Data() + "/#daten/#werke/#230103080000.veri", "\r\nID=230103080000\r\n");
  testing_support::WriteBytes(Install() + "/datenpfad.txt", "/bisher\r\n");
  EXPECT_EQ(Run({Install() + "/datenordner", "anlegen", Data()}), 1);
  EXPECT_EQ(Run({Install() + "/datenordner"}), 2);
  EXPECT_EQ(ReadBytes(Install() + "/datenpfad.txt"), "/bisher\r\n");
  EXPECT_EQ(ReadBytes(Data() + "/#daten/#werke/#230103080000.veri"), "\r\nID=230103080000\r\n");
}

// What the programs say where the data folder or its register is missing
// names the installation's commands; done as said, the programs start.
TEST_F(DatenordnerProgramTest, TheProgramsNameTheCommandThatMendsTheirStart) {
  testing_support::WriteBytes(Install() + "/datenpfad.txt", Data() + "\r\n");
  const std::string tool = "\"" + Install() + "/datenordner\" ";
  EXPECT_EQ(Run({Install() + "/werke"}), 1);
  EXPECT_NE(ReadBytes(session_.Log()).find(tool + "anlegen <Ordner>\n"), std::string::npos)
      << ReadBytes(session_.Log());
  ASSERT_EQ(Run({Install() + "/datenordner", "anlegen", Data()}), 0);
  fs::remove(Data() + "/#daten/#auftraggeberadressen");
  fs::remove(Data() + "/#daten/#auftraggeberadressen~");
  fs::remove(session_.Log());

  EXPECT_EQ(Run({Install() + "/addressbook"}), 1);
  const std::string befehl = tool + "adressliste \"" + Data() + "\"";
  EXPECT_NE(ReadBytes(session_.Log()).find(befehl), std::string::npos) << ReadBytes(session_.Log());
  fs::remove(session_.Log());
  ASSERT_EQ(Run({Install() + "/datenordner", "adressliste", Data()}), 0);
  StartsAndEnds({Install() + "/addressbook"});
}

}  // namespace
