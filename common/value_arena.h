#pragma once
// Memory for the value tables (common/value_table.h) of the records one
// reader makes at once, such as a plant's lab numbers at its start: handed
// out piece by piece from large blocks of the system (platform/bulk_memory.h)
// instead of fresh heap pages for every record; the first block, all a plant
// of a few numbers needs, is a small one of the heap. Nothing is given back piece
// by piece; the blocks go with the arena, and the arena goes with the last
// table placed in it (each holds it). Safe to use from several threads.
#include <atomic>
#include <cstddef>
#include <mutex>
#include <vector>

class ValueArena {
 public:
  ValueArena() = default;
  ~ValueArena();
  ValueArena(const ValueArena&) = delete;
  ValueArena& operator=(const ValueArena&) = delete;

  // Room for the bytes at the alignment (a power of two); null for a request
  // too large for a block or when the system has no block (the caller then
  // uses the heap).
  void* Take(size_t bytes, size_t alignment);

  // The bytes of the system's blocks of every arena now (benchmarks count
  // them with the heap, which holds the first blocks).
  static size_t BytesInUse();

 private:
  std::mutex mutex_;
  std::vector<void*> blocks_;
  char* next_ = nullptr;
  size_t left_ = 0;
  static std::atomic<size_t> bytesInUse_;
};
