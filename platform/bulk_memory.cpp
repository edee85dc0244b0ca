#include "platform/bulk_memory.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace platform {

void* AllocateBulkBlock() {
  // Twice the size is mapped, so that an aligned block lies inside; the rest
  // is given back at once.
  const size_t mapped = 2 * kBulkBlockBytes;
  void* raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<uintptr_t>(raw);
  const uintptr_t block = (start + kBulkBlockBytes - 1) & ~(uintptr_t{kBulkBlockBytes} - 1);
  if (block > start) munmap(raw, block - start);
  const uintptr_t end = start + mapped;
  if (end > block + kBulkBlockBytes)
    munmap(reinterpret_cast<void*>(block + kBulkBlockBytes), end - block - kBulkBlockBytes);
  // A request only: without huge pages the block has small ones.
  madvise(reinterpret_cast<void*>(block), kBulkBlockBytes, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(block);
}

void FreeBulkBlock(void* block) {
  if (block) munmap(block, kBulkBlockBytes);
}

FreshMemory::FreshMemory(size_t bytes) {
  if (bytes == 0) return;
  if (bytes <= kFreshFromHeap) {
    data_ = static_cast<char*>(std::malloc(bytes));
    size_ = data_ ? bytes : 0;
    return;
  }
  void* data = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (data == MAP_FAILED) return;
  data_ = static_cast<char*>(data);
  size_ = bytes;
}

FreshMemory::~FreshMemory() {
  Free();
}

FreshMemory::FreshMemory(FreshMemory&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

FreshMemory& FreshMemory::operator=(FreshMemory&& other) noexcept {
  if (this != &other) {
    Free();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

void FreshMemory::Free() {
  if (data_ && size_ <= kFreshFromHeap)
    std::free(data_);
  else if (data_)
    munmap(data_, size_);
  data_ = nullptr;
  size_ = 0;
}

}  // namespace platform
