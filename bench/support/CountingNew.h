#pragma once
// A benchmark linking bench_support counts every heap allocation of the process: the
// global operator new is replaced by one that counts and then allocates as usual.

namespace bench {

// Allocations made so far; the difference across a stretch of frames is what they allocated.
long HeapAllocations();

}  // namespace bench
