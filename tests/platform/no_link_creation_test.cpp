// New files on a file system without rename-without-replace and without hard
// links: the creation takes the name with an empty placeholder first, which
// the whole file then replaces. A creation killed in between must not leave
// an empty file under a real name for good.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/system_info.h"
#include "tests/platform/kill_loop.h"
#include "tests/platform/write_slots.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::TemporaryFiles;
using testing_support::WriteBytes;

const std::string kProgram = std::string(GRAVIMO_TEST_DIR) + "/creating_program";
const std::string kWithoutLinks = "LD_PRELOAD=" + std::string(GRAVIMO_TEST_DIR) + "/libno_link_shim.so";

// Starts the creating program on a file system without links; its standard
// output goes to `output` when that is open.
pid_t StartWithoutLinks(const std::vector<std::string>& arguments, int output = -1) {
  pid_t child = fork();
  if (child == 0) {
    if (output >= 0) dup2(output, 1);
    std::vector<char*> argv{const_cast<char*>(kProgram.c_str())};
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    char* environment[] = {const_cast<char*>(kWithoutLinks.c_str()), nullptr};
    execve(kProgram.c_str(), argv.data(), environment);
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
// placeholder under the real name (empty, mode 0) and the whole file under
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
       {Case{"placeholder of a killed creation", 0, true, false}, Case{"an empty data file", 0644, true, true},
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

}  // namespace
