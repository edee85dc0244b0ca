#include "platform/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

// A team's loops one after another, each on as many threads as it wants
// and has runs for: every index worked once a loop, `first` on the calling
// thread, and never more threads than the most a loop wanted (the helpers
// are kept from loop to loop).
TEST(ThreadTeam, WorksEveryIndexOfEachLoopOnceOnThreadsItKeeps) {
  struct Loop {
    size_t count, threads;
  };
  const Loop loops[] = {{5000, 4}, {0, 4}, {40, 4}, {5000, 2}, {1, 1}, {5000, 4}, {33, 8}};
  platform::ThreadTeam team;
  const std::thread::id caller = std::this_thread::get_id();
  std::mutex mutex;
  std::set<std::thread::id> threads;
  for (const Loop& loop : loops) {
    SCOPED_TRACE(testing::Message() << loop.count << " on " << loop.threads);
    const std::unique_ptr<std::atomic<int>[]> worked(new std::atomic<int>[loop.count]());
    std::set<std::thread::id> ofLoop;
    bool first = false;
    team.ForEachRun(
        loop.count, loop.threads,
        [&](size_t from, size_t to) {
          for (size_t i = from; i < to; ++i) ++worked[i];
          std::lock_guard lock(mutex);
          ofLoop.insert(std::this_thread::get_id());
        },
        [&] {
          EXPECT_EQ(std::this_thread::get_id(), caller);
          first = true;
        });
    EXPECT_TRUE(first);
    for (size_t i = 0; i < loop.count; ++i) ASSERT_EQ(worked[i].load(), 1) << i;
    EXPECT_LE(ofLoop.size(),
              std::max<size_t>(1, std::min(loop.threads, (loop.count + platform::kRun - 1) / platform::kRun)));
    threads.insert(ofLoop.begin(), ofLoop.end());
  }
  // The last loop wanted eight, and had two runs: none more was started.
  EXPECT_LE(threads.size(), 4u);
}

// Runs worked side by side are taken on the calling thread in their order,
// each once and only once it was worked, whatever the number of threads and
// of indexes.
TEST(ForEachRunInOrder, TakesEveryRunOnceInItsOrderOnceItIsWorked) {
  for (const size_t threads : {1u, 3u, 8u}) {
    for (const size_t count : {0u, 1u, 31u, 32u, 33u, 5000u}) {
      SCOPED_TRACE(testing::Message() << count << " on " << threads);
      const std::unique_ptr<std::atomic<int>[]> worked(new std::atomic<int>[count]());
      const std::thread::id caller = std::this_thread::get_id();
      size_t next = 0;
      platform::ForEachRunInOrder(
          count, threads,
          [&](size_t from, size_t to) {
            for (size_t i = from; i < to; ++i) ++worked[i];
          },
          [&](size_t from, size_t to) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            EXPECT_EQ(from, next);
            EXPECT_EQ(to, std::min(from + platform::kRun, count));
            for (size_t i = from; i < to; ++i) EXPECT_EQ(worked[i].load(), 1) << i;
            next = to;
            return true;
          });
      EXPECT_EQ(next, count);
      for (size_t i = 0; i < count; ++i) EXPECT_EQ(worked[i].load(), 1) << i;
    }
  }
}

// Once no more runs are wanted none is handed out: those worked are at most
// the runs taken and as many ahead of them as the runs are let run ahead,
// however slowly they are taken; none after it is taken.
TEST(ForEachRunInOrder, HandsOutNoRunOnceNoMoreAreWanted) {
  constexpr size_t kCount = 100000, kStop = 10;
  for (const size_t threads : {1u, 3u}) {
    SCOPED_TRACE(threads);
    std::atomic<size_t> runs{0};
    size_t taken = 0;
    platform::ForEachRunInOrder(
        kCount, threads, [&](size_t, size_t) { ++runs; },
        [&](size_t, size_t) {
          // Taken slowly: the others work on meanwhile, up to their bound.
          std::this_thread::yield();
          return ++taken < kStop;
        });
    EXPECT_EQ(taken, kStop);
    EXPECT_GE(runs.load(), kStop);
    EXPECT_LE(runs.load(), kStop + platform::RunsAhead(threads));
  }
}

}  // namespace
