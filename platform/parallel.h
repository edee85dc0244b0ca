#pragma once
// Work on many files at once (the lab-number folder all plants share holds
// hundreds of thousands): the same step for each of them, side by side.
#include <cstddef>
#include <functional>

namespace platform {

// Runs work(0) to work(count - 1) on up to `threads` threads (this one among
// them); returns when all are done. The calls must not change anything they
// share. This thread runs `first` (when given) before it takes its share,
// while the others are already at work.
void ForEachIndex(size_t count, size_t threads, const std::function<void(size_t)>& work,
                  const std::function<void()>& first = {});

// The threads for `count` steps of a kind where more threads pay from
// `fewest` steps on: one below that, else as many as there are cores, up to
// eight (beyond that the file system and the allocator the threads share
// keep the time where it is and only the processor time grows).
unsigned ThreadsFor(size_t count, size_t fewest);

}  // namespace platform
