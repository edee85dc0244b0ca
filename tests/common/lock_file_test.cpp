#include "common/lock_file.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <optional>
#include <regex>
#include <thread>

#include "common/aufgegeben.h"
#include "common/messages.h"
#include "common/system_helpers.h"
#include "common/text_literal.h"
#include "common/unlesbare_datei.h"
#include "platform/file_io.h"
#include "platform/name_owner.h"
#include "platform/system_info.h"
#include "tests/support/as_user.h"
#include "tests/support/every_writer_gives_up.h"
#include "tests/support/file_stamps.h"
#include "tests/support/hang_bound.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

std::string OwnLine() {
  return platform::ToCrLf(CLock::WriteEntries(CLock::OwnEntries()));
}

CLock::TakeOverQuestion Answer(bool yes, std::vector<LockState>* asked = nullptr) {
  return [yes, asked](LockState state, const LockEntries&) {
    if (asked) asked->push_back(state);
    return yes;
  };
}

// A process that has ended: its id names no running process.
LockEntries EndedProcess(LockEntries entries) {
  const pid_t child = testing_support::StartAs(std::nullopt, [] { return 0; });
  testing_support::ExitCodeWithin(child);
  entries["processid"] = std::to_string(child);
  entries["processstart"] = "1";
  return entries;
}

// Runs the work in a child process as the user (where the test runs as
// root: only root may); its exit code.
int AsUser(uid_t user, const std::function<int()>& work) {
  return testing_support::ExitCodeAs(geteuid() == 0 ? std::optional<uid_t>(user) : std::nullopt, work);
}

// Runs the work as an unprivileged user (root may read and write anything);
// its exit code.
int AsUnprivilegedUser(const std::function<int()>& work) {
  return AsUser(65534, work);
}

TEST(Lock, AnAbsentLockIsCreatedWithTheOwnEntriesThatOlderReadersFind) {
  TempDir dir;
  CLock lock;
  lock.SetPath(dir / "p.veri.lck");
  LockEntries entries;
  ASSERT_EQ(lock.Lock(entries), LockState::Held);
  EXPECT_TRUE(lock.held);
  EXPECT_TRUE(entries.empty());
  const std::string user = GetUserNameText(), computer = GetComputerNameText();
  const std::string text = ReadBytes(lock.path);
  // An older reader takes the first line apart at "~~~" and finds its three keys.
  EXPECT_EQ(text.rfind("computername===" + computer + "~~~username===" + user + "~~~computer_user===" + computer + "_" +
                           user + "~~~",
                       0),
            0u)
      << text;
  EXPECT_TRUE(std::regex_match(text, std::regex(".*~~~processid===" + std::to_string(platform::ProcessId()) +
                                                "~~~processstart===[0-9]+~~~bootid===[^~]*~~~session===[^~]+~~~\r\n")))
      << text;
  lock.Unlock();
  EXPECT_FALSE(std::filesystem::exists(lock.path));
}

TEST(Lock, TheHoldersEntriesTellWhoHoldsItAndWhetherItsProgramStillRuns) {
  const LockEntries own = CLock::OwnEntries();
  auto with = [&](std::initializer_list<std::pair<const std::string, std::string>> changes) {
    LockEntries entries = own;
    for (const auto& [key, value] : changes) entries[key] = value;
    return entries;
  };
  const std::string parent = std::to_string(getppid());
  const std::string parentStart = platform::ProcessStartMark(getppid());
  struct Case {
    const char* what;
    LockEntries holder;
    LockState expected;
  } cases[] = {
      {"another computer", with({{"computername", "LABOR-PC"}}), LockState::HeldElsewhere},
      {"another user", with({{"username", "meier"}}), LockState::HeldElsewhere},
      // Compared as two fields: joined with "_" both read "vm_x_y".
      {"computer and user split elsewhere",
       {{"computername", own.at("computername") + "_x"}, {"username", "y"}, {"computer_user", "irrelevant"}},
       LockState::HeldElsewhere},
      {"own, a program that runs", with({{"processid", parent}, {"processstart", parentStart}}),
       LockState::HeldInOtherSession},
      {"own, the program ended", EndedProcess(own), LockState::Abandoned},
      {"own, the id now of another program", with({{"processid", parent}, {"processstart", "1"}}),
       LockState::Abandoned},
      {"own, written before a restart", with({{"processid", parent}, {"processstart", parentStart}, {"bootid", "x"}}),
       LockState::Abandoned},
      {"own, an older program's lock",
       {{"computername", own.at("computername")}, {"username", own.at("username")}, {"computer_user", "x"}},
       LockState::Abandoned},
      {"empty", {}, LockState::Damaged},
      {"without holder", {{"garbage without entries", ""}}, LockState::Damaged},
  };
  for (const Case& c : cases) EXPECT_EQ(CLock::Judge(c.holder, own), c.expected) << c.what;
}

TEST(Lock, AnotherHoldersLockRefusesAndStaysUnchanged) {
  TempDir dir;
  const std::string other = "computername===PC7~~~username===user1~~~computer_user===PC7_user1~~~\r\n";
  WriteBytes(dir / "l.lck", other);
  CLock lock;
  lock.path = dir / "l.lck";
  LockEntries entries;
  EXPECT_EQ(lock.Lock(entries, Answer(true)), LockState::HeldElsewhere);
  EXPECT_FALSE(lock.held);
  EXPECT_EQ(entries["computername"], "PC7");
  EXPECT_EQ(entries["username"], "user1");
  lock.Unlock();
  EXPECT_EQ(ReadBytes(lock.path), other);
}

TEST(Lock, ADamagedOrAbandonedLockIsTakenOverOnlyWhenTheUserAgrees) {
  TempDir dir;
  CLock lock;
  lock.path = dir / "l.lck";
  const std::string abandoned = CLock::WriteEntries(EndedProcess(CLock::OwnEntries()));
  for (const std::string& found : {std::string(), std::string("garbage without entries\r\n"), abandoned}) {
    WriteBytes(lock.path, found);
    LockEntries entries;
    std::vector<LockState> asked;
    const LockState state = lock.Lock(entries, Answer(false, &asked));
    EXPECT_EQ(state, found == abandoned ? LockState::Abandoned : LockState::Damaged);
    EXPECT_EQ(asked, std::vector<LockState>{state});
    EXPECT_EQ(lock.Lock(entries), state) << "nobody asked: refused";
    EXPECT_EQ(ReadBytes(lock.path), found);
    EXPECT_FALSE(lock.held);

    EXPECT_EQ(lock.Lock(entries, Answer(true)), LockState::Held);
    EXPECT_EQ(ReadBytes(lock.path), OwnLine());
    lock.Unlock();
    EXPECT_FALSE(std::filesystem::exists(lock.path));
  }
}

TEST(Lock, AMissingOrUnwritableFolderAndAnUnreadableLockAreToldApart) {
  TempDir dir;
  CLock lock;
  lock.path = dir / "missing/l.lck";
  LockEntries entries;
  EXPECT_EQ(lock.Lock(entries), LockState::FolderMissing);
  EXPECT_TRUE(entries.empty());

  std::filesystem::create_directories(dir / "ro");
  chmod(dir.str().c_str(), 0755);
  chmod((dir / "ro").c_str(), 0555);
  auto lockAs = [](const std::string& path) {
    return [path] {
      CLock other;
      other.path = path;
      LockEntries found;
      return static_cast<int>(other.Lock(found));
    };
  };
  EXPECT_EQ(AsUnprivilegedUser(lockAs(dir / "ro/l.lck")), static_cast<int>(LockState::FolderNotWritable));

  std::filesystem::create_directories(dir / "rw");
  chmod((dir / "rw").c_str(), 0777);
  WriteBytes(dir / "rw/l.lck", "computername===PC7~~~username===user1~~~\r\n");
  chmod((dir / "rw/l.lck").c_str(), 0600);
  EXPECT_EQ(AsUnprivilegedUser(lockAs(dir / "rw/l.lck")), static_cast<int>(LockState::Unreadable));

  // A lock far larger than any (a sparse file of 40 MiB) is one that cannot
  // be read: never read whole, never taken over.
  constexpr std::uintmax_t kGross = std::uintmax_t{40} << 20;
  WriteBytes(dir / "gross.lck", "computername===PC7~~~username===user1~~~\r\n");
  std::filesystem::resize_file(dir / "gross.lck", kGross);
  EXPECT_EQ(lockAs(dir / "gross.lck")(), static_cast<int>(LockState::Unreadable));
  EXPECT_EQ(std::filesystem::file_size(dir / "gross.lck"), kGross);
}

TEST(Lock, ItsOwnLockIsTakenAgainWithoutAQuestionAndOnlyItsOwnIsUnlocked) {
  TempDir dir;
  CLock lock;
  lock.path = dir / "l.lck";
  LockEntries entries;
  ASSERT_EQ(lock.Lock(entries), LockState::Held);
  CLock again;
  again.path = lock.path;
  EXPECT_EQ(again.Lock(entries), LockState::Held);

  const std::string other = "computername===PC7~~~username===user1~~~computer_user===PC7_user1~~~\r\n";
  WriteBytes(lock.path, other);
  lock.Unlock();
  EXPECT_EQ(ReadBytes(lock.path), other) << "another program took it over meanwhile";
}

TEST(Lock, OfTwoUsersRacingForAnAbsentLockExactlyOneWins) {
  if (geteuid() != 0) GTEST_SKIP() << "needs two user ids";
  TempDir dir;
  chmod(dir.str().c_str(), 0777);
  const std::string path = dir / "race.lck";
  for (int round = 0; round < 10; ++round) {
    std::filesystem::remove(path);
    std::vector<pid_t> children;
    for (uid_t uid : {65534u, 65533u})
      children.push_back(testing_support::StartAs(uid, [&] {
        CLock lock;
        lock.path = path;
        LockEntries entries;
        return lock.Lock(entries) == LockState::Held ? 0 : 1;
      }));
    int winners = 0;
    for (pid_t child : children) {
      const int code = testing_support::ExitCodeWithin(child);
      EXPECT_TRUE(code == 0 || code == 1) << "round " << round << ": " << code;
      winners += code == 0;
    }
    EXPECT_EQ(winners, 1) << "round " << round;
  }
}

// Programs a test started, each told to go on through a pipe: whatever way
// the test ends, none outlives it (killed and waited for where the test did
// not see it end).
struct StartedPrograms {
  std::vector<pid_t> running;
  std::vector<int> pipes;
  ~StartedPrograms() {
    for (int fd : pipes) close(fd);
    for (pid_t pid : running) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
};

// Reads one byte a child writes, within the suite's hang bound; false when
// none came.
bool ReadWithinHangBound(int fd, char& byte) {
  pollfd ready{fd, POLLIN, 0};
  int n = 0;
  while ((n = poll(&ready, 1, testing_support::kHangBoundMs)) < 0 && errno == EINTR) {
  }
  return n == 1 && read(fd, &byte, 1) == 1;
}

// Twenty programs find the same empty lock at once and all answer "take
// over": exactly one holds it. The same twenty programs run every round, so
// a winner is still running while the others decide (a winner that has ended
// leaves an abandoned lock behind).
TEST(Lock, OfTwentyProgramsTakingOverOneEmptyLockExactlyOneWinsEveryRound) {
  TempDir dir;
  const std::string path = dir / "race.lck";
  constexpr int kPrograms = 20;
  constexpr int kRounds = 100;
  int results[2];
  ASSERT_EQ(pipe(results), 0);
  StartedPrograms programs;
  programs.pipes.push_back(results[0]);
  std::vector<int> starts;
  for (int i = 0; i < kPrograms; ++i) {
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    pid_t child = fork();
    if (child == 0) {
      close(start[1]);
      close(results[0]);
      for (char go; read(start[0], &go, 1) == 1;) {
        CLock lock;
        lock.path = path;
        LockEntries entries;
        const char won = lock.Lock(entries, Answer(true)) == LockState::Held ? 'W' : 'L';
        if (write(results[1], &won, 1) != 1) _exit(2);
      }
      _exit(0);
    }
    close(start[0]);
    starts.push_back(start[1]);
    programs.pipes.push_back(start[1]);
    programs.running.push_back(child);
  }
  close(results[1]);
  std::vector<int> winnersPerRound;
  for (int round = 0; round < kRounds; ++round) {
    WriteBytes(path, "");
    for (int start : starts) ASSERT_EQ(write(start, "g", 1), 1);
    int winners = 0;
    char result;
    for (int answers = 0; answers < kPrograms; ++answers) {
      ASSERT_TRUE(ReadWithinHangBound(results[0], result)) << "round " << round << ": a program did not answer";
      winners += result == 'W';
    }
    winnersPerRound.push_back(winners);
  }
  for (int fd : programs.pipes) close(fd);
  programs.pipes.clear();
  for (pid_t child : programs.running) EXPECT_EQ(testing_support::ExitCodeWithin(child), 0);
  programs.running.clear();
  EXPECT_EQ(winnersPerRound, std::vector<int>(kRounds, 1));
}

// What others may put at the lock's names: a link at the lock's own name
// (to a file of the user's, outside) is neither read nor replaced; folders at
// every temporary name earlier versions used stop no lock; what a creation
// of the lock killed on its way left (the empty placeholder of a file system
// without links, beside the whole file under its temporary name) is no
// damaged lock: it is asked about as a start that stopped.
TEST(Lock, WhatOthersPutAtTheLocksNamesIsToldOrStopsNothing) {
  enum class Placed { LinkToFileOutside, FoldersAtEarlierNames, KilledCreation };
  struct Case {
    Placed placed;
    LockState state;
    std::vector<LockState> asked;
  };
  for (const Case& c : {Case{Placed::LinkToFileOutside, LockState::Linked, {}},
                        Case{Placed::FoldersAtEarlierNames, LockState::Held, {}},
                        Case{Placed::KilledCreation, LockState::Held, {LockState::Interrupted}}}) {
    SCOPED_TRACE(static_cast<int>(c.placed));
    TempDir dir;
    const std::string folder = dir / "#lock", outside = dir / "home/privat";
    std::filesystem::create_directories(folder);
    WriteBytes(outside, "geheim\n");
    CLock lock;
    lock.path = folder + "/l.lck";
    const std::string mark = ".gravimo-tmp." + platform::ComputerName() + ".";
    switch (c.placed) {
      case Placed::LinkToFileOutside:
        ASSERT_EQ(symlink(outside.c_str(), lock.path.c_str()), 0);
        break;
      case Placed::FoldersAtEarlierNames:
        for (int n = 0; n < 64; ++n) {
          std::filesystem::create_directories(folder + "/" + mark + std::to_string(n));
          std::filesystem::create_directories(folder + "/.l.lck" + mark + std::to_string(n));
        }
        break;
      case Placed::KilledCreation: {
        const int fd = open(lock.path.c_str(), O_WRONLY | O_CREAT | O_EXCL, S_IWUSR);
        ASSERT_GE(fd, 0);
        close(fd);
        WriteBytes(folder + "/.l.lck" + mark + "k1ll3d000000", OwnLine());
        break;
      }
    }
    MessageCapture messages;
    std::vector<LockState> asked;
    LockEntries entries;
    // As at a program's start: its first write into the folder.
    EXPECT_EQ(lock.Lock(entries, Answer(true, &asked)), c.state);
    EXPECT_EQ(asked, c.asked) << "nothing to ask about but a start that stopped";
    EXPECT_EQ(ReadBytes(outside), "geheim\n");
    if (c.placed == Placed::LinkToFileOutside) {
      EXPECT_TRUE(std::filesystem::is_symlink(lock.path)) << "left as it is";
      EXPECT_FALSE(TakeLock(lock, {"anderswo", "andere Sitzung"}));
      EXPECT_EQ(messages.Texts(), std::vector<std::string>{VerknuepfungText(lock.path)});
    } else {
      EXPECT_EQ(ReadBytes(lock.path), OwnLine());
      EXPECT_TRUE(messages.Empty());
    }
  }
}

// While another program holds the take-over token of a damaged lock, the
// take-over waits for it only up to its bound, never on the lock itself,
// and tells the user; the lock file stays as it was.
TEST(Lock, ATakeOverWhoseTokenAnotherProgramHoldsIsToldAndLeavesTheLock) {
  TempDir dir;
  CLock lock;
  lock.path = dir / "l.lck";
  WriteBytes(lock.path, "");
  const std::string token = platform::TakeOverTokenName(lock.path);
  WriteBytes(token, "");
  const int held = open(token.c_str(), O_RDONLY);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  MessageCapture messages;
  messages.QueueAnswer(MsgAnswer::Yes);
  EXPECT_FALSE(TakeLock(lock, {"anderswo", "andere Sitzung"}));
  close(held);
  ASSERT_EQ(messages.Texts().size(), 2u) << "the question, then why it failed";
  EXPECT_EQ(messages.Texts()[1], "Die Sperrdatei \""_cp + lock.path +
                                     "\" wird gerade von einem anderen Programm übernommen, oder ihr "
                                     "Übernahmezeichen \""_cp +
                                     token + "\" ist belegt.\nBitte versuchen Sie es gleich noch einmal."_cp);
  EXPECT_EQ(ReadBytes(lock.path), "");
}

TEST(Lock, TakeLockTellsWhatStandsInTheWayWithTheProgramsOwnLines) {
  TempDir dir;
  const LockTexts texts{"Das Veri wird z.Z. auf einem anderen Rechner bearbeitet!",
                        "Das Veri wird z.Z. auf diesem Rechner in einer anderen Sitzung bearbeitet!"};
  MessageCapture messages;
  CLock lock;

  lock.path = dir / "l.lck";
  WriteBytes(lock.path, "computername===PC7~~~username===user1~~~computer_user===PC7_user1~~~\r\n");
  EXPECT_FALSE(TakeLock(lock, texts));

  LockEntries running = CLock::OwnEntries();
  running["processid"] = std::to_string(getppid());
  running["processstart"] = platform::ProcessStartMark(getppid());
  running["session"] = "7";
  WriteBytes(lock.path, CLock::WriteEntries(running));
  EXPECT_FALSE(TakeLock(lock, texts));

  lock.path = dir / "missing/l.lck";
  EXPECT_FALSE(TakeLock(lock, texts));

  WriteBytes(dir / "e.lck", "");
  lock.path = dir / "e.lck";
  messages.QueueAnswer(MsgAnswer::Yes);
  EXPECT_TRUE(TakeLock(lock, texts));

  const std::string computer = GetComputerNameText(), user = GetUserNameText();
  ASSERT_EQ(messages.Texts().size(), 4u);
  EXPECT_EQ(messages.Texts()[0], texts.heldElsewhere + "\n\nComputername:   PC7\nBenutzername:   user1\n");
  EXPECT_EQ(messages.Texts()[1], texts.heldInOtherSession + "\n\nComputername:   " + computer +
                                     "\nBenutzername:   " + user + "\nSitzung:   7\n");
  EXPECT_EQ(
      messages.Texts()[2],
      "Der Ordner für die Sperrdateien \""_cp + dir.str() +
          "/missing\" existiert nicht oder ist nicht erreichbar!\n\nDie Werkeverwaltung (werke) legt ihn bei ihrem Start an."_cp);
  EXPECT_EQ(messages.Messages()[3].buttons, MsgButtons::YesNo);
  EXPECT_EQ(messages.Texts()[3].rfind("Die Sperrdatei \"" + lock.path + "\" ist leer oder besch"_cp, 0), 0u);
}

// A start killed between taking the lock's name and writing the file (on a
// file system without hard links) leaves an empty placeholder nobody may
// read, beside its temporary file. It is offered for take-over, to the user
// who made it or another who cannot read it, only once that start is gone
// for certain: this computer sees its hold released (this user's start
// here), or the placeholder has stood unchanged longer than any start takes
// on the file system's clock (another computer's or another user's start,
// whose holds this computer does not see). Before that the start waits and
// then says the lock is being taken elsewhere: it is never asked.
TEST(Lock, AStartStoppedAtItsPlaceholderIsOfferedOnlyOnceItIsGoneForCertain) {
  struct Case {
    const char* what;
    std::string computer;  // of the temporary file beside
    mode_t placeholderMode;
    bool anotherUser;
    mode_t temporaryMode;  // readable by another user: its hold is seen
    bool aged;
    LockState offered;  // Opening: not offered
  };
  const std::string thisComputer = platform::ComputerName();
  for (const Case& c : {
           Case{"this user's start on this computer", thisComputer, S_IWUSR, false, 0600, false,
                LockState::Interrupted},
           Case{"another computer's start, long ago", "otherpc", 0, false, 0600, true, LockState::Unfinished},
           Case{"another computer's start, long ago, found by another user", "otherpc", 0, true, 0600, true,
                LockState::Unfinished},
           Case{"another user's start on this computer, long ago", thisComputer, S_IWUSR, true, 0600, true,
                LockState::Unfinished},
           Case{"another user's start on this computer, its temporary file readable, long ago", thisComputer, S_IWUSR,
                true, 0644, true, LockState::Unfinished},
           Case{"an earlier version's start on this computer, long ago", thisComputer, 0, true, 0600, true,
                LockState::Unfinished},
           Case{"another user's start on this computer, a moment ago", thisComputer, S_IWUSR, true, 0644, false,
                LockState::Opening},
       }) {
    SCOPED_TRACE(c.what);
    if (c.anotherUser && geteuid() != 0) {
      std::cout << "not run: " << c.what << " (only root may run a test as another user)\n";
      continue;
    }
    const bool offered = c.offered != LockState::Opening;
    for (const bool yes : offered ? std::vector<bool>{false, true} : std::vector<bool>{true}) {
      TempDir dir;
      const std::string folder = dir / "#lock", lockPath = folder + "/#230103080000.veri.lck";
      std::filesystem::create_directories(folder);
      chmod(dir.str().c_str(), 0755);
      chmod(folder.c_str(), 0777);
      const int fd = open(lockPath.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0);
      ASSERT_GE(fd, 0);
      fchmod(fd, c.placeholderMode);
      close(fd);
      const std::string temporary = folder + "/.#230103080000.veri.lck.gravimo-tmp." + c.computer + ".q8x0d2k4m1za";
      WriteBytes(temporary, "computername===" + c.computer + "~~~\r\n");
      chmod(temporary.c_str(), c.temporaryMode);
      std::optional<testing_support::MadeSoFarLooksOlder> aged;
      if (c.aged) aged.emplace(folder, std::chrono::minutes(2));

      auto lockIt = [&]() -> int {
        CLock lock;
        lock.path = lockPath;
        LockEntries holder;
        std::vector<LockState> asked;
        const LockState state = lock.Lock(holder, Answer(yes, &asked));
        const std::vector<LockState> expected = offered ? std::vector<LockState>{c.offered} : std::vector<LockState>{};
        if (asked != expected || (offered && holder["computername"] != c.computer)) return 50;
        return static_cast<int>(state);
      };
      const int state = c.anotherUser ? AsUnprivilegedUser(lockIt) : lockIt();
      ASSERT_NE(state, 50) << "asked as it should be, naming the computer " << c.computer;
      EXPECT_EQ(state, static_cast<int>(!offered ? LockState::Opening : yes ? LockState::Held : c.offered));
      struct stat st {};
      ASSERT_EQ(lstat(lockPath.c_str(), &st), 0);
      if (offered && yes) {
        EXPECT_NE(ReadBytes(lockPath).find("computername===" + thisComputer + "~~~"), std::string::npos);
        EXPECT_EQ(st.st_uid, c.anotherUser ? 65534u : geteuid());
        EXPECT_FALSE(std::filesystem::exists(temporary)) << "the stopped start can never write the lock";
      } else {
        EXPECT_EQ(st.st_size, 0) << "the placeholder stays as it was";
        EXPECT_TRUE(std::filesystem::exists(temporary));
      }
    }
  }
}

TEST(Lock, AStartThatIsStillCreatingTheLockIsWaitedForNotOffered) {
  TempDir dir;
  CLock lock;
  lock.path = dir / "l.lck";
  const int placeholder = open(lock.path.c_str(), O_WRONLY | O_CREAT | O_EXCL, S_IWUSR);
  ASSERT_GE(placeholder, 0);
  ASSERT_EQ(flock(placeholder, LOCK_EX), 0);
  const std::string temporary = dir / (".l.lck.gravimo-tmp." + platform::ComputerName() + ".q8x0d2k4m1za");
  WriteBytes(temporary, "computername===PC7~~~username===user1~~~computer_user===PC7_user1~~~\r\n");
  const int held = open(temporary.c_str(), O_RDONLY);
  ASSERT_EQ(flock(held, LOCK_EX), 0);

  // The creation ends a moment later: its file takes the name.
  std::thread creation([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(rename(temporary.c_str(), lock.path.c_str()), 0);
    close(placeholder);
    close(held);
  });
  std::vector<LockState> asked;
  LockEntries holder;
  EXPECT_EQ(lock.Lock(holder, Answer(true, &asked)), LockState::HeldElsewhere);
  creation.join();
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(holder["computername"], "PC7");
}

// In a sticky "#lock" folder a file of another user that stands in a
// take-over's way cannot be removed by this user: the take-over is not
// offered, and the message names whose file it is and who may remove it.
TEST(Lock, ATakeOverAnotherUsersFileInAStickyFolderStopsIsNotOfferedAndItsOwnerIsNamed) {
  if (geteuid() != 0) GTEST_SKIP() << "needs two user ids: only root may run a test as two other users";
  constexpr uid_t kOther = 65533;
  struct Case {
    const char* what;
    bool stoppedStart;  // else an empty lock file
  };
  for (const Case& c : {Case{"another user's stopped start", true}, Case{"another user's empty lock file", false}}) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string folder = dir / "#lock", lockPath = folder + "/#230103080000.veri.lck";
    std::filesystem::create_directories(folder);
    chmod(dir.str().c_str(), 0755);
    chmod(folder.c_str(), 01777);
    ASSERT_EQ(AsUser(kOther,
                     [&] {
                       umask(077);
                       const int fd = open(lockPath.c_str(), O_WRONLY | O_CREAT | O_EXCL, S_IWUSR);
                       // An empty lock file all may read: a damaged lock.
                       if (!c.stoppedStart) fchmod(fd, 0644);
                       if (c.stoppedStart)
                         WriteBytes(folder + "/.#230103080000.veri.lck.gravimo-tmp.otherpc.q8x0d2k4m1za", "half");
                       return fd >= 0 && close(fd) == 0 ? 0 : 1;
                     }),
              0);
    const testing_support::MadeSoFarLooksOlder aged(folder, std::chrono::minutes(2));
    const std::string expected = "Die Sperrdatei für das Werk \"Kieswerk Nord\" (\""_cp + lockPath +
                                 "\") kann nicht übernommen werden: Die Datei \""_cp + lockPath +
                                 "\" gehört dem Benutzer \""_cp + platform::UserNameOf(kOther) +
                                 "\", und im Ordner \"" + folder +
                                 "\" darf nur der Besitzer einer Datei sie entfernen.\nEntfernen können sie nur \""_cp +
                                 platform::UserNameOf(kOther) + "\", der Besitzer des Ordners (\"" +
                                 platform::UserNameOf(0) + "\") oder ein Administrator."_cp;
    EXPECT_EQ(AsUnprivilegedUser([&] {
                MessageCapture messages;
                messages.QueueAnswer(MsgAnswer::Yes);
                CLock lock;
                lock.path = lockPath;
                if (TakeLock(lock, {"anderswo", "andere Sitzung", "das Werk \"Kieswerk Nord\""})) return 1;
                if (messages.Texts() != std::vector<std::string>{expected}) {
                  for (const std::string& text : messages.Texts()) std::cerr << text << "\n";
                  return 2;
                }
                return messages.Messages()[0].buttons == MsgButtons::Ok ? 0 : 3;
              }),
              0)
        << "not offered, told whose file it is";
    struct stat st {};
    ASSERT_EQ(lstat(lockPath.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kOther) << "the file stays";
  }
}

// Every take-over question claims only what this computer knows and names
// the plant by its name, and "Nein" is its default: Enter never puts two
// programs on one plant. A lock of this computer's name and this user from
// another boot is from this computer before a restart or from another
// computer of the same name; which, this computer cannot tell.
TEST(Lock, TakeOverQuestionsClaimOnlyWhatIsKnownNameThePlantAndDefaultToNein) {
  LockEntries otherBoot = CLock::OwnEntries();
  otherBoot["bootid"] = "0d1e2f30-4a5b-6c7d-8e9f-000000000000";
  otherBoot["processid"] = std::to_string(getppid());
  otherBoot["processstart"] = platform::ProcessStartMark(getppid());
  const std::string computer = GetComputerNameText();
  struct Case {
    const char* what;
    std::string content;  // of the lock file; none: a stopped start's placeholder
    std::string reason;
  };
  for (const Case& c : {
           Case{"a lock of this computer's name from another boot", CLock::WriteEntries(otherBoot),
                " wurde unter Ihrem Benutzernamen auf einem Rechner namens \""_cp + computer +
                    "\" angelegt, aber nicht seit dem letzten Start dieses Rechners: auf diesem Rechner vor einem "
                    "Neustart oder auf einem anderen Rechner mit demselben Namen.\nLäuft das Programm dort noch, "
                    "bearbeiten nach einer Übernahme zwei Programme das Werk \"Kieswerk Nord\"."_cp},
           Case{"an empty lock", "", " ist leer oder beschädigt."_cp},
           Case{"this user's stopped start", "",
                " ist leer: Ein Programmstart unter dem Rechnernamen \""_cp + computer +
                    "\" hat sie angelegt, aber nicht beschrieben, und auf diesem Rechner läuft er nicht mehr."_cp},
       }) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    CLock lock;
    lock.path = dir / "#230103080000.veri.lck";
    const bool stopped = std::string(c.what) == "this user's stopped start";
    if (stopped) {
      const int fd = open(lock.path.c_str(), O_WRONLY | O_CREAT | O_EXCL, S_IWUSR);
      ASSERT_GE(fd, 0);
      close(fd);
      WriteBytes(dir / (".#230103080000.veri.lck.gravimo-tmp." + platform::ComputerName() + ".q8x0d2k4m1za"), "h");
    } else {
      WriteBytes(lock.path, c.content);
    }
    MessageCapture messages;
    EXPECT_FALSE(TakeLock(lock, {"anderswo", "andere Sitzung", "das Werk \"Kieswerk Nord\""}));
    ASSERT_EQ(messages.Messages().size(), 1u);
    const Message& question = messages.Messages()[0];
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(question.defaultButton, MsgAnswer::No);
    const std::string start = "Die Sperrdatei für das Werk \"Kieswerk Nord\" (\""_cp + lock.path + "\")" + c.reason;
    EXPECT_EQ(question.text.substr(0, start.size()), start);
    EXPECT_TRUE(question.text.ends_with("\n\nSoll die Sperre übernommen werden?"_cp)) << question.text;
    EXPECT_EQ(ReadBytes(lock.path), stopped ? "" : c.content) << "left as it was";
  }
}

// Starts a test program with the environment given (nothing else of the
// test's), as another user and under a file mode mask where given; its
// standard output goes to `output` where that is open.
pid_t StartProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                   std::optional<uid_t> user, mode_t mask, int output = -1) {
  const pid_t child = fork();
  if (child == 0) {
    testing_support::EndAfterHangBound();
    if (output >= 0) dup2(output, 1);
    umask(mask);
    if (user && (setgroups(0, nullptr) != 0 || setgid(*user) != 0 || setuid(*user) != 0)) _exit(126);
    std::vector<char*> argv, envp;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    for (const auto& variable : environment) envp.push_back(const_cast<char*>(variable.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  return child;
}

int ExitCode(pid_t child) {
  return testing_support::ExitCodeWithin(child);
}

const std::string kLockingProgram = std::string(GRAVIMO_TEST_DIR) + "/locking_program";
const std::string kWithoutLinks = "LD_PRELOAD=" + std::string(GRAVIMO_TEST_DIR) + "/libno_link_shim.so";

// Everything written to the pipe until its writers are gone.
std::string ReadAll(int fd) {
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  return text;
}

// A start still creating the lock on a file system without links, its
// rename slow as on a slow server and its files open to nobody else (umask
// 077), is never offered to another user's start as one that stopped, and
// the two never both hold the plant: the other start waits, then finds the
// lock held, or says it is being taken elsewhere. Many rounds, the creation
// let go at another moment of the other start's wait each time.
TEST(Lock, AStartStillCreatingTheLockIsNeverOfferedToAnotherUserNorBothHoldIt) {
  if (geteuid() != 0) GTEST_SKIP() << "needs two user ids: only root may run a test as two other users";
  constexpr uid_t kCreator = 65533, kOther = 65534;
  constexpr int kRounds = 12;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempDir dir;
    const std::string folder = dir / "#lock", lockPath = folder + "/#230103080000.veri.lck", goOn = dir / "go-on";
    std::filesystem::create_directories(folder);
    chmod(dir.str().c_str(), 0755);
    chmod(folder.c_str(), 0777);
    const pid_t creator =
        StartProgram({kLockingProgram, lockPath}, {kWithoutLinks, "GRAVIMO_RENAME_WAITS_FOR=" + goOn}, kCreator, 077);
    ASSERT_TRUE(testing_support::WaitUntil([&] {
      struct stat st {};
      return lstat(lockPath.c_str(), &st) == 0 && (st.st_mode & 07777) == S_IWUSR;
    })) << "the creation holds the name by its placeholder";
    int asked[2];
    ASSERT_EQ(pipe(asked), 0);
    const pid_t other = StartProgram({kLockingProgram, lockPath, "Ja"}, {}, kOther, 022, asked[1]);
    close(asked[1]);
    // The last round lets the creation go on only after the other start
    // gave up waiting.
    const bool last = round == kRounds - 1;
    if (!last) std::this_thread::sleep_for(std::chrono::milliseconds((round * 37) % 250));
    std::string told;
    int otherState = -1;
    if (last) {
      otherState = ExitCode(other);
      told = ReadAll(asked[0]);
    }
    WriteBytes(goOn, "");
    EXPECT_EQ(ExitCode(creator), static_cast<int>(LockState::Held)) << "the creation holds the plant";
    if (!last) {
      otherState = ExitCode(other);
      told = ReadAll(asked[0]);
    }
    close(asked[0]);
    EXPECT_EQ(told, "") << "never asked as a start that stopped";
    // Its lock file is open to its user alone (umask 077): held, and
    // unreadable to the other. On busy cores the creation may still be
    // opening the lock when the other start gives up waiting, in any round.
    if (last)
      EXPECT_EQ(otherState, static_cast<int>(LockState::Opening));
    else
      EXPECT_TRUE(otherState == static_cast<int>(LockState::Unreadable) ||
                  otherState == static_cast<int>(LockState::Opening))
          << otherState;
    EXPECT_NE(ReadBytes(lockPath).find("processid===" + std::to_string(creator) + "~~~"), std::string::npos);
  }
}

// A sweep that removes a stopped start's placeholder (its removal slowed, as
// on a slow server) and another user's start, who cannot see the sweep's
// hold, taking the same lock meanwhile: the plant is never held without its
// lock file; whoever holds it finds its own entries at the lock's name.
TEST(Lock, ASweepRacingATakeOverNeverLeavesAHolderWithoutItsLockFile) {
  if (geteuid() != 0) GTEST_SKIP() << "needs another user id: only root may run a program as another user";
  const std::string creatingProgram = std::string(GRAVIMO_TEST_DIR) + "/creating_program";
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempDir dir;
    const std::string folder = dir / "#lock", lockPath = folder + "/#230103080000.veri.lck";
    std::filesystem::create_directories(folder);
    chmod(dir.str().c_str(), 0755);
    chmod(folder.c_str(), 0777);
    // A start of this computer and user stopped at its placeholder: its
    // user's sweep sees it gone; another user cannot open its files.
    const int fd = open(lockPath.c_str(), O_WRONLY | O_CREAT | O_EXCL, S_IWUSR);
    ASSERT_GE(fd, 0);
    close(fd);
    const std::string temporary =
        folder + "/.#230103080000.veri.lck.gravimo-tmp." + platform::ComputerName() + ".q8x0d2k4m1za";
    WriteBytes(temporary, "h");
    chmod(temporary.c_str(), 0600);

    const pid_t sweeper = StartProgram({creatingProgram, "once", folder, "other.dat"},
                                       {kWithoutLinks, "GRAVIMO_SLOW_REMOVAL=300"}, std::nullopt, 022);
    // The other start comes while the sweep removes the placeholder.
    std::this_thread::sleep_for(std::chrono::milliseconds(60 + (round * 37) % 150));
    const pid_t taker = StartProgram({kLockingProgram, lockPath, "Ja"}, {kWithoutLinks}, 65534, 022);
    EXPECT_EQ(ExitCode(sweeper), 0);
    const int state = ExitCode(taker);
    if (state == static_cast<int>(LockState::Held)) {
      EXPECT_NE(ReadBytes(lockPath).find("processid===" + std::to_string(taker) + "~~~"), std::string::npos)
          << "the holder's lock file is there";
    } else {
      EXPECT_EQ(state, static_cast<int>(LockState::Opening));
    }
  }
}

using testing_support::EveryWriterGivesUp;

// A creation or take-over of the lock that its writer gave up (it stood
// still longer than others wait, or looks so) is told for what it is: this
// program was stopped too long to keep its place, another may have taken
// it, nothing was written; never that the folder cannot be written. The
// lock stays as it was and no name of the writer is left.
TEST(Lock, AGivenUpCreationOrTakeOverIsToldForWhatItIs) {
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "a damaged lock taken over" : "an absent lock created");
    TempDir dir;
    CLock lock;
    lock.path = dir / "#230103080000.veri.lck";
    if (damaged) WriteBytes(lock.path, "");
    MessageCapture messages;
    if (damaged) messages.QueueAnswer(MsgAnswer::Yes);
    {
      const EveryWriterGivesUp givesUp;
      LockEntries holder;
      EXPECT_EQ(lock.Lock(holder, Answer(true)), LockState::GivenUp);
      EXPECT_FALSE(TakeLock(lock, {"anderswo", "andere Sitzung", "das Werk \"Kieswerk Nord\""}));
    }
    ASSERT_FALSE(messages.Texts().empty());
    EXPECT_EQ(messages.Messages().back().icon, MsgIcon::Error);
    EXPECT_EQ(messages.Texts().back(),
              "Die Sperrdatei für das Werk \"Kieswerk Nord\" (\""_cp + lock.path +
                  "\") wurde nicht angelegt oder übernommen.\n\nDieses Programm war zu lange angehalten (etwa ein "
                  "Rechner im Ruhezustand oder eine hängende Netzwerkverbindung), um seinen Platz im gemeinsamen "
                  "Ordner zu behalten: Ein anderes Programm kann ihn inzwischen übernommen haben. Es wurde nichts "
                  "geschrieben.\n\nBitte versuchen Sie es noch einmal."_cp);
    EXPECT_FALSE(lock.held);
    EXPECT_EQ(std::filesystem::exists(lock.path), damaged);
    EXPECT_EQ(ReadBytes(lock.path), "") << "nothing written";
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      if (entry.path() != lock.path) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{}) << "no name of the writer left";
  }
}

// A start that stood still in the middle of a take-over (a suspended
// computer, a hung share) longer than it may act on its token, at the
// token's question before its write or at the question before the rename,
// ends given up, the damaged lock left as it was; also when the stall was
// shorter than others wait, so that nobody took anything meanwhile.
TEST(Lock, ATakeOverThatStoodStillIsGivenUpAndTheLockLeftAsItWas) {
  struct Stall {
    const char* what;
    const char* stopBefore;  // the shim's GRAVIMO_STOP_BEFORE: the n-th reading of the clock
    const char* after;       // the look at its hold right before it
  };
  for (const Stall& stall : {Stall{"at the token's question", "boottime:5:45", ".gravimo-takeover"},
                             Stall{"at the question before the rename", "boottime:8:45", ".gravimo-tmp."},
                             Stall{"longer, before the rename", "boottime:8:65", ".gravimo-tmp."}}) {
    SCOPED_TRACE(stall.what);
    TempDir dir, told;
    const std::string lockPath = dir / "#230103080000.veri.lck";
    WriteBytes(lockPath, "");
    int asked[2];
    ASSERT_EQ(pipe(asked), 0);
    const pid_t start = StartProgram(
        {kLockingProgram, lockPath, "Ja"},
        {kWithoutLinks, "GRAVIMO_LINKS=all", "GRAVIMO_KILL_IN=" + dir.str(),
         "GRAVIMO_STOP_BEFORE=" + std::string(stall.stopBefore), "GRAVIMO_STOPPED_AT=" + (told / "stopped-at")},
        std::nullopt, 022, asked[1]);
    close(asked[1]);
    int status = 0;
    ASSERT_TRUE(testing_support::WaitUntil([&] { return waitpid(start, &status, WNOHANG | WUNTRACED) == start; }));
    ASSERT_TRUE(WIFSTOPPED(status)) << "the start stops at the step";
    const std::string stoppedAt = ReadBytes(told / "stopped-at");
    EXPECT_EQ(stoppedAt.rfind("boottime after lstat .#230103080000.veri.lck", 0), 0u) << stoppedAt;
    EXPECT_NE(stoppedAt.find(stall.after), std::string::npos) << stoppedAt;
    kill(start, SIGCONT);
    EXPECT_EQ(ExitCode(start), static_cast<int>(LockState::GivenUp));
    EXPECT_EQ(ReadAll(asked[0]), "asked " + std::to_string(static_cast<int>(LockState::Damaged)) + "\n")
        << "asked once";
    close(asked[0]);
    EXPECT_EQ(ReadBytes(lockPath), "") << "the damaged lock stays as it was";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no name of the start left";
  }
}

// A start stopped in the middle of taking the lock (a suspended computer, a
// hung share) while another program, judging it gone, swept its names: its
// take-over token at the question before its write, its temporary file
// right before the rename that would give the lock its file (after the
// last question, which still found it), the temporary file of a new lock
// right before its rename. Continued, it is told that it gave up (it stood
// still too long, another may have taken its place, nothing was written),
// never that the folder cannot be written; the lock stays as it was and no
// name of the start is left.
TEST(Lock, AStartWhoseNamesWereSweptWhileItStoodGivesUpAndSaysSo) {
  struct Fall {
    const char* what;
    bool damaged;            // a damaged lock taken over, else a new one made
    const char* stopBefore;  // the shim's GRAVIMO_STOP_BEFORE: the call, the n-th, no time passing
    const char* swept;       // the name taken away while it stands: token or temporary file
  };
  for (const Fall& fall :
       {Fall{"take-over, its token at its question", true, "boottime:5:0", ".gravimo-takeover"},
        Fall{"take-over, its temporary file at its rename", true, "rename:1:0", ".gravimo-tmp."},
        Fall{"new lock, its temporary file at its rename", false, "renameat2:1:0", ".gravimo-tmp."}}) {
    SCOPED_TRACE(fall.what);
    TempDir dir, told;
    const std::string lockPath = dir / "#230103080000.veri.lck";
    if (fall.damaged) WriteBytes(lockPath, "");
    int said[2];
    ASSERT_EQ(pipe(said), 0);
    const pid_t start = StartProgram(
        {kLockingProgram, lockPath, "Ja", "melden"},
        {kWithoutLinks, "GRAVIMO_LINKS=all", "GRAVIMO_KILL_IN=" + dir.str(),
         "GRAVIMO_STOP_BEFORE=" + std::string(fall.stopBefore), "GRAVIMO_STOPPED_AT=" + (told / "stopped-at")},
        std::nullopt, 022, said[1]);
    close(said[1]);
    int status = 0;
    ASSERT_TRUE(testing_support::WaitUntil([&] { return waitpid(start, &status, WNOHANG | WUNTRACED) == start; }));
    ASSERT_TRUE(WIFSTOPPED(status)) << "the start stops at the step";
    int sweptNames = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      if (entry.path().filename().string().find(fall.swept) != std::string::npos) {
        std::filesystem::remove(entry.path());
        ++sweptNames;
      }
    EXPECT_EQ(sweptNames, 1) << "swept as another program sweeps it; stopped at " << ReadBytes(told / "stopped-at");
    kill(start, SIGCONT);
    EXPECT_EQ(ExitCode(start), 1) << "not held";
    const std::string text = ReadAll(said[0]);
    close(said[0]);
    EXPECT_NE(text.find(" wurde nicht angelegt oder übernommen.\n\n"_cp + AufgegebenText()), std::string::npos) << text;
    EXPECT_EQ(text.find("kann nicht geschrieben werden"), std::string::npos) << text;
    EXPECT_EQ(ReadBytes(lockPath), "") << "the lock stays as it was";
    EXPECT_EQ(std::filesystem::exists(lockPath), fall.damaged);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), fall.damaged ? 1 : 0)
        << "no name of the start left";
  }
}

// Unlock removes the very file this lock wrote, holding what it wrote, and
// nothing else: not a file another lock of this program put at the name
// with the same bytes (it took the lock over), nor one another program
// wrote into.
TEST(Lock, UnlockRemovesOnlyTheVeryFileThisLockWrote) {
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> meanwhile;
    bool removed;
  };
  const Case cases[] = {
      {"its own", [](const std::string&) {}, true},
      {"another lock of this program took it over",
       [](const std::string& path) {
         // The same bytes at the name, in another file.
         const std::string copy = path + ".kopie";
         WriteBytes(copy, ReadBytes(path));
         ASSERT_EQ(rename(copy.c_str(), path.c_str()), 0);
       },
       false},
      {"another program wrote into it",
       [](const std::string& path) {
         WriteBytes(path, "computername===PC7~~~username===user1~~~computer_user===PC7_user1~~~\r\n");
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    CLock lock;
    lock.path = dir / "l.lck";
    LockEntries entries;
    ASSERT_EQ(lock.Lock(entries), LockState::Held);
    c.meanwhile(lock.path);
    const std::string now = ReadBytes(lock.path);
    lock.Unlock();
    EXPECT_EQ(std::filesystem::exists(lock.path), !c.removed);
    if (!c.removed) {
      EXPECT_EQ(ReadBytes(lock.path), now) << "the other's lock stays as it is";
    }
  }
}
}  // namespace
