#pragma once
// Counts heap allocations of the whole benchmark program (malloc and its kin as well as operator
// new), so benchmarks can report how many a steady-state frame makes (the target is zero).

namespace bench {

/// Allocations made by the program so far.
long AllocationCount();
/// Of those, the ones made while the world grew: building a copy of a template beyond what its
/// pool ever held (engine/scene/WorldGrowth.h).
long GrowthAllocationCount();
/// Prints the call stacks of the next `count` allocations on stderr (finding what allocates).
void TraceAllocations(int count);

}  // namespace bench
