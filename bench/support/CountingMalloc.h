#pragma once
// A benchmark linking bench_support counts heap allocations at malloc: the process's
// malloc, calloc, realloc and the aligned forms are replaced by ones that count and then
// allocate through the C library's own allocator. So operator new, SDL_malloc, libpng and
// every other library are counted alike. Counts are kept per thread: a frame's figure is
// the frame thread's own, whatever the SDK's or the save writer's threads allocate.

namespace bench {

// Allocations made so far by the calling thread; the difference across a stretch of
// frames is what they allocated.
long HeapAllocations();
// Allocations made so far by every thread of the process.
long ProcessHeapAllocations();

}  // namespace bench
