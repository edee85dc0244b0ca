#pragma once
// Work on many files at once (the lab-number folder all plants share holds
// hundreds of thousands): the same step for each of them, side by side.
#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// Runs work(0) to work(count - 1) on up to `threads` threads (this one among
// them); returns when all are done. The calls must not change anything they
// share. This thread runs `first` (when given) before it takes its share,
// while the others are already at work.
void ForEachIndex(size_t count, size_t threads, const std::function<void(size_t)>& work,
                  const std::function<void()>& first = {});
// The same a run of indexes at a time: work(from, to) for the runs
// [0, kRun), [kRun, 2 kRun), ..., handed out in their order, so that a step
// that costs little per index pays the call once a run.
inline constexpr size_t kRun = 32;
void ForEachRun(size_t count, size_t threads, const std::function<void(size_t from, size_t to)>& work,
                const std::function<void()>& first = {});

// Threads kept for several such loops one after another (a walk through a
// folder a stretch at a time): between loops they wait for the next. A
// thread started anew for each loop and ended after it costs the system its
// stack's memory each time: in a virtual machine a walk of 250,000 files in
// 16 stretches on eight threads took a fifth longer so.
class ThreadTeam {
 public:
  ThreadTeam() = default;
  // Ends the helpers.
  ~ThreadTeam();
  ThreadTeam(const ThreadTeam&) = delete;
  ThreadTeam& operator=(const ThreadTeam&) = delete;

  // ForEachRun on the team's threads: those that are missing of the
  // `threads` are started (and kept); not from several threads at once.
  void ForEachRun(size_t count, size_t threads, const std::function<void(size_t from, size_t to)>& work,
                  const std::function<void()>& first = {});

 private:
  void Help(size_t id);

  std::vector<std::thread> helpers_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  uint64_t loop_ = 0;  // the loops handed out
  bool ending_ = false;
  const std::function<void()>* job_ = nullptr;
  size_t wanted_ = 0;  // the helpers that take part in this loop (the first ones)
  size_t busy_ = 0;    // of them, those still at it
};

// The same, each run's outcome taken in the order of the runs, on this
// thread: done(from, to) is called here for every run once it was worked, in
// the order of the runs, while the others work on; it returns false once no
// more runs are wanted, and no run is handed out from then on (those handed
// out are finished, and not given to `done`). This thread works runs too
// while the next one to be taken is not worked yet. No run is handed out
// more than RunsAhead(threads) runs after the last one taken: a slow `done`
// (or a thread of it the machine lets wait) keeps the others from working
// far beyond where no more may be wanted. A few runs per thread: with about
// one each, every thread waited for the slowest of the runs before it, and
// six threads looked at a plant's files a tenth slower than they stamp them.
inline constexpr size_t kRunsAheadPerThread = 4;
constexpr size_t RunsAhead(size_t threads) {
  return kRunsAheadPerThread * std::max<size_t>(threads, 2);
}
void ForEachRunInOrder(size_t count, size_t threads, const std::function<void(size_t from, size_t to)>& work,
                       const std::function<bool(size_t from, size_t to)>& done);

// Work on what a listing yields while the listing goes on: each job handed
// over is done by helper threads (started with the first job), so that the
// work adds little to the time of the listing. The jobs must not change
// anything they share.
class WorkAlongside {
 public:
  // Up to `threads` threads, this one among them (in Finish).
  explicit WorkAlongside(unsigned threads);
  // Finishes.
  ~WorkAlongside();
  WorkAlongside(const WorkAlongside&) = delete;
  WorkAlongside& operator=(const WorkAlongside&) = delete;

  void Hand(std::function<void()> job);
  // This thread does the jobs left, then waits for the helpers.
  void Finish();

 private:
  void Help();

  unsigned threads_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> jobs_;
  bool finished_ = false;
  std::vector<std::thread> helpers_;
};

// The threads for `count` steps of a kind where more threads pay from
// `fewest` steps on: one below that, else as many as there are cores, up to
// eight (beyond that the file system and the allocator the threads share
// keep the time where it is and only the processor time grows).
unsigned ThreadsFor(size_t count, size_t fewest);

}  // namespace platform
