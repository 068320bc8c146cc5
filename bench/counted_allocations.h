#pragma once
// Replaces the global allocation operators of a benchmark program so that it can count
// what a frame allocates: include it from the one source file of a benchmark program.
// A program that wants to know where allocations come from sets `on_allocation`.

#include <atomic>
#include <cstdlib>
#include <new>

namespace gallows::bench {

inline std::atomic<long> allocations{0};
inline void (*on_allocation)() = nullptr;

inline void* counted_allocation(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (on_allocation) on_allocation();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace gallows::bench

void* operator new(std::size_t size) {
  return gallows::bench::counted_allocation(size);
}
void* operator new[](std::size_t size) {
  return gallows::bench::counted_allocation(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
