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

}  // namespace platform
