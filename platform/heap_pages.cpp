#include "platform/heap_pages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace platform {

namespace {

constexpr size_t kStep = size_t{64} << 20;
constexpr uintptr_t kHugePage = uintptr_t{2} << 20;
// From this size on a request is mapped on its own: glibc's default, which
// it no longer adjusts once the step is set.
constexpr size_t kMappedFrom = size_t{128} << 10;
// The largest request the heap itself may serve.
constexpr size_t kMappedFromAtMost = size_t{32} << 20;

}  // namespace

void GrowHeapAhead() {
  mallopt(M_TOP_PAD, kStep);
  mallopt(M_TRIM_THRESHOLD, 2 * kStep);
  // A request the heap serves itself makes it grow by the request and the
  // step; freed, it stays at the heap's top.
  const auto before = reinterpret_cast<uintptr_t>(sbrk(0));
  mallopt(M_MMAP_THRESHOLD, kMappedFromAtMost);
  void* volatile grown = std::malloc(kMappedFromAtMost / 2);
  std::free(grown);
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
  const auto after = reinterpret_cast<uintptr_t>(sbrk(0));
  const uintptr_t from = (before + kHugePage - 1) & ~(kHugePage - 1);
  const uintptr_t to = after & ~(kHugePage - 1);
  // A request only: without huge pages the heap has small ones.
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

}  // namespace platform
