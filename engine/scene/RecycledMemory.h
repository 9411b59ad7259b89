#pragma once
// Memory for game objects and components, kept by size when they are deleted and handed out
// again to the next one of that size: the cannonballs, pop-ups and effects a fight makes and
// destroys every second then reuse the same blocks instead of going to the heap. Only the
// memory is reused; every new object is constructed afresh (new id, new handle, full lifecycle).
// Sanitizer builds go straight to the heap so use-after-free is still caught.

#include <cstddef>

namespace engine {

/// A block of at least `size` bytes, aligned as operator new aligns.
void* RecycledAllocate(std::size_t size);
/// Gives back a block from RecycledAllocate of the same `size`.
void RecycledFree(void* block, std::size_t size) noexcept;

/// Blocks kept for reuse right now (for tests).
std::size_t RecycledBlocksKept();

}  // namespace engine
