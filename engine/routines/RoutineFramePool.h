#pragma once
// Reuses the heap blocks of routine coroutine frames: a routine started every few frames (a
// volley, a hit flash) takes the block its predecessor gave back instead of a fresh one.

#include <cstddef>

namespace engine {

/// Size-classed free lists of coroutine frame blocks (game thread only), each class bounded.
class RoutineFramePool {
 public:
  /// A block of at least `size` bytes, aligned for any standard type.
  static void* Allocate(std::size_t size);
  /// Gives back a block from Allocate; kept for reuse unless its class is full.
  static void Release(void* block) noexcept;
  /// Blocks currently kept for reuse (all classes).
  static std::size_t KeptBlocks();
};

}  // namespace engine
