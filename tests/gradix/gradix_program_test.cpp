// The program `gradix` as `veri` starts it: each test runs a copy of
// build/bin/gradix from its own installation folder, with its own data
// folder, session, settings and message log, on the offscreen platform.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "common/messages.h"
#include "common/text_literal.h"
#include "gradix/gradix_app.h"
#include "gradix/ui/gradix_start.h"
#include "gradix/ui/material_dlg.h"
#include "gradix/ui/materialien_dlg.h"
#include "tests/support/as_user.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"
#include "tests/support/when_open.h"

namespace {

namespace fs = std::filesystem;
using testing_support::InstallProgramCopy;
using testing_support::ReadBytes;
using testing_support::WaitUntil;
using testing_support::WriteBytes;

class GradixProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Install());
    fs::copy(GRAVIMO_INSTALL_DIR "/#systemdaten", Install() + "/#systemdaten", fs::copy_options::recursive);
    fs::create_directories(Data() + "/#daten/#materialien");
    WriteBytes(Install() + "/datenpfad.txt", Data() + "\r\n");
    InstallProgramCopy(GRAVIMO_INSTALL_DIR "/gradix", Program());
  }

  std::string Install() const { return dir_ / "install"; }
  std::string Data() const { return dir_ / "Daten Werk Nord"; }
  std::string Program() const { return Install() + "/gradix"; }
  std::string Log() const { return session_.Log(); }
  std::string Materialien() const { return Data() + "/#daten/#materialien"; }

  pid_t Start(const std::vector<std::string>& words) {
    std::vector<std::string> argv = {Program()};
    argv.insert(argv.end(), words.begin(), words.end());
    return runs_.Start(argv, dir_.str(), session_.Environment());
  }

  // The start is through once the plant's remembered entries have their folder.
  bool Started() const { return fs::is_directory(Data() + "/#daten/#comboboxtexte"); }

  int WaitForExit(pid_t pid) { return runs_.WaitForExit(pid); }
  int WaitForExit(pid_t pid, testing_support::Processor limit) { return runs_.WaitForExit(pid, limit); }
  bool IsRunning(pid_t pid) const { return runs_.IsRunning(pid); }

  testing_support::TempDir dir_;
  testing_support::ProgramSession session_{dir_.path()};
  testing_support::ProgramRuns runs_;
};

TEST_F(GradixProgramTest, AnEmptyPlantClosesWithAnEmptyListAndASecondGradixIsRefused) {
  pid_t gradix = Start({"17|Veri Nord"});
  ASSERT_TRUE(WaitUntil([&] { return Started(); }));
  pid_t second =
      Start({"18|Veri S\xC3\xBC"
             "d"});
  EXPECT_EQ(WaitForExit(second), 1);
  EXPECT_EQ(ReadBytes(Log()),
            "[Materialdef.-Verwaltung] Es kann nur eine Materialdef.-Verwaltung ge\xF6"
            "ffnet sein! -> OK\n");
  EXPECT_TRUE(IsRunning(gradix));

  kill(gradix, SIGTERM);
  EXPECT_EQ(WaitForExit(gradix), 0);
  EXPECT_EQ(ReadBytes(Materialien() + "/#17.veriGradixs"), "v0\r\n");
  EXPECT_EQ(ReadBytes(Materialien() + "/#reihenfolge_werkid_17"), "\r\n");
  EXPECT_FALSE(fs::exists(Materialien() + "/#18.veriGradixs"));
}

TEST_F(GradixProgramTest, WhatEndsTheStartIsTold) {
  pid_t ohneWerk = Start({});
  EXPECT_EQ(WaitForExit(ohneWerk), 1);
  EXPECT_NE(ReadBytes(Log()).find("Die Materialdef.-Verwaltung wurde ohne Werk gestartet."), std::string::npos)
      << ReadBytes(Log());
  EXPECT_TRUE(fs::is_empty(Materialien())) << "no material list for a plant \"\"";

  fs::remove(Install() + "/#systemdaten/#basistuerme");
  fs::remove(Log());
  pid_t ohneTuerme = Start({"17|Veri Nord"});
  EXPECT_EQ(WaitForExit(ohneTuerme), 1);
  EXPECT_EQ(ReadBytes(Log()), "[Materialdef.-Verwaltung] Die Datei \"" + Install() +
                                  "/#systemdaten/#basistuerme\" kann nicht gelesen werden.\n\nDie "
                                  "Materialdef.-Verwaltung wird beendet. -> OK\n");
}

// The material list as the program runs it, in a process of its own as the
// user given (the data folder and settings of the session's environment):
// "Neu" makes a material, "Ändern" opens it, and its dialog is closed, which
// keeps its column widths; then the list is closed. 0 when the material
// dialog opened.
int OeffneUndSchliesseEinMaterial(std::optional<uid_t> user, const std::string& install,
                                  const std::map<std::string, std::string>& environment) {
  return testing_support::ExitCodeAs(user, [&] {
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    int argc = 1;
    char name[] = "gradix";
    char* argv[] = {name, nullptr};
    QApplication qt(argc, argv);
    MessageCapture messages;
    bool geoeffnet = false;
    testing_support::WhenShown<gradix::CMaterialienDlg>(
        [&](gradix::CMaterialienDlg* liste) {
          liste->OnNeu();
          testing_support::WhenShown<CMaterialDlg>(
              [&](CMaterialDlg* material) {
                geoeffnet = true;
                material->reject();
              },
              nullptr);
          liste->OnAendern();
          liste->reject();
        },
        nullptr);
    CGradixApp app;
    app.InitPathsFrom(install);
    if (RunGradix(app, {"17|Veri Nord"}, nullptr) != 0) return 10;
    return geoeffnet ? 0 : 11;
  });
}

// A column-width file that cannot be read, far too large or (as a lab user)
// without read permission: gradix starts for the plant, tells it with what
// it holds, and leaves it as it is, also when a material's dialog, which
// keeps the widths, is opened and closed.
TEST_F(GradixProgramTest, AColumnWidthFileThatCannotBeReadStopsNoStartAndIsLeftAsItIs) {
  constexpr uid_t kUser = 65534;
  const std::string breiten = Data() + "/#daten/#gradix_spaltenbreiten";
  const struct {
    const char* what;
    std::optional<uid_t> user;
    std::function<void()> place;
    std::string grund;
  } cases[] = {
      {"far too large",
       {},
       [&] {
         WriteBytes(breiten, "#1=150;35\r\n");
         fs::resize_file(breiten, std::uintmax_t{40} << 20);
       },
       "ist mit mehr als 41,9 MB zu gro\xDF f\xFCr eine Datei des Datenordners"},
      {"not readable to the lab user", kUser,
       [&] {
         WriteBytes(breiten, "#1=150;35\r\n");
         ASSERT_EQ(chmod(breiten.c_str(), 0), 0);
       },
       "kann nicht gelesen werden (keine Leseberechtigung oder ein Lesefehler)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.user && geteuid() != 0)
      GTEST_SKIP() << "needs another user id: only root may start a program as another user";
    fs::remove_all(Data() + "/#daten/#comboboxtexte");
    fs::remove(breiten);
    fs::remove(Log());
    c.place();
    auto environment = session_.Environment();
    if (c.user) {
      // The data folder and the session are the user's; the file stays root's.
      for (const auto& entry : fs::recursive_directory_iterator(dir_.path()))
        if (entry.path() != breiten) lchown(entry.path().c_str(), *c.user, *c.user);
      lchown(dir_.str().c_str(), *c.user, *c.user);
      session_.GiveTo(*c.user);
      environment["HOME"] = dir_.str();
    }
    const std::string before = c.user ? std::string() : ReadBytes(breiten);
    struct stat st {};
    ASSERT_EQ(lstat(breiten.c_str(), &st), 0);
    const pid_t gradix = runs_.Start({Program(), "17|Veri Nord"}, dir_.str(), environment, {}, c.user);
    ASSERT_TRUE(WaitUntil([&] { return Started(); })) << ReadBytes(Log());
    kill(gradix, SIGTERM);
    EXPECT_EQ(WaitForExit(gradix), 0);
    const std::string log = ReadBytes(Log());
    EXPECT_EQ(log.rfind("[Materialdef.-Verwaltung] Die Datei \"" + breiten + "\" " + c.grund, 0), 0u) << log;
    EXPECT_NE(log.find("Sie enth\xE4lt nur die Spaltenbreiten der Materialdefinitionen und darf entfernt werden."),
              std::string::npos)
        << log;
    EXPECT_EQ(OeffneUndSchliesseEinMaterial(c.user, Install(), environment), 0) << "a material opened and closed";
    struct stat after {};
    ASSERT_EQ(lstat(breiten.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, st.st_ino) << "left as it is";
    EXPECT_EQ(after.st_size, st.st_size);
    EXPECT_EQ(after.st_mode, st.st_mode);
    if (!c.user) {
      EXPECT_TRUE(ReadBytes(breiten) == before);
    }
    EXPECT_TRUE(fs::exists(Materialien() + "/#17.veriGradixs")) << "the list ran and closed";
  }
}

// A damaged or hostile material file with fields of megabytes, and a
// plant name as long as a command line takes (veri passes no more than a
// title shows): the list is painted at once and, painted, the program ends
// at once on a termination request.
TEST_F(GradixProgramTest, HugeFieldsArePaintedAndEndOnATerminationRequest) {
  const std::string huge(5'000'000, 'x');
  const std::string material = "VERI_ID=17\r\nKL_D=0\r\nGR_D=" + huge + "\r\nBEZEICHNUNG=" + huge +
                               "\r\nGESTEINSKOERNUNG_AUSDRUCK=" + huge + "\r\n";
  WriteBytes(Materialien() + "/#230105090000.material", material);
  // The words after the id make the name: a megabyte, within what a command
  // line takes.
  std::vector<std::string> argv = {Program(), "17|Veri"};
  argv.insert(argv.end(), 10, std::string(100'000, 'y'));

  pid_t gradix = runs_.StartUntilPainted(argv, dir_.str(), session_.Environment(), dir_ / "ausgabe",
                                         testing_support::kPaintedWithin);
  ASSERT_NE(gradix, -1) << "painted";
  kill(gradix, SIGTERM);
  EXPECT_EQ(WaitForExit(gradix, testing_support::kEndedWithin), 0);
  EXPECT_EQ(ReadBytes(Log()), "");
  EXPECT_TRUE(ReadBytes(Materialien() + "/#230105090000.material") == material) << "cut for the screen only";
}

// A start message is up (a material file that is a pipe) when the desktop
// asks gradix to end (a logout): it ends at once in order, its lists
// written as at every end, and what the message said is in the desktop
// session's journal (its standard error), once.
TEST_F(GradixProgramTest, EndsAtOnceInOrderOnATerminationRequestWhileAStartMessageIsUp) {
  ASSERT_EQ(mkfifo((Materialien() + "/#230105090000.material").c_str(), 0600), 0);
  const std::string errors = dir_ / "fehler";
  pid_t gradix = runs_.StartUntilMessage({Program(), "17|Veri Nord"}, dir_.str(), session_.Environment(),
                                         dir_ / "ausgabe", errors);
  ASSERT_NE(gradix, -1) << "no message shown";
  kill(gradix, SIGTERM);
  EXPECT_EQ(WaitForExit(gradix, testing_support::kEndedAtOnce), 0);
  EXPECT_EQ(testing_support::Occurrences(ReadBytes(errors),
                                         "Gravimo: Materialdef.-Verwaltung: Nicht alle Materialien wurden gelesen: "),
            1u)
      << ReadBytes(errors);
}

}  // namespace
