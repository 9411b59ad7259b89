#include "engine/scene/RecycledMemory.h"

#include <array>
#include <new>

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycleByDefault = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kRecycleByDefault = false;
#else
constexpr bool kRecycleByDefault = true;
#endif
#else
constexpr bool kRecycleByDefault = true;
#endif

constexpr std::size_t kGranule = 16;  // operator new's alignment, so every block keeps it
constexpr std::size_t kClasses = 96;  // blocks up to 1.5 KB; larger ones go to the heap

struct FreeBlock {
  FreeBlock* next;
};

// One list per size class and thread: a block freed on another thread simply joins that list.
thread_local std::array<FreeBlock*, kClasses + 1> freeLists{};
thread_local std::size_t kept = 0;
thread_local bool recycle = kRecycleByDefault;

std::size_t ClassOf(std::size_t size) {
  return (size + kGranule - 1) / kGranule;
}

void ReleaseKept() {
  for (FreeBlock*& list : freeLists) {
    while (FreeBlock* block = list) {
      list = block->next;
      ::operator delete(block);
    }
  }
  kept = 0;
}

// Gives a thread's kept blocks back to the heap when the thread ends (a start-up thread loads
// the first scene and then ends), and sends whatever is freed after that straight to the heap.
// The lists themselves stay trivially destructible, so they may still be read then.
struct ThreadEnd {
  ~ThreadEnd() {
    recycle = false;
    ReleaseKept();
  }
};

void KeepUntilThreadEnd() {
  thread_local ThreadEnd end;
  (void)end;
}

}  // namespace

void* RecycledAllocate(std::size_t size) {
  const std::size_t sizeClass = ClassOf(size ? size : 1);
  if (sizeClass > kClasses) return ::operator new(size);
  if (FreeBlock* block = recycle ? freeLists[sizeClass] : nullptr) {
    freeLists[sizeClass] = block->next;
    --kept;
    return block;
  }
  // Always the whole class, so a block taken while recycling is off may be kept once it is on.
  return ::operator new(sizeClass* kGranule);
}

void RecycledFree(void* block, std::size_t size) noexcept {
  if (!block) return;
  const std::size_t sizeClass = ClassOf(size ? size : 1);
  if (!recycle || sizeClass > kClasses) {
    ::operator delete(block);
    return;
  }
  KeepUntilThreadEnd();
  auto* free = static_cast<FreeBlock*>(block);
  free->next = freeLists[sizeClass];
  freeLists[sizeClass] = free;
  ++kept;
}

std::size_t RecycledBlocksKept() {
  return kept;
}

RecyclingScope::RecyclingScope(bool on) : previous_(recycle) {
  recycle = on;
}

RecyclingScope::~RecyclingScope() {
  recycle = previous_;
  if (!recycle) ReleaseKept();
}

}  // namespace engine
