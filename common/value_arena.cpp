#include "common/value_arena.h"

#include <cstddef>
#include <cstdint>
#include <new>

#include "platform/bulk_memory.h"

std::atomic<size_t> ValueArena::bytesInUse_{0};

namespace {

// The first block comes from the heap: a plant of a few numbers needs no
// more, and a block of the system costs it more (mapped, zeroed, given back)
// than reading its files.
constexpr size_t kFirstBlockBytes = size_t{64} << 10;

}  // namespace

ValueArena::~ValueArena() {
  for (size_t i = 0; i < blocks_.size(); ++i) {
    if (i == 0)
      ::operator delete (blocks_[i], std::align_val_t{alignof(std::max_align_t)});
    else
      platform::FreeBulkBlock(blocks_[i]);
  }
  // The first block is counted with the heap.
  if (!blocks_.empty()) bytesInUse_ -= (blocks_.size() - 1) * platform::kBulkBlockBytes;
}

void* ValueArena::Take(size_t bytes, size_t alignment) {
  // A piece may leave at most an eighth of a block unused at its end.
  if (bytes > platform::kBulkBlockBytes / 8) return nullptr;
  std::lock_guard lock(mutex_);
  size_t pad = next_ ? (alignment - reinterpret_cast<uintptr_t>(next_) % alignment) % alignment : 0;
  if (!next_ || pad + bytes > left_) {
    const bool first = blocks_.empty();
    const size_t size = first ? kFirstBlockBytes : platform::kBulkBlockBytes;
    if (bytes > size) return nullptr;
    void* block = first ? ::operator new (size, std::align_val_t{alignof(std::max_align_t)}, std::nothrow)
                        : platform::AllocateBulkBlock();
    if (!block) return nullptr;
    blocks_.push_back(block);
    if (!first) bytesInUse_ += size;
    // A block starts aligned for anything.
    next_ = static_cast<char*>(block);
    left_ = size;
    pad = 0;
  }
  char* piece = next_ + pad;
  next_ = piece + bytes;
  left_ -= pad + bytes;
  return piece;
}

size_t ValueArena::BytesInUse() {
  return bytesInUse_;
}
