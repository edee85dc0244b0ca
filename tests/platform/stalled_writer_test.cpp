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
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/name_owner.h"
#include "tests/platform/writer_program.h"
#include "tests/support/as_user.h"
#include "tests/support/file_stamps.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::kOtherUser;
using testing_support::ReadBytes;
using testing_support::StartWriter;
using testing_support::StoppedItself;
using testing_support::TempDir;
using testing_support::WithoutRandomPart;
using testing_support::WriteBytes;
using testing_support::WritersNames;

const std::string kOthers = "NAME=Anderes Werk\r\n";

// What the creating program ends with when its writer gave up.
constexpr int kGaveUp = 6;

// What stands where the writer stopped: at the name (nothing, a file, a
// placeholder), and the writer's names beside it.
std::string WhatStands(const TempDir& dir, const std::string& name) {
  struct stat st {};
  std::string what = lstat((dir / name).c_str(), &st) != 0                ? "nothing"
                     : st.st_size == 0 && (st.st_mode & 07777) == S_IWUSR ? "placeholder"
                                                                          : "file";
  std::vector<std::string> beside;
  for (const std::string& own : WritersNames(dir.path()))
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

// A writer of the creating program, as the tables below run it.
struct Writer {
  const char* mode;   // of the creating program
  const char* links;  // what the file system has (GRAVIMO_LINKS), "" for neither
  Competing competing;
  // The size of what it writes (64 KB unless given) and more variables of
  // the shim.
  std::string bytes;
  std::vector<std::string> variables;

  bool Moves() const { return competing == Competing::Move; }
  std::string Name() const { return Moves() ? "#1.veri.archiv" : "x.dat"; }
};

// The folder as the writer finds it: a save and a replace write a file that
// is there, a creation one that is not; a move moves a plant. A write of
// this process marks the folder swept for the other user's program, which
// it starts, unless that program `sweeps`.
void Prepare(const TempDir& dir, const Writer& writer, bool sweeps) {
  chmod(dir.str().c_str(), 0777);
  if (writer.Moves()) {
    WriteBytes(dir / "#1.veri", "NAME=Kieswerk Nord\r\n");
    WriteBytes(dir / "#2.veri", kOthers);
  }
  const std::string mode = writer.mode;
  if (mode == "save" || mode == "replace") WriteBytes(dir / writer.Name(), "old");
  if (!sweeps) {
    ASSERT_TRUE(platform::WriteFileAtomically(dir / "swept.dat", ""));
  }
}

pid_t Start(const TempDir& dir, const Writer& writer, const std::vector<std::string>& variables) {
  const std::vector<std::string> arguments =
      writer.Moves() ? std::vector<std::string>{"move", dir.str(), "#1.veri", writer.Name()}
                     : std::vector<std::string>{writer.mode, dir.str(), writer.Name(), "w",
                                                writer.bytes.empty() ? "65536" : writer.bytes};
  std::vector<std::string> all = {"GRAVIMO_LINKS=" + std::string(writer.links), "GRAVIMO_KILL_IN=" + dir.str()};
  all.insert(all.end(), writer.variables.begin(), writer.variables.end());
  all.insert(all.end(), variables.begin(), variables.end());
  return StartWriter(arguments, all);
}

// The writer stopped at `stopBefore` (the shim's GRAVIMO_STOP_BEFORE): it
// stops there (`stoppedAt`, the call the shim tells, where given, and what
// `stands`), the other user makes its call while the writer's names look
// two minutes old, and the writer is continued. The other user is told its
// call was done, and what it wrote stays; the writer is told it gave up
// (or failed: `told`), and neither leaves a name.
struct Stop {
  std::string stopBefore;  // or after, where `answered`
  std::string stoppedAt;   // "" to leave it unchecked; without " after ..." for the call alone
  std::string stands;      // "" to leave it unchecked
  bool sweeps = true;
  int told = kGaveUp;
  // Stopped once the call has its answer, before the writer gets it
  // (GRAVIMO_STOP_AFTER): a call that hung after it was answered.
  bool answered = false;
};

void ExpectNothingCommitted(const Writer& writer, const Stop& stop) {
  TempDir dir, told;
  Prepare(dir, writer, stop.sweeps);
  const std::string report = told / "stopped-at";
  const std::string variable = stop.answered ? "GRAVIMO_STOP_AFTER=" : "GRAVIMO_STOP_BEFORE=";
  const pid_t child = Start(dir, writer, {variable + stop.stopBefore, "GRAVIMO_STOPPED_AT=" + report});
  ASSERT_TRUE(StoppedItself(child)) << "the writer stops at the step";
  if (!stop.stoppedAt.empty()) {
    // The call, and the call before it where that is given too.
    const std::string at = WithoutRandomPart(ReadBytes(report));
    EXPECT_TRUE(at == stop.stoppedAt + "\n" || at.starts_with(stop.stoppedAt + " after ")) << "stopped at " << at;
  }
  if (!stop.stands.empty()) {
    EXPECT_EQ(WhatStands(dir, writer.Name()), stop.stands) << "what stands where it stopped";
  }
  int othersTold = -1;
  {
    testing_support::MadeSoFarLooksOlder aged(dir.path(), std::chrono::minutes(2));
    othersTold =
        testing_support::ExitCodeAs(kOtherUser, [&] { return Compete(writer.competing, dir, writer.Name()) ? 0 : 1; });
  }
  kill(child, SIGCONT);
  const int writerTold = testing_support::ExitCodeWithin(child);

  EXPECT_EQ(othersTold, 0) << "the other user is told its call was done";
  EXPECT_EQ(writerTold, stop.told) << "the stalled writer is told it gave up";
  const std::string left = ReadBytes(dir / writer.Name());
  EXPECT_TRUE(left == kOthers) << "what the other user was told it wrote stays; the name holds " << left.size()
                               << " bytes: " << left.substr(0, 20);
  if (writer.Moves()) {
    EXPECT_EQ(ReadBytes(dir / "#1.veri"), "NAME=Kieswerk Nord\r\n") << "the stalled move's plant stays where it was";
  }
  EXPECT_EQ(WritersNames(dir.path()), std::vector<std::string>{});
}

// A save, a creation (with rename-without-replace, with hard links alone,
// with neither), a replace and a move, each stopped at a step and held
// longer than any writer takes. A step is told by the writer's calls: its
// n-th reading of the clock that counts a suspended computer (one where it
// takes each hold, one where it asks whether a renewal is due before its
// flush, one at the end of each question to its fence), or its n-th making,
// looking at, writing into or removing of a name in the folder; where it
// stopped is checked. The other user's call is its program's first write
// into the folder (it sweeps the folder first) or not (it swept before the
// writer began). A writer written in pieces and renewing its hold between
// them (its minute shrunk to 6 s) stopped at a renewal, or right after one,
// commits nothing either: its deadline counts from before the renewal.
TEST(FileIo, AWriterStalledLongerThanOthersWaitCommitsNothing) {
  if (geteuid() != 0) GTEST_SKIP() << "needs another user id: only root may run a test as another user";
  const Writer save{"save", "all", Competing::Save};
  const Writer create{"once", "all", Competing::Create};
  const Writer createHard{"once", "hard", Competing::Create};
  const Writer createHardSaved{"once", "hard", Competing::Save};
  const Writer createNone{"once", "", Competing::Create};
  const Writer moveNone{"move", "", Competing::Move};
  const Writer replace{"replace", "all", Competing::Replace};
  // Three pieces, each taking 0.6 s, and a renewal due every 0.5 s.
  const Writer slowSave{"save",
                        "all",
                        Competing::Save,
                        std::to_string(3 * 256 * 1024),
                        {"GRAVIMO_WRITER_GONE_AFTER_MS=6000", "GRAVIMO_WRITE_RATE=437000"}};
  struct Stall {
    const char* what;
    const Writer& writer;
    Stop stop;
  };
  const Stall stalls[] = {
      {"save, before its rename, swept",
       save,
       {"boottime:3", "boottime after lstat .x.dat.gravimo-tmp", "file, temporary"}},
      {"save, before its rename, not swept",
       save,
       {"boottime:3", "boottime after lstat .x.dat.gravimo-tmp", "file, temporary", false}},
      {"creation, before its rename",
       create,
       {"boottime:3", "boottime after lstat .x.dat.gravimo-tmp", "nothing, temporary"}},
      {"creation, before its rename, not swept",
       create,
       {"boottime:3", "boottime after lstat .x.dat.gravimo-tmp", "nothing, temporary", false}},
      {"creation with hard links, before its link",
       createHard,
       {"boottime:4", "boottime after lstat .x.dat.gravimo-tmp", "nothing, temporary"}},
      {"creation with hard links, between link and unlink",
       createHardSaved,
       {"boottime:5", "boottime after lstat .x.dat.gravimo-tmp", "file, temporary"}},
      {"creation without links, before its rename onto its placeholder",
       createNone,
       {"boottime:6", "boottime after lstat x.dat", "placeholder, temporary"}},
      {"move without links, before its rename onto its placeholder",
       moveNone,
       {"boottime:4", "boottime after lstat #1.veri.archiv", "placeholder, temporary"}},
      {"replace, after its token",
       replace,
       {"boottime:2", "boottime after lstat .x.dat.gravimo-takeover", "file, token"}},
      {"replace, after its check", replace, {"open:2", "", "file, token"}},
      {"replace, before its rename, not swept",
       replace,
       {"boottime:5", "boottime after lstat .x.dat.gravimo-tmp", "file, temporary, token", false}},
      // Stopped after the last question, right before the step itself:
      // another program swept its names meanwhile, and the step fails for
      // want of them. That, too, is a give-up, never a plain failure.
      {"save, at its rename, swept", save, {"rename:1", "rename .x.dat.gravimo-tmp", "file, temporary"}},
      {"creation, at its rename, swept", create, {"renameat2:1", "renameat2 .x.dat.gravimo-tmp", "nothing, temporary"}},
      {"creation with hard links, at its link, swept",
       createHard,
       {"link:1", "link .x.dat.gravimo-tmp", "nothing, temporary"}},
      {"replace, at its rename, swept", replace, {"rename:1", "rename .x.dat.gravimo-tmp", "file, temporary, token"}},
      {"save written in pieces, at the touch of a renewal",
       slowSave,
       {"futimens:1", "futimens .x.dat.gravimo-tmp after boottime", "file, temporary"}},
      {"save written in pieces, at the touch of a renewal, not swept",
       slowSave,
       {"futimens:1", "futimens .x.dat.gravimo-tmp after boottime", "file, temporary", false}},
      {"save written in pieces, right after a renewal",
       slowSave,
       {"write:2", "write .x.dat.gravimo-tmp after futimens .x.dat.gravimo-tmp", "file, temporary"}},
      {"save written in pieces, right after a renewal, not swept",
       slowSave,
       {"write:2", "write .x.dat.gravimo-tmp after futimens .x.dat.gravimo-tmp", "file, temporary", false}},
  };
  for (const Stall& stall : stalls) {
    SCOPED_TRACE(stall.what);
    ExpectNothingCommitted(stall.writer, stall.stop);
  }
}

// The calls the writer makes, as the shim tells them ("lstat 3 x.dat"),
// in a run of its own with nobody else in the folder, which it is told
// succeeded.
std::vector<std::string> CallsOf(const Writer& writer) {
  TempDir dir, told;
  Prepare(dir, writer, true);
  const std::string trace = told / "trace";
  const pid_t child = Start(dir, writer, {"GRAVIMO_TRACE=" + trace});
  EXPECT_EQ(testing_support::ExitCodeWithin(child), 0) << "alone, the writer is told done";
  std::vector<std::string> calls;
  std::istringstream lines(ReadBytes(trace));
  for (std::string line; std::getline(lines, line);) calls.push_back(WithoutRandomPart(line));
  return calls;
}

// "lstat 3 x.dat" -> "lstat:3", as GRAVIMO_STOP_BEFORE names it.
std::string Numbered(const std::string& call) {
  std::istringstream words(call);
  std::string kind, n;
  words >> kind >> n;
  return kind + ":" + n;
}

// "lstat 3 x.dat" -> "lstat x.dat", as GRAVIMO_STOPPED_AT tells it.
std::string Named(const std::string& call) {
  const size_t first = call.find(' '), second = call.find(' ', first + 1);
  return call.substr(0, first) + (second == std::string::npos ? "" : call.substr(second));
}

// A writer's last question to its fence before each step on a shared name
// is the last thing it does before the step: a look at each of its holds
// at its name, then its clock, and nothing else (no look at another file,
// no write, no flush). Found in each writer's own calls, the steps being
// the rename, link or unlink of its file or its plant. A stop at any call
// of such a question (the look at the temporary file after the token's
// among them) is counted by the clock read after it: the writer gives up
// and the other user's change stays. A stop at the step itself comes after
// every question can be asked: that one instant no check can close, as the
// README tells.
TEST(FileIo, AStopAtAnyCallOfAWritersLastQuestionCommitsNothing) {
  if (geteuid() != 0) GTEST_SKIP() << "needs another user id: only root may run a test as another user";
  struct Step {
    const char* what;
    Writer writer;
    const char* step;                // the call and name of the step, random part left out
    std::vector<std::string> holds;  // the names of its holds, as it looks at them
  };
  const std::string temporary = ".x.dat.gravimo-tmp", token = ".x.dat.gravimo-takeover";
  const Step steps[] = {
      {"save", {"save", "all", Competing::Save}, "rename .x.dat.gravimo-tmp", {temporary}},
      {"creation", {"once", "all", Competing::Create}, "renameat2 .x.dat.gravimo-tmp", {temporary}},
      {"creation with hard links, its link",
       {"once", "hard", Competing::Create},
       "link .x.dat.gravimo-tmp",
       {temporary}},
      {"creation with hard links, its unlink",
       {"once", "hard", Competing::Save},
       "unlink .x.dat.gravimo-tmp",
       {temporary}},
      {"creation without links", {"once", "", Competing::Create}, "rename .x.dat.gravimo-tmp", {temporary, "x.dat"}},
      {"move without links",
       {"move", "", Competing::Move},
       "rename #1.veri",
       {".#1.veri.archiv.gravimo-tmp", "#1.veri.archiv"}},
      {"replace", {"replace", "all", Competing::Replace}, "rename .x.dat.gravimo-tmp", {token, temporary}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const std::vector<std::string> calls = CallsOf(step.writer);
    const auto at =
        std::find_if(calls.rbegin(), calls.rend(), [&](const std::string& call) { return Named(call) == step.step; });
    ASSERT_NE(at, calls.rend()) << "the writer makes its step";
    // Right before the step: a look at each hold, then the clock.
    const size_t asked = step.holds.size() + 1;
    ASSERT_GE(static_cast<size_t>(calls.rend() - at), asked + 1);
    std::vector<std::string> question(at.base() - 1 - static_cast<long>(asked), at.base() - 1);
    std::vector<std::string> expected;
    for (const std::string& hold : step.holds) expected.push_back("lstat " + hold);
    expected.push_back("boottime");
    std::vector<std::string> named;
    for (const std::string& call : question) named.push_back(Named(call));
    ASSERT_EQ(named, expected) << "the last question, and nothing after it, before the step";
    for (const std::string& call : question) {
      SCOPED_TRACE("stopped at " + call);
      ExpectNothingCommitted(step.writer, {Numbered(call), Named(call)});
      // A look that hung once it had its answer: that answer is old.
      if (Named(call) != "boottime") {
        SCOPED_TRACE("stopped once answered");
        Stop answered{Numbered(call), "answered " + Named(call)};
        answered.answered = true;
        ExpectNothingCommitted(step.writer, answered);
      }
    }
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
      other = testing_support::StartAs(kOtherUser, [&] {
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
