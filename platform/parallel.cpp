#include "platform/parallel.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/system_info.h"

namespace platform {

void ForEachIndex(size_t count, size_t threads, const std::function<void(size_t)>& work,
                  const std::function<void()>& first) {
  ForEachRun(
      count, threads,
      [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) work(i);
      },
      first);
}

void ForEachRun(size_t count, size_t threads, const std::function<void(size_t from, size_t to)>& work,
                const std::function<void()>& first) {
  ThreadTeam().ForEachRun(count, threads, work, first);
}

ThreadTeam::~ThreadTeam() {
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
  }
  wake_.notify_all();
  for (auto& helper : helpers_) helper.join();
}

void ThreadTeam::ForEachRun(size_t count, size_t threads, const std::function<void(size_t from, size_t to)>& work,
                            const std::function<void()>& first) {
  threads = std::max<size_t>(1, std::min(threads, (count + kRun - 1) / kRun));
  std::atomic<size_t> next{0};
  const std::function<void()> run = [&] {
    for (size_t start; (start = next.fetch_add(kRun)) < count;) work(start, std::min(start + kRun, count));
  };
  try {
    while (helpers_.size() + 1 < threads) {
      const size_t id = helpers_.size();
      helpers_.emplace_back([this, id] { Help(id); });
    }
  } catch (const std::system_error&) {
    // No more threads to be had: those running (and this one) do the rest.
  }
  const size_t wanted = std::min(helpers_.size(), threads - 1);
  if (wanted > 0) {
    {
      std::lock_guard lock(mutex_);
      job_ = &run;
      wanted_ = wanted;
      busy_ = wanted;
      ++loop_;
    }
    wake_.notify_all();
  }
  // The helpers are waited for whatever this thread's share does: they
  // work on what it holds.
  struct Wait {
    ThreadTeam& team;
    ~Wait() {
      std::unique_lock lock(team.mutex_);
      team.done_.wait(lock, [this] { return team.busy_ == 0; });
      team.job_ = nullptr;
    }
  } wait{*this};
  if (first) first();
  run();
}

void ThreadTeam::Help(size_t id) {
  uint64_t seen = 0;
  for (;;) {
    const std::function<void()>* job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return ending_ || loop_ != seen; });
      if (ending_) return;
      seen = loop_;
      // A loop that wants fewer threads leaves the last ones waiting.
      if (id >= wanted_) continue;
      job = job_;
    }
    (*job)();
    bool last;
    {
      std::lock_guard lock(mutex_);
      last = --busy_ == 0;
    }
    if (last) done_.notify_one();
  }
}

void ForEachRunInOrder(size_t count, size_t threads, const std::function<void(size_t from, size_t to)>& work,
                       const std::function<bool(size_t from, size_t to)>& done) {
  const size_t runs = (count + kRun - 1) / kRun;
  threads = std::max<size_t>(1, std::min(threads, runs));
  const size_t ahead = RunsAhead(threads);
  std::atomic<size_t> next{0};   // the first index not handed out
  std::atomic<size_t> taken{0};  // the runs given to `done`
  std::atomic<bool> stop{false};
  const std::unique_ptr<std::atomic<bool>[]> worked(new std::atomic<bool>[runs]);
  for (size_t r = 0; r < runs; ++r) worked[r].store(false, std::memory_order_relaxed);
  // Hands out the next run and works it; false when none is left to hand
  // out, no more is wanted, or (where this thread may not wait) the next is
  // too far ahead of the last taken.
  auto workOne = [&](bool mayWait) {
    for (;;) {
      if (stop.load(std::memory_order_acquire)) return false;
      size_t start = next.load(std::memory_order_relaxed);
      if (start >= count) return false;
      const size_t seen = taken.load(std::memory_order_acquire);
      if (start / kRun >= seen + ahead) {
        if (!mayWait) return false;
        taken.wait(seen, std::memory_order_acquire);
        continue;
      }
      if (!next.compare_exchange_weak(start, start + kRun, std::memory_order_relaxed)) continue;
      work(start, std::min(start + kRun, count));
      std::atomic<bool>& flag = worked[start / kRun];
      flag.store(true, std::memory_order_release);
      flag.notify_one();
      return true;
    }
  };
  std::vector<std::thread> helpers;
  try {
    for (size_t t = 1; t < threads; ++t)
      helpers.emplace_back([&] {
        while (workOne(true)) {
        }
      });
  } catch (const std::system_error&) {
    // No more threads to be had: those running (and this one) do the rest.
  }
  for (size_t run = 0; run < runs;) {
    if (worked[run].load(std::memory_order_acquire)) {
      const size_t from = run * kRun;
      const bool wanted = done(from, std::min(from + kRun, count));
      if (!wanted) stop.store(true, std::memory_order_release);
      taken.store(++run, std::memory_order_release);
      taken.notify_all();
      if (!wanted) break;
      continue;
    }
    // The next to be taken is still worked on: a run of its own meanwhile,
    // else wait for it (it was handed out).
    if (!workOne(false)) worked[run].wait(false, std::memory_order_acquire);
  }
  for (auto& helper : helpers) helper.join();
}

WorkAlongside::WorkAlongside(unsigned threads) : threads_(std::max(1u, threads)) {}

WorkAlongside::~WorkAlongside() {
  Finish();
}

void WorkAlongside::Hand(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  if (helpers_.empty()) {
    try {
      for (unsigned t = 1; t < threads_; ++t) helpers_.emplace_back([this] { Help(); });
    } catch (const std::system_error&) {
      // No more threads to be had: those running (and this one) do the rest.
    }
  }
  ready_.notify_one();
}

void WorkAlongside::Help() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      ready_.wait(lock, [this] { return finished_ || !jobs_.empty(); });
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();
  }
}

void WorkAlongside::Finish() {
  {
    std::lock_guard lock(mutex_);
    if (finished_ && helpers_.empty()) return;
    finished_ = true;
  }
  ready_.notify_all();
  Help();
  for (auto& helper : helpers_) helper.join();
  helpers_.clear();
}

unsigned ThreadsFor(size_t count, size_t fewest) {
  return count < fewest ? 1 : std::min(platform::UsableCores(), 8u);
}

}  // namespace platform
