#include "platform/qt/process.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include "tests/support/temp_dir.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;

const std::string kRecorder = std::string(GRAVIMO_TEST_DIR) + "/record_args";

TEST(Process, ArgumentsReachTheProgramUnchanged) {
  TempDir dir;
  qputenv("GRAVIMO_RECORD_ARGS", QByteArray::fromStdString(dir / "args.txt"));
  auto outcome = platform::RunAndWait({kRecorder, "/data/Kies werk/#1.veri", "a\"b", "$HOME;rm -rf x", ""}, dir.str(),
                                      std::chrono::seconds(10));
  EXPECT_EQ(outcome.result, platform::RunResult::Finished);
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(ReadBytes(dir / "args.txt"), "/data/Kies werk/#1.veri\na\"b\n$HOME;rm -rf x\n\n--\n");
}

TEST(Process, DetachedStartRunsTheProgram) {
  TempDir dir;
  qputenv("GRAVIMO_RECORD_ARGS", QByteArray::fromStdString(dir / "args.txt"));
  ASSERT_TRUE(platform::StartDetached({kRecorder, "one arg"}));
  QElapsedTimer clock;
  clock.start();
  while (ReadBytes(dir / "args.txt").empty() && clock.elapsed() < 5000) QThread::msleep(20);
  EXPECT_EQ(ReadBytes(dir / "args.txt"), "one arg\n--\n");
}

TEST(Process, AMissingProgramIsReportedAsNotStarted) {
  EXPECT_FALSE(platform::StartDetached({"/nonexistent/program"}));
  EXPECT_EQ(platform::RunAndWait({"/nonexistent/program"}, {}, std::chrono::seconds(5)).result,
            platform::RunResult::FailedToStart);
}

TEST(Process, WaitingEndsAtTheTimeLimitOrWhenCancelled) {
  auto timedOut = platform::RunAndWait({"/bin/sleep", "10"}, {}, std::chrono::milliseconds(200));
  EXPECT_EQ(timedOut.result, platform::RunResult::TimedOut);
  int asked = 0;
  auto cancelled =
      platform::RunAndWait({"/bin/sleep", "10"}, {}, std::chrono::seconds(30), [&] { return ++asked > 3; });
  EXPECT_EQ(cancelled.result, platform::RunResult::Cancelled);
}

TEST(Process, TheExitCodeComesBack) {
  qputenv("GRAVIMO_RECORD_EXIT", "7");
  auto outcome = platform::RunAndWait({kRecorder}, {}, std::chrono::seconds(10));
  qunsetenv("GRAVIMO_RECORD_EXIT");
  EXPECT_EQ(outcome.result, platform::RunResult::Finished);
  EXPECT_EQ(outcome.exitCode, 7);
}

TEST(Process, CommandLinesForMessagesQuoteArgumentsWithBlanks) {
  EXPECT_EQ(platform::DescribeCommandLine({"/opt/gravimo/veri", "/data/Kies werk/#1.veri"}),
            "/opt/gravimo/veri \"/data/Kies werk/#1.veri\"");
}

}  // namespace
