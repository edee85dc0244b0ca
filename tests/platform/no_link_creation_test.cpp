// New files on a file system without rename-without-replace and without hard
// links: the creation takes the name with an empty placeholder first, which
// the whole file then replaces. A creation killed in between must not leave
// an empty file under a real name for good.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_io.h"
#include "platform/name_owner.h"
#include "platform/system_info.h"
#include "tests/platform/kill_loop.h"
#include "tests/platform/write_slots.h"
#include "tests/support/as_user.h"
#include "tests/support/file_stamps.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::TemporaryFiles;
using testing_support::WaitUntil;
using testing_support::WriteBytes;

const std::string kProgram = std::string(GRAVIMO_TEST_DIR) + "/creating_program";
const std::string kWithoutLinks = "LD_PRELOAD=" + std::string(GRAVIMO_TEST_DIR) + "/libno_link_shim.so";

// Starts the creating program on a file system without links; its standard
// output goes to `output` when that is open. More variables of its
// environment ("NAME=value"), and another user to run it as, may be given.
pid_t StartWithoutLinks(const std::vector<std::string>& arguments, int output = -1,
                        const std::vector<std::string>& variables = {}, std::optional<uid_t> user = {}) {
  pid_t child = fork();
  if (child == 0) {
    if (output >= 0) dup2(output, 1);
    if (user && (setgroups(0, nullptr) != 0 || setgid(*user) != 0 || setuid(*user) != 0)) _exit(126);
    std::vector<char*> argv{const_cast<char*>(kProgram.c_str())};
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> environment{const_cast<char*>(kWithoutLinks.c_str())};
    for (const auto& variable : variables) environment.push_back(const_cast<char*>(variable.c_str()));
    environment.push_back(nullptr);
    execve(kProgram.c_str(), argv.data(), environment.data());
    _exit(127);
  }
  return child;
}

// Runs the work in a child process, as `user` where one is given; its exit
// code (0 when the work returned true).
int InChild(std::optional<uid_t> user, const std::function<bool()>& work) {
  return testing_support::ExitCodeAs(user, [&] { return work() ? 0 : 1; });
}

int ExitCode(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool IsPlaceholder(const fs::path& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0;
}

// The stand-in must hold, or the tests below would test the other path.
void ExpectNoLinks(const TempDir& dir) {
  ASSERT_EQ(ExitCode(StartWithoutLinks({"probe", dir.str()})), 0) << "the file system still has links";
}

TEST(FileIo, CreationsKilledWithoutLinksLeaveNoEmptyFileAfterTheNextCreation) {
  TempDir dir;
  ExpectNoLinks(dir);
  const std::string bytes(64 * 1024, 'n');
  int placeholders = 0;
  constexpr int kKills = 120;
  for (int kill = 0; kill < kKills; ++kill) {
    ASSERT_TRUE(testing_support::KillAfterFirstFile(kill, [&](int told) {
      return StartWithoutLinks({"create", dir.str(), std::to_string(kill)}, told);
    }));
    for (const auto& entry : fs::directory_iterator(dir.path()))
      if (entry.path().extension() == ".dat" && IsPlaceholder(entry.path())) ++placeholders;
  }
  // How often a kill hit the moment between placeholder and file.
  std::cout << "placeholders seen after " << kKills << " kills: " << placeholders << "\n";

  ASSERT_EQ(ExitCode(StartWithoutLinks({"once", dir.str(), "next.dat"})), 0);
  EXPECT_EQ(TemporaryFiles(dir.str()), std::vector<std::string>{});
  int created = 0;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    if (entry.path().extension() != ".dat") continue;
    ++created;
    EXPECT_EQ(ReadBytes(entry.path()), bytes) << entry.path() << " is no whole file";
  }
  EXPECT_GT(created, kKills);
}

// What a creation killed between placeholder and file leaves: the
// placeholder under the real name (empty, mode 0200) and the whole file under
// its temporary name, which names the real one. The next creation into the
// folder removes both, also the placeholder of the very name it creates;
// an empty file that is no placeholder, or one no leftover names, stays.
TEST(FileIo, WhatACreationKilledWithoutLinksLeftGoesBeforeTheNextCreation) {
  struct Case {
    const char* what;
    mode_t mode;           // of the empty file at "x.dat"
    bool namedByLeftover;  // a leftover temporary file names it
    bool stays;
  };
  for (const Case& c :
       {Case{"placeholder of a killed creation", S_IWUSR, true, false}, Case{"an empty data file", 0644, true, true},
        Case{"an empty file without permissions nobody names", 0, false, true}}) {
    for (const std::string next : {"x.dat", "y.dat"}) {
      SCOPED_TRACE(std::string(c.what) + ", next creation " + next);
      TempDir dir;
      ExpectNoLinks(dir);
      const std::string placed = dir / "x.dat";
      const int fd = open(placed.c_str(), O_WRONLY | O_CREAT | O_EXCL, c.mode);
      ASSERT_GE(fd, 0);
      close(fd);
      if (c.namedByLeftover)
        WriteBytes(dir / (".x.dat.gravimo-tmp." + platform::ComputerName() + ".k1ll3d000000"), "whole");

      const bool nameFree = next != "x.dat" || !c.stays;
      EXPECT_EQ(ExitCode(StartWithoutLinks({"once", dir.str(), next})), nameFree ? 0 : 1);
      EXPECT_EQ(TemporaryFiles(dir.str()), std::vector<std::string>{});
      if (next == "x.dat" && !c.stays) {
        EXPECT_EQ(ReadBytes(placed), std::string(64 * 1024, 'n')) << "the new file took the name";
      } else {
        EXPECT_EQ(fs::exists(placed), c.stays);
      }
    }
  }
}

// A creation or a move (werke's archive and restore) killed at each of its
// steps on a file system without links, its placeholder made at once or
// 2.5 s after its temporary file (a slow server; told through the
// placeholder's change time): the next creation or move of that name
// succeeds, and no writer's name is left beside it.
TEST(FileIo, ACreationOrMoveKilledAtAnyStepWithoutLinksBlocksNoName) {
  struct Step {
    const char* what;
    bool move;
    const char* killBefore;  // the call of the shim that is not made
    bool renamed;            // the file had its name when it was killed
  };
  const Step steps[] = {
      {"creation, its temporary file made", false, "flock:1", false},
      {"creation, its temporary file written", false, "open:2", false},
      {"creation, its placeholder made", false, "flock:2", false},
      {"creation, its placeholder held", false, "rename:1", false},
      {"creation, the file renamed", false, "fsync:2", true},
      {"move, its mark made", true, "flock:1", false},
      {"move, its mark held", true, "open:2", false},
      {"move, its placeholder made", true, "flock:2", false},
      {"move, its placeholder held", true, "rename:1", false},
      {"move, the file renamed", true, "unlink:1", true},
  };
  const std::string killed(64 * 1024, 'k'), next(64 * 1024, 'n');
  for (const Step& step : steps) {
    for (const int laterMs : {0, 2500}) {
      SCOPED_TRACE(std::string(step.what) + ", placeholder " + std::to_string(laterMs) + " ms later");
      TempDir dir;
      ExpectNoLinks(dir);
      const std::string from = dir / "#1.veri", to = dir / "#1.veri.archiv", created = dir / "#1.labnr";
      WriteBytes(from, "NAME=Kieswerk\r\n");
      const std::vector<std::string> kill = {"GRAVIMO_KILL_BEFORE=" + std::string(step.killBefore),
                                             "GRAVIMO_KILL_IN=" + dir.str()};
      const pid_t child = step.move ? StartWithoutLinks({"move", dir.str(), "#1.veri", "#1.veri.archiv"}, -1, kill)
                                    : StartWithoutLinks({"once", dir.str(), "#1.labnr", "k"}, -1, kill);
      ASSERT_EQ(ExitCode(child), -1) << "killed on its way";
      const std::string name = step.move ? to : created;
      struct stat st {};
      const bool placeholder = lstat(name.c_str(), &st) == 0 && st.st_size == 0;
      if (laterMs > 0 && !placeholder) continue;  // no placeholder to be late
      const std::vector<std::string> later = {"GRAVIMO_CTIME_LATER=" + std::to_string(st.st_ino) + ":" +
                                              std::to_string(laterMs)};

      if (step.move) {
        // Moved back where it had its name already, else moved again.
        const bool back = step.renamed;
        EXPECT_EQ(ExitCode(StartWithoutLinks(
                      {"move", dir.str(), back ? "#1.veri.archiv" : "#1.veri", back ? "#1.veri" : "#1.veri.archiv"}, -1,
                      later)),
                  0)
            << "the next move of the plant";
        EXPECT_EQ(ReadBytes(back ? from : to), "NAME=Kieswerk\r\n");
        EXPECT_FALSE(fs::exists(back ? to : from));
      } else {
        EXPECT_EQ(ExitCode(StartWithoutLinks({"once", dir.str(), "#1.labnr", "n"}, -1, later)), step.renamed ? 1 : 0)
            << "the next creation of the name";
        EXPECT_EQ(ReadBytes(created), step.renamed ? killed : next);
      }
      EXPECT_EQ(TemporaryFiles(dir.str()), std::vector<std::string>{});
    }
  }
}

// A sweep takes a placeholder and the writers' names beside it only once
// its creation is gone: seen gone here (this computer's, and this user may
// open them), or left unchanged longer than any creation takes on the file
// system's clock, wherever it ran; never one this user may not remove. The
// placeholder is held by nobody in every case (a stopped creation, or one
// of another computer, whose hold is not seen here).
TEST(FileIo, ASweepTakesAPlaceholderOnlyOnceItsCreationIsSeenGoneOrOld) {
  struct Case {
    const char* what;
    const char* computer;          // of the temporary file beside the placeholder
    bool aged;                     // both stood still longer than any creation takes
    std::optional<uid_t> creator;  // another user, umask 077
    mode_t folderMode;
    bool goes;
  };
  const std::string thisComputer = platform::ComputerName();
  const Case cases[] = {
      {"this computer's creation, this user", thisComputer.c_str(), false, std::nullopt, 0777, true},
      {"another computer's creation, a moment ago", "otherpc", false, std::nullopt, 0777, false},
      {"another computer's creation, long ago", "otherpc", true, std::nullopt, 0777, true},
      {"another user's creation on this computer, a moment ago", thisComputer.c_str(), false, 65533, 0777, false},
      {"another user's creation on this computer, long ago", thisComputer.c_str(), true, 65533, 0777, true},
      {"another user's creation, long ago, in a sticky folder", thisComputer.c_str(), true, 65533, 01777, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.creator && geteuid() != 0) {
      std::cout << "not run: " << c.what << " (only root may run a test as two other users)\n";
      continue;
    }
    TempDir dir;
    chmod(dir.str().c_str(), c.folderMode);
    const std::string placeholder = dir / "x.dat",
                      temporary = dir / (".x.dat.gravimo-tmp." + std::string(c.computer) + ".q8x0d2k4m1za");
    auto make = [&] {
      umask(077);
      const int fd = open(placeholder.c_str(), O_WRONLY | O_CREAT | O_EXCL, S_IWUSR);
      WriteBytes(temporary, "whole");
      return fd >= 0 && close(fd) == 0;
    };
    if (c.creator) {
      ASSERT_EQ(InChild(*c.creator, make), 0);
    } else {
      const mode_t mask = umask(022);
      ASSERT_TRUE(make());
      umask(mask);
    }
    std::optional<testing_support::MadeSoFarLooksOlder> aged;
    if (c.aged) aged.emplace(dir.path(), std::chrono::minutes(2));
    // The first write of another program into the folder sweeps it: as
    // another user where the creation was another user's.
    const std::optional<uid_t> sweeper = c.creator ? std::optional<uid_t>(65534) : std::nullopt;
    ASSERT_EQ(InChild(sweeper, [&] { return platform::WriteFileAtomically(dir / "y.dat", "new"); }), 0);
    EXPECT_EQ(fs::exists(placeholder), !c.goes);
    EXPECT_EQ(fs::exists(temporary), !c.goes) << "the temporary file goes with its placeholder, or stays beside it";
    EXPECT_EQ(TemporaryFiles(dir.str()).size(), c.goes ? 0u : 1u) << "nothing else is left";
  }
}

// This computer's stopped creation (its placeholder and its temporary file,
// seen released here) goes with the next write into the folder at once,
// whatever other computers' names lie beside it, young as they are: an
// earlier version's numbered name, of a new file or of the same file, is
// never the temporary file of a placeholder this version made.
TEST(FileIo, ThisComputersStoppedCreationGoesAtOnceWhateverOtherComputersNamesLieBesideIt) {
  for (const std::string beside : {".gravimo-tmp.otherpc.3", ".x.dat.gravimo-tmp.otherpc.7"}) {
    SCOPED_TRACE(beside);
    TempDir dir;
    const std::string placeholder = dir / "x.dat", own = platform::TemporaryName(placeholder);
    const int fd = open(placeholder.c_str(), O_WRONLY | O_CREAT | O_EXCL, S_IWUSR);
    ASSERT_GE(fd, 0);
    close(fd);
    WriteBytes(own, "whole");
    WriteBytes(dir / beside, "half");

    ASSERT_TRUE(platform::WriteFileAtomically(dir / "y.dat", "new"));
    EXPECT_FALSE(fs::exists(placeholder)) << "the stopped creation's placeholder goes";
    EXPECT_FALSE(fs::exists(own)) << "its temporary file goes with it";
    EXPECT_TRUE(fs::exists(dir / beside)) << "the other computer's young name stays";
  }
}

// Of several creations of one name exactly one is told it created the file,
// and the name holds its bytes, whatever another program's sweep removes
// meanwhile: a creation holds its placeholder until its file replaces it,
// and a sweep takes a placeholder only from a creation that is gone, not
// because some other leftover names the same file.
TEST(FileIo, OfCreationsOfOneNameWithoutLinksExactlyOneIsToldCreatedWhateverASweepRemoves) {
  struct Case {
    const char* sweeper;
    std::optional<uid_t> user;
  };
  for (const Case& c : {Case{"this user", std::nullopt}, Case{"another user", 65534}}) {
    SCOPED_TRACE(std::string("a sweep by ") + c.sweeper);
    if (c.user && geteuid() != 0) {
      std::cout << "not run: a sweep by another user (only root may run a program as another user)\n";
      continue;
    }
    TempDir dir;
    ExpectNoLinks(dir);
    chmod(dir.str().c_str(), 0777);
    const std::string target = dir / "#X.labnr", goOn = dir / "go-on";
    const pid_t first =
        StartWithoutLinks({"once", dir.str(), "#X.labnr", "a"}, -1, {"GRAVIMO_RENAME_WAITS_FOR=" + goOn});
    ASSERT_TRUE(WaitUntil([&] {
      struct stat st {};
      return lstat(target.c_str(), &st) == 0 && (st.st_mode & 07777) == S_IWUSR;
    })) << "the first creation holds the name by its placeholder";
    // What a creation killed before its placeholder leaves, naming the same file.
    const std::string leftover = dir / (".#X.labnr.gravimo-tmp." + platform::ComputerName() + ".k1ll3d000000");
    WriteBytes(leftover, "whole");
    chmod(leftover.c_str(), 0666);

    // Another program's first write into the folder sweeps it.
    EXPECT_EQ(ExitCode(StartWithoutLinks({"once", dir.str(), "other.dat"}, -1, {}, c.user)), 0);
    // Another user cannot tell who holds the placeholder the leftover names
    // (it may be its creation's, stopped): the leftover stays beside it
    // until a sweep that can tell.
    EXPECT_EQ(fs::exists(leftover), c.user.has_value()) << "the leftover of a creation that is gone went";
    EXPECT_EQ(ExitCode(StartWithoutLinks({"once", dir.str(), "#X.labnr", "c"})), 1)
        << "a second creation is told the name is taken";
    WriteBytes(goOn, "");
    EXPECT_EQ(ExitCode(first), 0) << "the first creation is told it created the file";
    EXPECT_EQ(ReadBytes(target), std::string(64 * 1024, 'a'));
    EXPECT_EQ(TemporaryFiles(dir.str()), std::vector<std::string>{});
  }
}

}  // namespace
