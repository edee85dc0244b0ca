/*
 * Checks the guard by which a program finds out that it is already running and asks the running
 * instance to come to the front. Both instances live in this one process as two guards of the same
 * name, and the first is asked before the second is made, so that it is the holder. Guards meet
 * only when program name, session and runtime folder agree; the last two come from environment
 * variables that the tests change on the way.
 */
#include "platform/qt/single_instance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "tests/support/hang_bound.h"
#include "tests/support/temp_dir.h"

namespace {

class SingleInstanceTest : public ::testing::Test {
 protected:
  // A folder of its own for each test keeps its guards apart from those of other tests and of
  // programs really running.
  void SetUp() override { qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime_.str())); }
  testing_support::TempDir runtime_;
};

TEST_F(SingleInstanceTest, TheSecondInstanceOfAProgramFindsTheFirst) {
  platform::SingleInstanceGuard first("26r28792s5f03");
  EXPECT_FALSE(first.IsAnotherInstanceRunning());
  EXPECT_FALSE(first.IsAnotherInstanceRunning()) << "the holder asks again";
  platform::SingleInstanceGuard second("26r28792s5f03");
  EXPECT_TRUE(second.IsAnotherInstanceRunning());
}

TEST_F(SingleInstanceTest, DifferentProgramsAndSessionsDoNotMeet) {
  qputenv("XDG_SESSION_ID", "7");
  platform::SingleInstanceGuard veri("26r28792s5f03");
  platform::SingleInstanceGuard werke("g3t4giu79m2");
  EXPECT_FALSE(veri.IsAnotherInstanceRunning());
  EXPECT_FALSE(werke.IsAnotherInstanceRunning());
  // The first guard still holds its name in session 7; the same program in session 8 gets the name
  // with "-8" at its end and so does not meet it.
  qputenv("XDG_SESSION_ID", "8");
  platform::SingleInstanceGuard otherSession("26r28792s5f03");
  EXPECT_FALSE(otherSession.IsAnotherInstanceRunning());
  EXPECT_EQ(otherSession.GuardName(), "26r28792s5f03-8");
  qunsetenv("XDG_SESSION_ID");
}

TEST_F(SingleInstanceTest, ALaterInstanceCanBringTheFirstToTheFront) {
  platform::SingleInstanceGuard first("a8k2m4n6p9q");
  ASSERT_FALSE(first.IsAnotherInstanceRunning());
  int activations = 0;
  first.SetActivationHandler([&] { ++activations; });
  platform::SingleInstanceGuard second("a8k2m4n6p9q");
  ASSERT_TRUE(second.IsAnotherInstanceRunning());
  EXPECT_TRUE(second.AskRunningInstanceToActivate());
  QElapsedTimer clock;
  clock.start();
  // The handler may run only after the request has returned, so events are processed until it has.
  while (activations == 0 && clock.elapsed() < testing_support::kHangBoundMs)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(activations, 1);
}

TEST_F(SingleInstanceTest, AskedBeforeItsWindowIsThereTheFirstComesForwardOnceItIs) {
  platform::SingleInstanceGuard first("a8k2m4n6p9q");
  ASSERT_FALSE(first.IsAnotherInstanceRunning());
  int activations = 0;
  // The window comes while the later instance waits for the answer.
  QTimer::singleShot(50, [&] { first.SetActivationHandler([&] { ++activations; }); });
  platform::SingleInstanceGuard second("a8k2m4n6p9q");
  ASSERT_TRUE(second.IsAnotherInstanceRunning());
  // The test itself never turns the event loop, so the 50 ms timer can fire only while a guard's
  // call does; the handler is thus set, and called, before the request returns.
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(second.AskRunningInstanceToActivate());
  EXPECT_EQ(activations, 1) << "answered once the window was there";
  EXPECT_LT(clock.elapsed(), 1500);
}

// Instances under another runtime folder (another login of the same user
// id, a test beside this one) neither see nor disturb this folder's first one.
TEST_F(SingleInstanceTest, AnInstanceInAnotherRuntimeFolderLeavesTheFirstReachable) {
  platform::SingleInstanceGuard first("a8k2m4n6p9q");
  ASSERT_FALSE(first.IsAnotherInstanceRunning());
  int activations = 0;
  first.SetActivationHandler([&] { ++activations; });
  {
    testing_support::TempDir otherRuntime;
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(otherRuntime.str()));
    platform::SingleInstanceGuard elsewhere("a8k2m4n6p9q");
    EXPECT_FALSE(elsewhere.IsAnotherInstanceRunning());
    // Set back before the next guard is made, which would otherwise look in the other folder and
    // miss the first.
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime_.str()));
  }
  platform::SingleInstanceGuard second("a8k2m4n6p9q");
  ASSERT_TRUE(second.IsAnotherInstanceRunning());
  EXPECT_TRUE(second.AskRunningInstanceToActivate());
  EXPECT_EQ(activations, 1);
}

TEST_F(SingleInstanceTest, ReleasingTheGuardLetsTheNextInstanceStart) {
  {
    platform::SingleInstanceGuard first("g3t4giu79m2");
    ASSERT_FALSE(first.IsAnotherInstanceRunning());
  }
  // The first guard was destroyed at the end of the block, which frees the name.
  platform::SingleInstanceGuard next("g3t4giu79m2");
  EXPECT_FALSE(next.IsAnotherInstanceRunning());
}

}  // namespace
