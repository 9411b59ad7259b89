#include "engine/routines/RoutineFramePool.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SEVEN_FRAME_POOL_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SEVEN_FRAME_POOL_ASAN 1
#endif
#ifdef SEVEN_FRAME_POOL_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace engine {

namespace {

// Every block starts with a header naming its class, so a block finds its list on release
// whatever size the compiler reports then.
struct alignas(std::max_align_t) Header {
  std::uint32_t sizeClass;
};
constexpr std::size_t kHeader = sizeof(Header);

// A kept block's link lives where its header was.
struct FreeBlock {
  FreeBlock* next;
};
static_assert(sizeof(FreeBlock) <= sizeof(Header));

// Classes of 128, 256 ... 4096 bytes, header included; larger frames go to the heap each time.
constexpr int kClasses = 6;
constexpr std::size_t kSmallest = 128;
constexpr std::uint32_t kUnpooled = kClasses;
// Each class keeps at most this many bytes of spare blocks, so a burst of routines does not pin
// its peak memory for good.
constexpr std::size_t kBytesPerClass = 64 * 1024;

// Under the address sanitizer a kept block is poisoned, so a frame used after its routine ended
// is still reported although its memory was not given back to the heap.
void Poison(void* block, std::size_t bytes) {
#ifdef SEVEN_FRAME_POOL_ASAN
  ASAN_POISON_MEMORY_REGION(block, bytes);
#else
  (void)block;
  (void)bytes;
#endif
}
void Unpoison(void* block, std::size_t bytes) {
#ifdef SEVEN_FRAME_POOL_ASAN
  ASAN_UNPOISON_MEMORY_REGION(block, bytes);
#else
  (void)block;
  (void)bytes;
#endif
}

std::size_t ClassBytes(int sizeClass) {
  return kSmallest << sizeClass;
}

int ClassOf(std::size_t bytes) {
  for (int c = 0; c < kClasses; ++c)
    if (bytes <= ClassBytes(c)) return c;
  return kClasses;
}

// Routines live on the game thread only, so one set of lists serves. Trivially destructible on
// purpose: frames destroyed during static tear-down still find it. Kept blocks stay reachable
// from this global, so leak checkers do not report them.
struct FreeLists {
  FreeBlock* head[kClasses];
  std::size_t count[kClasses];
};
FreeLists lists{};

}  // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
  const std::size_t bytes = size + kHeader;
  const int sizeClass = ClassOf(bytes);
  void* raw = nullptr;
  if (sizeClass < kClasses && lists.head[sizeClass]) {
    FreeBlock* block = lists.head[sizeClass];
    Unpoison(block, ClassBytes(sizeClass));  // (the header holding `next` is never poisoned)
    lists.head[sizeClass] = block->next;
    --lists.count[sizeClass];
    raw = block;
  } else {
    raw = std::malloc(sizeClass < kClasses ? ClassBytes(sizeClass) : bytes);
    if (!raw) throw std::bad_alloc();
  }
  auto* header = static_cast<Header*>(raw);
  header->sizeClass = static_cast<std::uint32_t>(sizeClass);
  return static_cast<char*>(raw) + kHeader;
}

void RoutineFramePool::Release(void* block) noexcept {
  if (!block) return;
  void* raw = static_cast<char*>(block) - kHeader;
  const std::uint32_t sizeClass = static_cast<Header*>(raw)->sizeClass;
  if (sizeClass == kUnpooled ||
      (lists.count[sizeClass] + 1) * ClassBytes(static_cast<int>(sizeClass)) > kBytesPerClass) {
    std::free(raw);
    return;
  }
  auto* freed = static_cast<FreeBlock*>(raw);
  freed->next = lists.head[sizeClass];
  lists.head[sizeClass] = freed;
  ++lists.count[sizeClass];
  // The header, which now holds the link, stays readable for the leak checker's scan.
  Poison(static_cast<char*>(raw) + kHeader, ClassBytes(static_cast<int>(sizeClass)) - kHeader);
}

std::size_t RoutineFramePool::KeptBlocks() {
  std::size_t total = 0;
  for (std::size_t count : lists.count) total += count;
  return total;
}

}  // namespace engine
