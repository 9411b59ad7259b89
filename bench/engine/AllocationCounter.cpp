#include "bench/engine/AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#include "engine/scene/WorldGrowth.h"

// Every heap allocation of the program is counted where glibc's allocator is entered, so C code
// (malloc, calloc, realloc, strdup ...) counts as well as operator new, which calls malloc.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);
}

namespace {
std::atomic<long> allocations{0};
std::atomic<long> growthAllocations{0};
std::atomic<int> tracesLeft{0};
thread_local bool tracing = false;

// With traces asked for, the call stack of each counted allocation goes to stderr (backtrace
// may allocate itself; the flag keeps that from recursing).
void Count() {
  allocations.fetch_add(1, std::memory_order_relaxed);
  const bool growth = engine::BuildingBeyondPool();
  if (growth) growthAllocations.fetch_add(1, std::memory_order_relaxed);
  if (tracesLeft.load(std::memory_order_relaxed) <= 0 || tracing) return;
  tracing = true;
  if (tracesLeft.fetch_sub(1) > 0) {
    void* frames[24];
    const int depth = backtrace(frames, 24);
    static const char kSeparator[] = "--- allocation\n";
    static const char kGrowthSeparator[] = "--- allocation (new copy beyond its pool)\n";
    if (growth)
      (void)!write(2, kGrowthSeparator, sizeof kGrowthSeparator - 1);
    else
      (void)!write(2, kSeparator, sizeof kSeparator - 1);
    backtrace_symbols_fd(frames + 1, depth - 1, 2);
  }
  tracing = false;
}
}  // namespace

namespace bench {
long AllocationCount() {
  return allocations.load(std::memory_order_relaxed);
}
long GrowthAllocationCount() {
  return growthAllocations.load(std::memory_order_relaxed);
}
void TraceAllocations(int count) {
  tracesLeft.store(count);
}
}  // namespace bench

extern "C" {
void* malloc(size_t size) {
  Count();
  return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
  Count();
  return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) {
  Count();
  return __libc_realloc(p, size);
}
void* memalign(size_t alignment, size_t size) {
  Count();
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) {
  Count();
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) {
  Count();
  void* p = __libc_memalign(alignment, size);
  if (!p) return 12;  // ENOMEM
  *out = p;
  return 0;
}
void free(void* p) {
  __libc_free(p);
}
}

// operator new goes through the counted malloc above; replaced here so that holds even where
// the standard library's own operator new would not.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
