#pragma once
// Replaces the global operator new of the test executable that links
// AllocationCounter.cpp: it counts the allocations, their bytes and the
// blocks not yet freed, and can make one chosen allocation fail with
// std::bad_alloc, as an exhausted memory would at that point.

#include <cstddef>

namespace allocation_counter {

struct Counts {
  long long calls = 0;
  std::size_t bytes = 0;
};

// Counts from zero again.
void restart();
Counts counted();
// Blocks allocated and not yet freed, since the program began.
long long live();

// The allocation after the next `k` throws std::bad_alloc, once; those
// before and after it succeed. A negative k fails none.
void failAfter(long long k);
// Whether the chosen allocation has not come yet.
bool failurePending();

} // namespace allocation_counter
