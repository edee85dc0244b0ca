#include "common/value_arena.h"

#include <cstdint>

#include "platform/bulk_memory.h"

std::atomic<size_t> ValueArena::bytesInUse_{0};

ValueArena::~ValueArena() {
  for (void* block : blocks_) platform::FreeBulkBlock(block);
  bytesInUse_ -= blocks_.size() * platform::kBulkBlockBytes;
}

void* ValueArena::Take(size_t bytes, size_t alignment) {
  // A piece may leave at most an eighth of a block unused at its end.
  if (bytes > platform::kBulkBlockBytes / 8) return nullptr;
  std::lock_guard lock(mutex_);
  size_t pad = next_ ? (alignment - reinterpret_cast<uintptr_t>(next_) % alignment) % alignment : 0;
  if (!next_ || pad + bytes > left_) {
    void* block = platform::AllocateBulkBlock();
    if (!block) return nullptr;
    blocks_.push_back(block);
    bytesInUse_ += platform::kBulkBlockBytes;
    // A block starts aligned for anything.
    next_ = static_cast<char*>(block);
    left_ = platform::kBulkBlockBytes;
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
