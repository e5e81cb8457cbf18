/*
 * Routes the global operators new and delete through one allocate and one release, which keep
 * shared atomic counters. The functions of allocation_counter read, reset or arm those counters,
 * so a test can measure a stretch of code or make a chosen allocation in it fail.
 */
#include "tests/support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Constant initialisation makes these counters ready before any dynamic initialiser allocates.
std::atomic<long long> calls{0};
std::atomic<std::size_t> bytes{0};
// Number of allocations still to succeed before the failing one; -1 when none is chosen.
std::atomic<long long> failIn{-1};
std::atomic<long long> liveBlocks{0};

// An alignment of 0 stands for malloc's own.
void* allocate(std::size_t size, std::align_val_t align = {}) {
  // With failIn at 2, two calls pass and lower it to 0; the third stores -1 and throws, which
  // disarms it. The failed call is not counted.
  if (const long long left = failIn.load(); left >= 0) {
    failIn.store(left - 1);
    if (left == 0) throw std::bad_alloc();
  }
  ++calls;
  bytes += size;
  const auto alignment = static_cast<std::size_t>(align);
  // malloc(0) may return null, which would look like exhausted memory.
  if (size == 0) size = 1;
  // aligned_alloc wants a multiple of the alignment: 40 bytes at 32 become 64.
  void* p = alignment == 0
                ? std::malloc(size)
                : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
  if (p == nullptr) throw std::bad_alloc();
  ++liveBlocks;
  return p;
}

// Deleting null must not lower the live count. free takes blocks from malloc and aligned_alloc
// alike.
void release(void* p) noexcept {
  if (p == nullptr) return;
  --liveBlocks;
  std::free(p);
}

// An exception leaving a noexcept operator would end the program, so failure becomes null here.
void* allocateOrNull(std::size_t size, std::align_val_t align) noexcept {
  try {
    return allocate(size, align);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

} // namespace

namespace allocation_counter {

void restart() {
  // liveBlocks stays, as blocks from before a restart may be freed after it.
  calls = 0;
  bytes = 0;
}

Counts counted() { return {calls.load(), bytes.load()}; }

long long live() { return liveBlocks.load(); }

void failAfter(long long k) { failIn.store(k < 0 ? -1 : k); }

// Still true after the measured code: it made at most k allocations.
bool failurePending() { return failIn.load() >= 0; }

} // namespace allocation_counter

// Every form of the global operators, so that each pair meets the same
// allocator.
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return allocate(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return allocate(size, align); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return allocateOrNull(size, {});
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return allocateOrNull(size, {});
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return allocateOrNull(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return allocateOrNull(size, align);
}
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { release(p); }
// The nothrow forms run when a constructor throws inside a nothrow new expression.
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }
