/*
 * Runs small programs through the platform's process functions and checks what comes back:
 * arguments, exit code, output, or the reason a run ended early. RunAndWait holds the test until
 * the run ends, whereas StartAndWatch and ReadProgramOutput answer through a callback that arrives
 * only while the test turns the event loop. Programs that outlive a call leave marker files in a
 * temporary folder, and the tests poll for those. Environment variables set here steer the
 * recorder, which inherits them when it is started.
 */
#include "platform/qt/process.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <filesystem>
#include <functional>
#include <optional>

#include "tests/support/hang_bound.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::kHangBound;
using testing_support::kHangBoundMs;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

// Writes its arguments one to a line and then "--" into the file named by GRAVIMO_RECORD_ARGS, and
// exits with the code in GRAVIMO_RECORD_EXIT.
const std::string kRecorder = std::string(GRAVIMO_TEST_DIR) + "/record_args";

TEST(Process, ArgumentsReachTheProgramUnchanged) {
  TempDir dir;
  qputenv("GRAVIMO_RECORD_ARGS", QByteArray::fromStdString(dir / "args.txt"));
  auto outcome =
      platform::RunAndWait({kRecorder, "/data/Kies werk/#1.veri", "a\"b", "$HOME;rm -rf x", ""}, dir.str(), kHangBound);
  EXPECT_EQ(outcome.result, platform::RunResult::Finished);
  EXPECT_EQ(outcome.exitCode, 0);
  // The empty last argument shows as the blank line before "--". Quote, dollar sign and semicolon
  // arrive as they were given, so no shell has read them.
  EXPECT_EQ(ReadBytes(dir / "args.txt"), "/data/Kies werk/#1.veri\na\"b\n$HOME;rm -rf x\n\n--\n");
}

TEST(Process, DetachedStartRunsTheProgram) {
  TempDir dir;
  qputenv("GRAVIMO_RECORD_ARGS", QByteArray::fromStdString(dir / "args.txt"));
  ASSERT_TRUE(platform::StartDetached({kRecorder, "one arg"}));
  // A detached program gives back no end to wait for, so its file is polled until something is in
  // it.
  QElapsedTimer clock;
  clock.start();
  while (ReadBytes(dir / "args.txt").empty() && clock.elapsed() < kHangBoundMs) QThread::msleep(20);
  EXPECT_EQ(ReadBytes(dir / "args.txt"), "one arg\n--\n");
}

TEST(Process, AMissingProgramIsReportedAsNotStarted) {
  EXPECT_FALSE(platform::StartDetached({"/nonexistent/program"}));
  EXPECT_EQ(platform::RunAndWait({"/nonexistent/program"}, {}, kHangBound).result, platform::RunResult::FailedToStart);
}

TEST(Process, WaitingEndsAtTheTimeLimitOrWhenCancelled) {
  auto timedOut = platform::RunAndWait({"/bin/sleep", "10"}, {}, std::chrono::milliseconds(200));
  EXPECT_EQ(timedOut.result, platform::RunResult::TimedOut);
  int asked = 0;
  // The question says no three times and yes the fourth, so the run is cancelled only if it is
  // asked again and again during the wait.
  auto cancelled = platform::RunAndWait({"/bin/sleep", "10"}, {}, kHangBound, [&] { return ++asked > 3; });
  EXPECT_EQ(cancelled.result, platform::RunResult::Cancelled);
}

TEST(Process, TheExitCodeComesBack) {
  qputenv("GRAVIMO_RECORD_EXIT", "7");
  auto outcome = platform::RunAndWait({kRecorder}, {}, kHangBound);
  qunsetenv("GRAVIMO_RECORD_EXIT");
  EXPECT_EQ(outcome.result, platform::RunResult::Finished);
  EXPECT_EQ(outcome.exitCode, 7);
}

// A program that is watched reports its end however late, from the event
// loop; nothing waits for it meanwhile.
class Watch : public ::testing::Test {
 protected:
  // A shell script of the folder; its path.
  std::string Script(const std::string& name, const std::string& body) const {
    // A second script of the same name in one test replaces the first.
    const std::filesystem::path file = dir.path() / name;
    WriteBytes(file, "#!/bin/sh\n" + body + "\n");
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    return file.string();
  }
  // Turns the event loop until the condition holds (at most `ms`).
  static bool WaitFor(const std::function<bool()>& condition, int ms = kHangBoundMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < ms) {
      QCoreApplication::processEvents();
      QThread::msleep(10);
    }
    // Asked once more after the time is up, so a condition met in the last turn still counts.
    return condition();
  }

  TempDir dir;
};

TEST_F(Watch, TheEndOfAProgramIsReportedWithItsExitCode) {
  struct Fall {
    const char* body;
    int code;
  };
  // A program killed by a signal has no exit code of its own; the last case expects -1 for it.
  for (const Fall& fall :
       {Fall{"exit 0", 0}, Fall{"exit 3", 3}, Fall{"sleep 0.3; exit 4", 4}, Fall{"kill -9 $$", -1}}) {
    std::optional<int> ended;
    ASSERT_TRUE(platform::StartAndWatch({Script("p", fall.body)}, [&](int code) { ended = code; })) << fall.body;
    // No event has been processed since the start, so even a program that ended at once must not
    // have been reported yet.
    EXPECT_FALSE(ended) << fall.body << ": reported from the event loop";
    ASSERT_TRUE(WaitFor([&] { return ended.has_value(); })) << fall.body;
    EXPECT_EQ(*ended, fall.code) << fall.body;
  }
  bool called = false;
  EXPECT_FALSE(platform::StartAndWatch({"/nicht/da/xdg-open"}, [&](int) { called = true; }));
  EXPECT_FALSE(platform::StartAndWatch({"gibt-es-nicht-auf-dem-pfad"}, [&](int) { called = true; }));
  // The condition never holds: this turns the loop for 100 ms, so that a wrong late call would
  // show.
  WaitFor([] { return false; }, 100);
  EXPECT_FALSE(called);
}

// The program that watches another ends when it likes: the watch keeps it
// from nothing, and the program it started runs on, holding none of its
// files but the standard ones.
TEST_F(Watch, AProgramEndsWhileTheProgramItWatchesRunsOn) {
  const std::string stop = dir / "stop";
  const std::string ended = dir / "ended";
  // The viewer takes a descriptor number as $1 and notes whether that descriptor is open in it.
  // Then it waits for the stop file, at most 600 times 0.05 s, about 30 s, so it ends by itself
  // even when the test fails early.
  const std::string viewer =
      Script("viewer", "touch '" + dir / "started" + "'\nif [ -e /proc/$$/fd/$1 ]; then touch '" + dir / "inherited" +
                           "'; fi\ni=0; while [ ! -e '" + stop +
                           "' ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done\ntouch '" + ended + "'");
  const auto outcome =
      platform::RunAndWait({std::string(GRAVIMO_TEST_DIR) + "/watching_program", viewer}, dir.str(), kHangBound);
  EXPECT_EQ(outcome.result, platform::RunResult::Finished);
  EXPECT_EQ(outcome.exitCode, 0);
  ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(dir / "started"); }));
  EXPECT_FALSE(std::filesystem::exists(ended)) << "the viewer runs on";
  EXPECT_FALSE(std::filesystem::exists(dir / "inherited"));
  // Lets the viewer leave its loop; the file it then makes shows it was still alive after its
  // watcher had ended.
  WriteBytes(stop, "");
  EXPECT_TRUE(WaitFor([&] { return std::filesystem::exists(ended); }));
}

TEST_F(Watch, TheOutputOfAProgramOrNothing) {
  struct Fall {
    std::vector<std::string> argv;
    std::optional<std::string> output;
    std::chrono::milliseconds limit = kHangBound;
  };
  // Output counts only with exit code 0: "x" is dropped because its script exits with 1, while a
  // silent success gives an empty string. With exec, sleep takes the place of the shell and is
  // itself the program that meets the limit.
  const Fall faelle[] = {
      {{Script("echo", "echo org.gnome.Evince.desktop")}, "org.gnome.Evince.desktop\n"},
      {{Script("still", "exit 0")}, ""},
      {{Script("fails", "echo x; exit 1")}, std::nullopt},
      // Past its time limit, a program gives nothing.
      {{Script("slow", "exec sleep 10")}, std::nullopt, std::chrono::milliseconds(500)},
      {{"/nicht/da/xdg-mime"}, std::nullopt},
  };
  for (const Fall& fall : faelle) {
    // The outer optional tells that the callback came, the inner one is its answer: a failed
    // program leaves the outer set and the inner empty.
    std::optional<std::optional<std::string>> done;
    platform::ReadProgramOutput(fall.argv, fall.limit, [&](auto output) { done = output; });
    ASSERT_TRUE(WaitFor([&] { return done.has_value(); })) << fall.argv[0];
    EXPECT_EQ(*done, fall.output) << fall.argv[0];
  }
}

TEST(Process, CommandLinesForMessagesQuoteArgumentsWithBlanks) {
  EXPECT_EQ(platform::DescribeCommandLine({"/opt/gravimo/veri", "/data/Kies werk/#1.veri"}),
            "/opt/gravimo/veri \"/data/Kies werk/#1.veri\"");
}

}  // namespace
