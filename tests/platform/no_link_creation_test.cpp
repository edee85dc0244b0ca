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
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_io.h"
#include "platform/system_info.h"
#include "tests/platform/kill_loop.h"
#include "tests/platform/write_slots.h"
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

// A placeholder made well after a leftover that names it is another
// creation's, perhaps on another computer whose hold this one cannot see:
// a sweep leaves it, and the leftover beside it.
TEST(FileIo, APlaceholderMadeWellAfterALeftoverIsNotTakenForItsCreations) {
  TempDir dir;
  ExpectNoLinks(dir);
  const std::string leftover = dir / (".x.dat.gravimo-tmp." + platform::ComputerName() + ".k1ll3d000000");
  WriteBytes(leftover, "whole");
  std::this_thread::sleep_for(std::chrono::milliseconds(2200));
  const std::string placed = dir / "x.dat";
  const int fd = open(placed.c_str(), O_WRONLY | O_CREAT | O_EXCL, S_IWUSR);
  ASSERT_GE(fd, 0);
  close(fd);
  EXPECT_EQ(ExitCode(StartWithoutLinks({"once", dir.str(), "y.dat"})), 0);
  EXPECT_TRUE(fs::exists(placed)) << "the placeholder stays";
  EXPECT_TRUE(fs::exists(leftover)) << "and the leftover beside it";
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
