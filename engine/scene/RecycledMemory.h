#pragma once
// Memory for game objects and components, kept by size when they are deleted and handed out
// again to the next one of that size: the cannonballs, pop-ups and effects a fight makes and
// destroys every second then reuse the same blocks instead of going to the heap. Only the
// memory is reused; every new object is constructed afresh (new id, new handle, full lifecycle).
// Sanitizer builds go straight to the heap so use-after-free is still caught, unless a
// RecyclingScope turns recycling on (a test of this very path).

#include <cstddef>

namespace engine {

/// A block of at least `size` bytes, aligned as operator new aligns.
void* RecycledAllocate(std::size_t size);
/// Gives back a block from RecycledAllocate of the same `size`.
void RecycledFree(void* block, std::size_t size) noexcept;

/// Blocks kept for reuse right now (for tests).
std::size_t RecycledBlocksKept();

/// Turns recycling on or off on this thread for its lifetime; the build's choice comes back at
/// its end, and blocks kept meanwhile go back to the heap when that choice is off.
class RecyclingScope {
 public:
  explicit RecyclingScope(bool on);
  ~RecyclingScope();
  RecyclingScope(const RecyclingScope&) = delete;
  RecyclingScope& operator=(const RecyclingScope&) = delete;

 private:
  bool previous_;
};

/// A standard allocator over the recycled blocks, for the scene's own node-based containers.
template <class T>
struct RecyclingAllocator {
  using value_type = T;
  RecyclingAllocator() = default;
  template <class U>
  RecyclingAllocator(const RecyclingAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(RecycledAllocate(n * sizeof(T))); }
  void deallocate(T* block, std::size_t n) noexcept { RecycledFree(block, n * sizeof(T)); }
  friend bool operator==(const RecyclingAllocator&, const RecyclingAllocator&) { return true; }
  friend bool operator!=(const RecyclingAllocator&, const RecyclingAllocator&) { return false; }
};

}  // namespace engine
