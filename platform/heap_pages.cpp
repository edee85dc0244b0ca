#include "platform/heap_pages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace platform {

namespace {

// What the heap grows by ahead, in pieces no larger than the heap itself
// may serve (glibc maps a larger request on its own).
constexpr size_t kPiece = size_t{30} << 20;
constexpr int kPieces = 2;
constexpr size_t kMappedFromAtMost = size_t{32} << 20;
// From this size on a request is mapped on its own (glibc's default, which
// it no longer adjusts once a setting is made): such a piece is given back
// whole when freed.
constexpr size_t kMappedFrom = size_t{128} << 10;
// What is freed at the heap's top stays with it up to this much.
constexpr size_t kKeptAtTop = size_t{128} << 20;
constexpr uintptr_t kHugePage = uintptr_t{2} << 20;

}  // namespace

void GrowHeapAhead() {
  mallopt(M_TRIM_THRESHOLD, kKeptAtTop);
  // Requests the heap serves itself make it grow; freed, they stay at its
  // top.
  const auto before = reinterpret_cast<uintptr_t>(sbrk(0));
  mallopt(M_MMAP_THRESHOLD, kMappedFromAtMost);
  void* volatile pieces[kPieces] = {};
  for (auto& piece : pieces) piece = std::malloc(kPiece);
  for (auto& piece : pieces) std::free(piece);
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
  const auto after = reinterpret_cast<uintptr_t>(sbrk(0));
  const uintptr_t from = (before + kHugePage - 1) & ~(kHugePage - 1);
  const uintptr_t to = after & ~(kHugePage - 1);
  // A request only: without huge pages the heap has small ones.
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

}  // namespace platform
