/*
 * Puts counting wrappers in front of SDL's allocator: CountSdlAllocations saves the functions in
 * use and installs the wrappers, which add to one atomic and forward to the saved ones.
 */
#include "support/CountingSdl.h"

#include <atomic>

#include <SDL.h>

namespace {

std::atomic<long> allocations{0};
SDL_malloc_func realMalloc;
SDL_calloc_func realCalloc;
SDL_realloc_func realRealloc;
SDL_free_func realFree;

void* Malloc(size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return realMalloc(n);
}
void* Calloc(size_t count, size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return realCalloc(count, n);
}
void* Realloc(void* p, size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return realRealloc(p, n);
}
void Free(void* p) { realFree(p); }

}  // namespace

namespace bench {

void CountSdlAllocations() {
  // Fetched before the swap: the wrappers forward through these pointers, which are null until
  // then.
  SDL_GetMemoryFunctions(&realMalloc, &realCalloc, &realRealloc, &realFree);
  SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free);
}

long SdlAllocations() { return allocations.load(); }

}  // namespace bench
