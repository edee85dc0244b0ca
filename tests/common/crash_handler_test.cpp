#include "common/crash_handler.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "tests/support/temp_dir.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

const std::string kChild = std::string(GRAVIMO_TEST_DIR) + "/crash_child";

// Runs the child in the folder with the message log on; returns its exit
// status. An alarm ends a child that waits for good (it stays set through
// exec), so such a child fails its test instead of hanging it.
int RunChild(const TempDir& dir, const char* kind, pid_t* pidOut = nullptr, bool wait = true) {
  pid_t child = fork();
  if (child == 0) {
    alarm(60);
    if (chdir(dir.str().c_str()) != 0) _exit(99);
    setenv("GRAVIMO_MESSAGE_LOG", (dir / "messages.log").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    execl(kChild.c_str(), kChild.c_str(), kind, static_cast<char*>(nullptr));
    _exit(98);
  }
  if (pidOut) *pidOut = child;
  if (!wait) return 0;
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

class CrashTest : public ::testing::TestWithParam<const char*> {};

TEST_P(CrashTest, AFailureWritesTheDumpShowsTheMessageAndEndsWithOne) {
  TempDir dir;
  int status = RunChild(dir, GetParam());
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::string dump = ReadBytes(dir / "CrashdumpVeri.dmp");
  EXPECT_NE(dump.find("Gravimo crash dump"), std::string::npos);
  EXPECT_NE(dump.find("backtrace:"), std::string::npos);
  std::string log = ReadBytes(dir / "messages.log");
  EXPECT_NE(log.find("[Unknown Exception] Terminate programm please send exeption info to"), std::string::npos);
  EXPECT_NE(log.find("Filename: " + dir.str() + "/CrashdumpVeri.dmp"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfFailure, CrashTest,
                         ::testing::Values("segv", "abort", "terminate", "fpe", "ill", "bus", "new"));

TEST(Crash, TheDumpTellsWhatHappened) {
  TempDir dir;
  RunChild(dir, "segv");
  EXPECT_NE(ReadBytes(dir / "CrashdumpVeri.dmp").find("SIGSEGV"), std::string::npos);
  RunChild(dir, "terminate");
  EXPECT_NE(ReadBytes(dir / "CrashdumpVeri.dmp").find("Messwert fehlt"), std::string::npos)
      << "a later crash overwrites the earlier dump";
}

TEST(Crash, WithoutAWritableFolderThereIsNoMessageButStillExitCodeOne) {
  TempDir dir;
  std::filesystem::create_directories(dir / "CrashdumpVeri.dmp");  // the dump cannot be created
  int status = RunChild(dir, "segv");
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(ReadBytes(dir / "messages.log"), "");
}

// The dump goes into the data folder, which other users may write into too:
// what sits at its name is replaced, never written into.
TEST(Crash, WhatSitsAtTheDumpsNameIsReplacedNotWrittenInto) {
  enum class Placed { LinkToFileOutside, Pipe, SecondNameOfAFileOutside };
  for (Placed placed : {Placed::LinkToFileOutside, Placed::Pipe, Placed::SecondNameOfAFileOutside}) {
    SCOPED_TRACE(static_cast<int>(placed));
    TempDir dir;
    const std::string outside = dir / "home/.profile", dump = dir / "CrashdumpVeri.dmp";
    WriteBytes(outside, "secret\n");
    chmod(outside.c_str(), 0600);
    if (placed == Placed::LinkToFileOutside) {
      ASSERT_EQ(symlink(outside.c_str(), dump.c_str()), 0);
    }
    if (placed == Placed::Pipe) {
      ASSERT_EQ(mkfifo(dump.c_str(), 0666), 0);
    }
    if (placed == Placed::SecondNameOfAFileOutside) {
      ASSERT_EQ(link(outside.c_str(), dump.c_str()), 0);
    }

    const int status = RunChild(dir, "segv");
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    struct stat st {};
    ASSERT_EQ(lstat(dump.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode) && st.st_nlink == 1) << "the dump is a file of its own";
    EXPECT_NE(ReadBytes(dump).find("Gravimo crash dump"), std::string::npos);
    ASSERT_EQ(stat(outside.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(ReadBytes(outside), "secret\n");
  }
}

TEST(Crash, TerminationRequestsAreAnOrderlyQuitNotACrash) {
  TempDir dir;
  pid_t child = 0;
  RunChild(dir, "wait", &child, false);
  for (int i = 0; i < 500 && !std::filesystem::exists(dir / "ready.txt"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadBytes(dir / "orderly_exit.txt"), "closed\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "CrashdumpVeri.dmp"));
}

}  // namespace
