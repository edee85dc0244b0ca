#include "platform/parallel.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/system_info.h"

namespace platform {

void ForEachIndex(size_t count, size_t threads, const std::function<void(size_t)>& work,
                  const std::function<void()>& first) {
  constexpr size_t kChunk = 32;
  threads = std::max<size_t>(1, std::min(threads, (count + kChunk - 1) / kChunk));
  std::atomic<size_t> next{0};
  auto run = [&] {
    for (size_t start; (start = next.fetch_add(kChunk)) < count;)
      for (size_t i = start; i < std::min(start + kChunk, count); ++i) work(i);
  };
  std::vector<std::thread> helpers;
  try {
    for (size_t t = 1; t < threads; ++t) helpers.emplace_back(run);
  } catch (const std::system_error&) {
    // No more threads to be had: those running (and this one) do the rest.
  }
  if (first) first();
  run();
  for (auto& helper : helpers) helper.join();
}

unsigned ThreadsFor(size_t count, size_t fewest) {
  return count < fewest ? 1 : std::min(platform::UsableCores(), 8u);
}

}  // namespace platform
