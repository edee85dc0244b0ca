#pragma once
// Large blocks of memory straight from the system, for the holders of many
// small things made at once (the values of a plant's lab numbers at its
// start). Backed by huge pages where the system offers them: a huge page is
// mapped in one step where 512 small ones take a step each, which on some
// computers (virtual machines above all) costs more than the data written
// into them.
#include <cstddef>

namespace platform {

// The size and alignment of a block.
inline constexpr size_t kBulkBlockBytes = size_t{2} << 20;

// A block of kBulkBlockBytes, aligned to its size, its memory not yet
// touched; null when the system has none.
void* AllocateBulkBlock();
void FreeBulkBlock(void* block);

// Memory straight from the system for a buffer that some thread holds for a
// while and lets go (a piece of a cache read where it is wanted): freed, its
// pages go back to the system at once, where the allocator may keep them with
// the thread that took them. No bytes when the system has none. A buffer of
// at most kFreshFromHeap bytes (a small plant's part of a cache) comes from
// the heap: pages of its own would cost more to map and give back, with
// every processor told of it, than the buffer is worth.
inline constexpr size_t kFreshFromHeap = size_t{32} << 10;
class FreshMemory {
 public:
  FreshMemory() = default;
  explicit FreshMemory(size_t bytes);
  ~FreshMemory();
  FreshMemory(FreshMemory&& other) noexcept;
  FreshMemory& operator=(FreshMemory&& other) noexcept;
  FreshMemory(const FreshMemory&) = delete;
  FreshMemory& operator=(const FreshMemory&) = delete;

  char* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  void Free();

  char* data_ = nullptr;
  size_t size_ = 0;
};

}  // namespace platform
