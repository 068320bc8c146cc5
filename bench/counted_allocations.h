#pragma once
// Replaces the global allocation operators of a benchmark program so that it can count
// what a frame allocates: include it from the one source file of a benchmark program.
// A program that wants to know where allocations come from sets `on_allocation`. The
// aligned forms count too: the object pool takes its chunks through them, so a frame that
// makes the pool grow is counted, while an object made in a slot the pool already holds is
// not a heap allocation.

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

inline void* counted_aligned_allocation(std::size_t size, std::align_val_t alignment) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (on_allocation) on_allocation();
  const auto align = static_cast<std::size_t>(alignment);
  const std::size_t rounded = ((size ? size : 1) + align - 1) / align * align;
  if (void* p = std::aligned_alloc(align, rounded)) return p;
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
void* operator new(std::size_t size, std::align_val_t alignment) {
  return gallows::bench::counted_aligned_allocation(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return gallows::bench::counted_aligned_allocation(size, alignment);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
