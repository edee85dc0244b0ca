// The start every program shares, run as the user starts each of the four:
// a copy of build/bin/<program> in the test's own installation folder, with
// its own data folder, session and message log, on the offscreen platform.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "common/text_literal.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::InstallProgramCopy;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

struct ProgramStart {
  const char* program;
  std::vector<std::string> arguments;  // "<data>" stands for the data folder
  std::string name;                    // as the program names itself to the user
};

// The program's name in the test's output, not its bytes.
void PrintTo(const ProgramStart& start, std::ostream* out) {
  *out << start.program;
}

class EveryProgramStart : public testing::TestWithParam<ProgramStart> {
 protected:
  void SetUp() override {
    fs::create_directories(Install());
    fs::create_directories(Data() + "/#lock");
    WriteBytes(Install() + "/datenpfad.txt", Data() + "\r\n");
    InstallProgramCopy(std::string(GRAVIMO_INSTALL_DIR "/") + GetParam().program, Program());
  }

  std::string Install() const { return dir_ / "install"; }
  std::string Data() const { return dir_ / "Daten Werk Nord"; }
  std::string Program() const { return Install() + "/" + GetParam().program; }

  // Every name below the data folder: what the start made there.
  std::set<std::string> DataTree() const {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(Data()))
      names.insert(fs::relative(entry.path(), Data()).string());
    return names;
  }

  testing_support::TempDir dir_;
  testing_support::ProgramSession session_{dir_.path()};
  testing_support::ProgramRuns runs_;
};

// Without a usable runtime folder no program can tell whether it runs
// already: each says what is wrong (not "läuft bereits") and ends before it
// touches the data folder.
TEST_P(EveryProgramStart, AnUnusableRuntimeFolderIsTold) {
  // A file where the folder should be: nothing can be made in it (a missing
  // folder would be made by Qt, and root may write into any folder).
  const std::string runtime = dir_ / "kein Ordner";
  WriteBytes(runtime, "");
  auto environment = session_.Environment();
  environment["XDG_RUNTIME_DIR"] = runtime;
  std::vector<std::string> argv = {Program()};
  for (std::string argument : GetParam().arguments) {
    if (const size_t at = argument.find("<data>"); at != std::string::npos) argument.replace(at, 6, Data());
    argv.push_back(argument);
  }
  const std::set<std::string> before = DataTree();

  const pid_t program = runs_.Start(argv, dir_.str(), environment);
  EXPECT_EQ(runs_.WaitForExit(program), 1);
  EXPECT_EQ(ReadBytes(session_.Log()),
            "[Gravimo] " + GetParam().name + " kann nicht gestartet werden:\n\nIhr Laufzeitordner \"" + runtime +
                "\" fehlt oder ist nicht beschreibbar, so dass nicht zu erkennen ist, ob das Programm bereits "
                "läuft.\n\nBitte melden Sie sich neu an oder wenden Sie sich an Ihren Systembetreuer. -> OK\n"_cp);
  EXPECT_EQ(DataTree(), before) << "no lock taken, no folder made";
}

INSTANTIATE_TEST_SUITE_P(
    Programs, EveryProgramStart,
    testing::Values(ProgramStart{"veri", {"<data>/#daten/#werke/#230104133000.veri"}, "Veri"},
                    ProgramStart{"gradix", {"230104133000|Kieswerk", "Nord"}, "Die Materialdef.-Verwaltung"},
                    ProgramStart{"werke", {}, "Die Werkeverwaltung"},
                    ProgramStart{"addressbook", {}, "Die Adressverwaltung"}),
    [](const testing::TestParamInfo<ProgramStart>& info) { return std::string(info.param.program); });

}  // namespace
