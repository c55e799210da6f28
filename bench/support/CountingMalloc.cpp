#include "support/CountingMalloc.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <new>

// glibc's allocator under its own names: what the replacements below hand on to.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);
void* __libc_memalign(std::size_t, std::size_t);
void* __libc_valloc(std::size_t);
void* __libc_pvalloc(std::size_t);
}

namespace {

// A plain thread-local of the executable: no allocation of its own to reach it.
thread_local long allocations = 0;
// Every thread's, the driver's own workers among them (a GL driver may draw on threads of
// its own).
std::atomic<long> processAllocations{0};

inline void Count() {
  ++allocations;
  processAllocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

extern "C" {

void* malloc(std::size_t n) {
  Count();
  return __libc_malloc(n);
}
void* calloc(std::size_t count, std::size_t n) {
  Count();
  return __libc_calloc(count, n);
}
void* realloc(void* p, std::size_t n) {
  Count();
  return __libc_realloc(p, n);
}
void free(void* p) { __libc_free(p); }
void* memalign(std::size_t alignment, std::size_t n) {
  Count();
  return __libc_memalign(alignment, n);
}
void* aligned_alloc(std::size_t alignment, std::size_t n) {
  Count();
  return __libc_memalign(alignment, n);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t n) {
  Count();
  void* p = __libc_memalign(alignment, n);
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}
void* valloc(std::size_t n) {
  Count();
  return __libc_valloc(n);
}
void* pvalloc(std::size_t n) {
  Count();
  return __libc_pvalloc(n);
}

}  // extern "C"

namespace bench {

long HeapAllocations() { return allocations; }
long ProcessHeapAllocations() { return processAllocations.load(std::memory_order_relaxed); }

}  // namespace bench
