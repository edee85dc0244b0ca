#include "common/lock_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/system_helpers.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

std::string OwnLine() {
  return CLock::WriteEntries(CLock::OwnEntries());
}

TEST(Lock, AnAbsentLockIsCreatedWithTheOwnEntries) {
  TempDir dir;
  CLock lock;
  lock.SetPath(dir / "p.veri.lck");
  LockEntries entries;
  ASSERT_TRUE(lock.Lock(entries));
  EXPECT_TRUE(lock.held);
  EXPECT_TRUE(entries.empty());
  std::string user = GetUserNameText(), computer = GetComputerNameText();
  EXPECT_EQ(ReadBytes(lock.path), "computername===" + computer + "~~~username===" + user +
                                      "~~~computer_user===" + computer + "_" + user + "~~~\r\n");
  lock.Unlock();
  EXPECT_FALSE(std::filesystem::exists(lock.path));
}

TEST(Lock, AnOwnLockIsTakenOverInAnyEntryOrder) {
  TempDir dir;
  auto own = CLock::OwnEntries();
  WriteBytes(dir / "l.lck", "computer_user===" + own["computer_user"] + "~~~username===x~~~\r\n");
  CLock lock;
  lock.path = dir / "l.lck";
  LockEntries entries;
  EXPECT_TRUE(lock.Lock(entries));
  EXPECT_EQ(entries["username"], "x") << "the old entries come back";
  EXPECT_EQ(ReadBytes(lock.path), OwnLine().substr(0, OwnLine().size() - 1) + "\r\n");
}

TEST(Lock, AnotherHoldersLockRefusesAndStaysUnchanged) {
  TempDir dir;
  const std::string other = "computername===PC7~~~username===user1~~~computer_user===PC7_user1~~~\r\n";
  WriteBytes(dir / "l.lck", other);
  CLock lock;
  lock.path = dir / "l.lck";
  LockEntries entries;
  EXPECT_FALSE(lock.Lock(entries));
  EXPECT_FALSE(lock.held);
  EXPECT_EQ(entries["computername"], "PC7");
  EXPECT_EQ(entries["username"], "user1");
  lock.Unlock();
  EXPECT_EQ(ReadBytes(lock.path), other);
}

TEST(Lock, ADamagedLockIsTakenOverOnlyWhenTheUserAgrees) {
  TempDir dir;
  WriteBytes(dir / "l.lck", "");
  CLock lock;
  lock.path = dir / "l.lck";
  LockEntries entries;
  EXPECT_FALSE(lock.Lock(entries)) << "nobody asked: refused";
  std::string askedFor;
  EXPECT_FALSE(lock.Lock(entries, [&](const std::string& p) {
    askedFor = p;
    return false;
  }));
  EXPECT_EQ(askedFor, lock.path);
  EXPECT_EQ(ReadBytes(lock.path), "");
  WriteBytes(dir / "l.lck", "garbage without entries");
  EXPECT_TRUE(lock.Lock(entries, [](const std::string&) { return true; }));
  EXPECT_EQ(ReadBytes(lock.path), OwnLine().substr(0, OwnLine().size() - 1) + "\r\n");
  EXPECT_NE(DamagedLockQuestionText(lock.path).find(lock.path), std::string::npos);
}

TEST(Lock, AMissingFolderRefusesWithNoEntries) {
  TempDir dir;
  CLock lock;
  lock.path = dir / "missing/l.lck";
  LockEntries entries;
  EXPECT_FALSE(lock.Lock(entries));
  EXPECT_TRUE(entries.empty());
}

TEST(Lock, OfTwoUsersRacingForAnAbsentLockExactlyOneWins) {
  if (geteuid() != 0) GTEST_SKIP() << "needs two user ids";
  TempDir dir;
  chmod(dir.str().c_str(), 0777);
  const std::string path = dir / "race.lck";
  for (int round = 0; round < 10; ++round) {
    std::filesystem::remove(path);
    std::vector<pid_t> children;
    for (uid_t uid : {65534u, 65533u}) {
      pid_t child = fork();
      if (child == 0) {
        if (setuid(uid) != 0) _exit(3);
        CLock lock;
        lock.path = path;
        LockEntries entries;
        _exit(lock.Lock(entries) ? 0 : 1);
      }
      children.push_back(child);
    }
    int winners = 0;
    for (pid_t child : children) {
      int status = 0;
      waitpid(child, &status, 0);
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 3);
      winners += WEXITSTATUS(status) == 0;
    }
    EXPECT_EQ(winners, 1) << "round " << round;
  }
}

}  // namespace
