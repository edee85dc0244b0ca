// A writer that stalls (a suspended laptop, a hung network call) longer
// than others wait before they take its names for left over commits
// nothing: another user, who cannot see its hold, sweeps its names away
// and makes the competing call meanwhile, and what that user was told was
// written stays. The writer stops itself at a step (the shim's
// GRAVIMO_STOP_BEFORE) and, continued, finds its clock that counts a
// suspended computer 65 s on; its files look two minutes old to the other
// user (MadeSoFarLooksOlder). Nothing waits a real minute.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/name_owner.h"
#include "tests/support/as_user.h"
#include "tests/support/file_stamps.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WaitUntil;
using testing_support::WriteBytes;

const std::string kProgram = std::string(GRAVIMO_TEST_DIR) + "/creating_program";
const std::string kShim = "LD_PRELOAD=" + std::string(GRAVIMO_TEST_DIR) + "/libno_link_shim.so";

// The other user: the writer's files (made under umask 077) are closed to
// it, so it judges them by their age alone.
constexpr uid_t kOther = 65534;

const std::string kOthers = "NAME=Anderes Werk\r\n";

// Starts the creating program as root under umask 077, the shim preloaded
// with the variables given.
pid_t StartWriter(const std::vector<std::string>& arguments, const std::vector<std::string>& variables) {
  const pid_t child = fork();
  if (child == 0) {
    testing_support::EndAfterHangBound();
    umask(077);
    std::vector<char*> argv{const_cast<char*>(kProgram.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> environment{const_cast<char*>(kShim.c_str())};
    for (const std::string& variable : variables) environment.push_back(const_cast<char*>(variable.c_str()));
    environment.push_back(nullptr);
    execve(kProgram.c_str(), argv.data(), environment.data());
    _exit(127);
  }
  return child;
}

// Whether the child stopped itself (else it ended, and is waited for).
bool StoppedItself(pid_t child) {
  int status = 0;
  return WaitUntil([&] { return waitpid(child, &status, WNOHANG | WUNTRACED) == child; }) && WIFSTOPPED(status);
}

// The writers' names and take-over tokens left in the folder.
std::vector<std::string> WritersNames(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    if (name.find(".gravimo-tmp.") != std::string::npos || name.ends_with(".gravimo-takeover")) names.push_back(name);
  }
  return names;
}

// What stands where the writer stopped: at the name (nothing, a file, a
// placeholder), and the writer's names beside it.
std::string WhatStands(const TempDir& dir, const std::string& name) {
  struct stat st {};
  std::string what = lstat((dir / name).c_str(), &st) != 0                ? "nothing"
                     : st.st_size == 0 && (st.st_mode & 07777) == S_IWUSR ? "placeholder"
                                                                          : "file";
  std::vector<std::string> beside;
  for (const std::string& own : WritersNames(dir))
    beside.push_back(own.ends_with(".gravimo-takeover") ? "token" : "temporary");
  std::sort(beside.begin(), beside.end());
  for (const std::string& own : beside) what += ", " + own;
  return what;
}

enum class Competing { Save, Create, Replace, Move };

// The other user's call on the name, as its program makes it: true when it
// was told done.
bool Compete(Competing competing, const TempDir& dir, const std::string& name) {
  const std::string path = dir / name;
  switch (competing) {
    case Competing::Save:
      return platform::WriteFileAtomically(path, kOthers);
    case Competing::Create:
      return platform::CreateFileExclusively(path, kOthers);
    case Competing::Replace: {
      std::string read;
      platform::FileIdentity identity;
      return platform::ReadFileBytes(path, read, identity) &&
             platform::ReplaceFileIfUnchanged(path, identity, read, kOthers) == platform::ReplaceResult::Replaced;
    }
    case Competing::Move:
      // As werke moves a plant: a name a stopped move blocks is freed first.
      return !platform::NameInUse(path) && platform::RenameNoReplace(dir / "#2.veri", path);
  }
  return false;
}

// A save, a creation (with rename-without-replace, with hard links alone,
// with neither), a replace and a move, each stopped at a step and held
// longer than any writer takes. A step is told by the writer's calls: its
// n-th reading of the clock that counts a suspended computer (one where it
// takes each hold, one at each question to its fence), or its n-th making
// or removing of a name in the folder; where it stopped is checked. The other user's call is its program's
// first write into the folder (it sweeps the folder first) or not (it swept
// before the writer began). Continued, the writer is told it failed, and
// the name holds what the other user was told it wrote; no name of either
// is left.
TEST(FileIo, AWriterStalledLongerThanOthersWaitCommitsNothing) {
  if (geteuid() != 0) GTEST_SKIP() << "needs another user id: only root may run a test as another user";
  struct Stall {
    const char* what;
    const char* mode;        // of the creating program
    const char* links;       // what the file system has (GRAVIMO_LINKS), "" for neither
    const char* stopBefore;  // GRAVIMO_STOP_BEFORE
    const char* stands;      // where it stopped
    bool sweeps;
    Competing competing;
  };
  const Stall stalls[] = {
      {"save, before its rename, swept", "save", "all", "boottime:2", "file, temporary", true, Competing::Save},
      {"save, before its rename, not swept", "save", "all", "boottime:2", "file, temporary", false, Competing::Save},
      {"creation, before its rename", "once", "all", "boottime:2", "nothing, temporary", true, Competing::Create},
      {"creation, before its rename, not swept", "once", "all", "boottime:2", "nothing, temporary", false,
       Competing::Create},
      {"creation with hard links, before its link", "once", "hard", "boottime:2", "nothing, temporary", true,
       Competing::Create},
      {"creation with hard links, between link and unlink", "once", "hard", "unlink:1", "file, temporary", true,
       Competing::Save},
      {"creation without links, before its rename onto its placeholder", "once", "", "boottime:5",
       "placeholder, temporary", true, Competing::Create},
      {"move without links, before its rename onto its placeholder", "move", "", "boottime:3", "placeholder, temporary",
       true, Competing::Move},
      {"replace, after its token", "replace", "all", "boottime:2", "file, token", true, Competing::Replace},
      {"replace, after its check", "replace", "all", "open:2", "file, token", true, Competing::Replace},
      {"replace, before its rename, not swept", "replace", "all", "boottime:4", "file, temporary, token", false,
       Competing::Replace},
  };
  for (const Stall& stall : stalls) {
    SCOPED_TRACE(stall.what);
    TempDir dir;
    chmod(dir.str().c_str(), 0777);
    const bool move = stall.competing == Competing::Move;
    const std::string name = move ? "#1.veri.archiv" : "x.dat";
    if (move) {
      WriteBytes(dir / "#1.veri", "NAME=Kieswerk Nord\r\n");
      WriteBytes(dir / "#2.veri", kOthers);
    }
    // A save and a replace write a file that is there; a creation, one that is not.
    const std::string mode = stall.mode;
    if (mode == "save" || mode == "replace") WriteBytes(dir / name, "old");
    // A write of this process marks the folder swept for the other user's
    // program, which it starts.
    if (!stall.sweeps) {
      ASSERT_TRUE(platform::WriteFileAtomically(dir / "swept.dat", ""));
    }

    const std::vector<std::string> arguments = move ? std::vector<std::string>{"move", dir.str(), "#1.veri", name}
                                                    : std::vector<std::string>{stall.mode, dir.str(), name, "w"};
    const pid_t writer = StartWriter(
        arguments, {"GRAVIMO_LINKS=" + std::string(stall.links), "GRAVIMO_STOP_BEFORE=" + std::string(stall.stopBefore),
                    "GRAVIMO_KILL_IN=" + dir.str()});
    ASSERT_TRUE(StoppedItself(writer)) << "the writer stops at the step";
    EXPECT_EQ(WhatStands(dir, name), stall.stands) << "where it stopped";
    int told = -1;
    {
      testing_support::MadeSoFarLooksOlder aged(dir.path(), std::chrono::minutes(2));
      told = testing_support::ExitCodeAs(kOther, [&] { return Compete(stall.competing, dir, name) ? 0 : 1; });
    }
    kill(writer, SIGCONT);
    const int writerTold = testing_support::ExitCodeWithin(writer);

    EXPECT_EQ(told, 0) << "the other user is told its call was done";
    EXPECT_GT(writerTold, 0) << "the stalled writer is told it failed";
    const std::string left = ReadBytes(dir / name);
    EXPECT_TRUE(left == kOthers) << "what the other user was told it wrote stays; the name holds " << left.size()
                                 << " bytes: " << left.substr(0, 20);
    if (move) {
      EXPECT_EQ(ReadBytes(dir / "#1.veri"), "NAME=Kieswerk Nord\r\n") << "the stalled move's plant stays where it was";
    }
    EXPECT_EQ(WritersNames(dir), std::vector<std::string>{});
  }
}

// A take-over token or a placeholder that another writer took over (it
// found the first one's left over, as the first stalled) is that writer's:
// the first writer's end leaves it.
TEST(FileIo, ATokenOrPlaceholderAnotherWriterTookOverStaysAtTheFirstWritersEnd) {
  if (geteuid() != 0) GTEST_SKIP() << "needs another user id: only root may run a test as another user";
  for (const bool token : {true, false}) {
    SCOPED_TRACE(token ? "take-over token" : "placeholder");
    TempDir dir;
    chmod(dir.str().c_str(), 0777);
    const std::string file = dir / "l.lck", name = token ? platform::TakeOverTokenName(file) : file;
    const mode_t mask = umask(077);
    std::optional<platform::TakeOverToken> first;
    int placeholder = -1;
    if (token) {
      first.emplace(file);
      ASSERT_EQ(first->Take(std::chrono::milliseconds(0)), platform::TakeOverToken::Result::Held);
    } else {
      placeholder = platform::TakeNameWithPlaceholder(file);
      ASSERT_GE(placeholder, 0);
    }
    umask(mask);

    int took[2], goOn[2];
    ASSERT_EQ(pipe(took), 0);
    ASSERT_EQ(pipe(goOn), 0);
    pid_t other = -1;
    {
      testing_support::MadeSoFarLooksOlder aged(dir.path(), std::chrono::minutes(2));
      other = testing_support::StartAs(kOther, [&] {
        close(took[0]);
        close(goOn[1]);
        char byte = 0;
        auto holdUntilTold = [&] { return write(took[1], "t", 1) == 1 && read(goOn[0], &byte, 1) == 1; };
        if (token) {
          platform::TakeOverToken mine(file);
          return mine.Take(std::chrono::milliseconds(0)) == platform::TakeOverToken::Result::Held && holdUntilTold()
                     ? 0
                     : 1;
        }
        if (!platform::RemoveStoppedCreation(file)) return 2;
        const int mine = platform::TakeNameWithPlaceholder(file);
        if (mine < 0) return 3;
        const bool held = holdUntilTold();
        platform::GiveBack(mine, file);
        return held ? 0 : 1;
      });
      close(took[1]);
      close(goOn[0]);
      char byte = 0;
      ASSERT_EQ(read(took[0], &byte, 1), 1) << "the other writer took the name over";
    }
    struct stat taken {};
    ASSERT_EQ(lstat(name.c_str(), &taken), 0);

    if (token)
      first.reset();
    else
      platform::GiveBack(placeholder, file);
    struct stat after {};
    EXPECT_EQ(lstat(name.c_str(), &after), 0) << "the other writer's stays";
    EXPECT_EQ(after.st_ino, taken.st_ino);

    EXPECT_EQ(write(goOn[1], "g", 1), 1);
    close(goOn[1]);
    close(took[0]);
    EXPECT_EQ(testing_support::ExitCodeWithin(other), 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(name))) << "the other writer's own end removes it";
  }
}

}  // namespace
