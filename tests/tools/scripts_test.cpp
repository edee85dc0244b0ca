// The README's commands tools/run.sh and tools/install_desktop.sh, run as
// they are from a copy of the source tree whose setup and build are stand-ins
// (nothing is installed or built) and whose programs only note that they
// were started; the data-folder and demo tools are the real ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::InstallProgramCopy;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

class ScriptsTest : public ::testing::Test {
 protected:
  void SetUp() override { MakeCopy(); }

  // The copy of the source tree at Root().
  void MakeCopy() const {
    for (const char* script : {"run.sh", "install_desktop.sh"}) Copy("tools/" + std::string(script));
    fs::create_symlink(GRAVIMO_SOURCE_DIR "/tools/icons", Root() + "/tools/icons");
    StandIn("tools/setup.sh", "echo setup >>\"$(dirname \"$0\")/../aufrufe\"");
    StandIn("tools/build.sh", "echo \"build $*\" >>\"$(dirname \"$0\")/../aufrufe\"");
    for (const char* program : {"werke", "addressbook"})
      StandIn("build/bin/" + std::string(program),
              "echo \"$(basename \"$0\") in $(pwd)\" >>\"$(dirname \"$0\")/../../aufrufe\"");
    InstallProgramCopy(GRAVIMO_INSTALL_DIR "/datenordner", Install() + "/datenordner");
    fs::create_directories(Root() + "/build/tools");
    InstallProgramCopy(GRAVIMO_TOOLS_DIR "/make_demo_data", Root() + "/build/tools/make_demo_data");
  }

  // The source tree's copy: its name holds what a desktop entry must quote.
  std::string Root() const { return dir_ / root_; }
  std::string Install() const { return Root() + "/build/bin"; }
  std::string Demo() const { return Root() + "/build/demo_daten"; }
  std::string Datenpfad() const { return Install() + "/datenpfad.txt"; }
  std::string Aufrufe() const { return ReadBytes(Root() + "/aufrufe"); }

  void Copy(const std::string& file) const {
    fs::create_directories(fs::path(Root() + "/" + file).parent_path());
    fs::copy_file(GRAVIMO_SOURCE_DIR "/" + file, Root() + "/" + file);
  }
  void StandIn(const std::string& file, const std::string& line) const {
    WriteBytes(Root() + "/" + file, "#!/bin/sh\n" + line + "\n");
    fs::permissions(Root() + "/" + file, fs::perms::owner_all);
  }

  // Runs the script with bash; its exit code, its output in Output().
  int Run(const std::vector<std::string>& words, const std::map<std::string, std::string>& environment = {}) {
    std::vector<std::string> argv = {"/bin/bash"};
    argv.insert(argv.end(), words.begin(), words.end());
    return runs_.WaitForExit(runs_.Start(argv, dir_.str(), environment, dir_ / "ausgabe"));
  }
  std::string Output() const { return ReadBytes(dir_ / "ausgabe"); }

  testing_support::TempDir dir_;
  std::string root_ = "Labor PC 100%/gravimo";
  testing_support::ProgramRuns runs_;
};

// Where no data folder is set, the demo is made and the installation
// pointed at it; started again, it stays there.
TEST_F(ScriptsTest, RunStartsTheDemoWhereNoDataFolderIsSet) {
  for (const char* stand : {"no datenpfad.txt", "the demo's", "the default no program found"}) {
    SCOPED_TRACE(stand);
    if (std::string(stand) == "the default no program found") WriteBytes(Datenpfad(), Install() + "/gravimo_daten\n");
    ASSERT_EQ(Run({Root() + "/tools/run.sh"}), 0) << Output();
    EXPECT_EQ(ReadBytes(Datenpfad()), Demo() + "\r\n");
    EXPECT_TRUE(fs::exists(Demo() + "/#daten/#auftraggeberadressen"));
    EXPECT_NE(Output().find("auf dem Demo-Datenordner " + Demo()), std::string::npos) << Output();
    EXPECT_NE(Aufrufe().rfind("werke in " + Root()), std::string::npos) << Aufrufe();
  }
  EXPECT_EQ(Aufrufe().find("setup\nbuild programme make_demo_data\n"), 0u) << Aufrufe();
}

// A data folder the lab chose stays, whether it is reachable or not (a
// share not mounted yet), with the rest of the file; the demo is not made.
TEST_F(ScriptsTest, RunKeepsTheDataFolderTheLabChose) {
  const std::string chosen = dir_ / "Freigabe/Gravimo";
  for (bool da : {false, true}) {
    SCOPED_TRACE(da ? "reachable" : "not reachable");
    if (da) fs::create_directories(chosen);
    WriteBytes(Datenpfad(), chosen + "\r\nCODE\r\n");
    ASSERT_EQ(Run({Root() + "/tools/run.sh", "addressbook"}), 0) << Output();
    EXPECT_EQ(ReadBytes(Datenpfad()), chosen + "\r\nCODE\r\n");
    EXPECT_NE(Output().find("addressbook auf dem Datenordner " + chosen), std::string::npos) << Output();
    EXPECT_NE(Aufrufe().rfind("addressbook in "), std::string::npos) << Aufrufe();
  }
  EXPECT_FALSE(fs::exists(Demo()));
}

// The desktop entries for werke and addressbook, with their icons, for this
// user, from clones at paths that hold what the desktop-entry format reserves
// ("%", quotes, "$", "`", a backslash), "=" (which env would take for a variable),
// blanks and letters beyond ASCII: what the desktop's menu reads, valid by
// desktop-file-validate, and loaded and started by GLib as a desktop's menu
// does (gio launch): the program of that clone starts. tools/setup.sh
// installs both checkers, so a machine without them fails the test.
TEST_F(ScriptsTest, InstallDesktopWritesEntriesThatStartFromAnyClonePath) {
  ASSERT_TRUE(fs::exists("/usr/bin/desktop-file-validate")) << "desktop-file-utils missing: tools/setup.sh installs it";
  ASSERT_TRUE(fs::exists("/usr/bin/gio")) << "gio (libglib2.0-bin) missing: tools/setup.sh installs it";
  for (const std::string klon : {"Labor PC 100%/gravimo", "Labor=Nord 100%/gravimo", "Prüfstand Süd=2/gravimo",
                                 "Labor \"Süd\" 'alt' 5% $HOME `id` \\ a=b/gravimo"}) {
    SCOPED_TRACE(klon);
    root_ = klon;
    if (!fs::exists(Root())) MakeCopy();
    const std::string share = dir_ / ("share-" + std::to_string(std::hash<std::string>{}(klon)));
    ASSERT_EQ(Run({Root() + "/tools/install_desktop.sh"}, {{"XDG_DATA_HOME", share}, {"HOME", dir_ / "home"}}), 0)
        << Output();
    for (const std::string program : {"werke", "addressbook"}) {
      SCOPED_TRACE(program);
      const std::string entry = share + "/applications/gravimo-" + program + ".desktop";
      const std::string text = ReadBytes(entry);
      EXPECT_NE(text.find("\nIcon=gravimo-" + program + "\n"), std::string::npos) << text;
      EXPECT_EQ(ReadBytes(share + "/icons/hicolor/scalable/apps/gravimo-" + program + ".svg"),
                ReadBytes(GRAVIMO_SOURCE_DIR "/tools/icons/gravimo-" + program + ".svg"));
      EXPECT_NE(Output().find(entry), std::string::npos) << Output();
      EXPECT_EQ(
          runs_.WaitForExit(runs_.Start({"/usr/bin/desktop-file-validate", entry}, dir_.str(), {}, dir_ / "gueltig")),
          0);
      EXPECT_EQ(ReadBytes(dir_ / "gueltig"), "") << text;
      const int geladen =
          runs_.WaitForExit(runs_.Start({"/usr/bin/gio", "launch", entry}, dir_.str(), {}, dir_ / "geladen"));
      EXPECT_EQ(geladen, 0) << text << ReadBytes(dir_ / "geladen");
      EXPECT_TRUE(testing_support::WaitUntil([&] {
        return Aufrufe().find(program + " in " + dir_.str() + "\n") != std::string::npos;
      })) << text
          << Aufrufe();
    }
  }
}

}  // namespace
