/*
 * Hands out small memory blocks from per-size free lists, and passes requests above kLargest to
 * the global allocator. Each size class carves equal slots out of growing chunks; a released slot
 * goes onto its class's free list and is the first to be reused. Chunks stay with their class. One
 * mutex covers all classes and their counters, and with GALLOWS_POOL_ASAN defined, memory not
 * handed out is kept poisoned.
 */
#include "platform/core/object_pool.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <vector>

#ifdef GALLOWS_POOL_ASAN
#include <sanitizer/asan_interface.h>
#define GALLOWS_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define GALLOWS_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define GALLOWS_POISON(address, size) ((void)(address), (void)(size))
#define GALLOWS_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace gallows {
namespace {

constexpr size_t kClassCount = ObjectPool::kLargest / ObjectPool::kGranule;
constexpr size_t kFirstChunkBytes = 4 * 1024;
constexpr size_t kLargestChunkBytes = 256 * 1024;
constexpr std::align_val_t kChunkAlignment{64};

// A free slot holds the link to the next free one in its first bytes.
struct FreeSlot {
  FreeSlot* next;
};

struct SizeClass {
  FreeSlot* free = nullptr;  // most recently freed first
  char* fresh = nullptr;     // the newest chunk's slots not handed out yet
  char* fresh_end = nullptr;
  size_t next_chunk_bytes = kFirstChunkBytes;
  size_t slots = 0;
  size_t in_use = 0;
  size_t bytes = 0;
  std::vector<void*> chunks;
};

struct Pools {
  std::mutex lock;
  SizeClass classes[kClassCount];
};

// Never destroyed: objects owned by statics may be freed after every static destructor ran.
Pools& pools() {
  static Pools* const instance = new Pools;
  return *instance;
}

// Sizes 1 to kGranule share class 0 and kGranule + 1 starts class 1. Zero is handled apart because
// size - 1 would wrap round to a huge index.
size_t class_index(size_t size) {
  return size == 0 ? 0 : (size - 1) / ObjectPool::kGranule;
}

void add_chunk(SizeClass& c, size_t slot) {
  const size_t bytes = std::max(c.next_chunk_bytes, slot);
  char* chunk = static_cast<char*>(::operator new(bytes, kChunkAlignment));
  c.chunks.push_back(chunk);
  const size_t count = bytes / slot;
  c.fresh = chunk;
  // The end is a whole number of slots from the start, so fresh lands on it exactly and the
  // equality test in allocate() works. With 48-byte slots, 4096 bytes would give 85 slots and
  // leave 16 bytes unused.
  c.fresh_end = chunk + count * slot;
  c.slots += count;
  c.bytes += bytes;
  // Chunks double from 4 KiB, so the seventh and later ones are 256 KiB.
  c.next_chunk_bytes = std::min(c.next_chunk_bytes * 2, kLargestChunkBytes);
  GALLOWS_POISON(chunk, bytes);
}

PoolStats stats_of(const SizeClass& c) {
  return {c.slots, c.in_use, c.chunks.size(), c.bytes};
}

}  // namespace

void* ObjectPool::allocate(size_t size) {
  if (size > kLargest) return ::operator new(size);
  const size_t slot = slot_size(size);
  Pools& p = pools();
  std::lock_guard<std::mutex> guard(p.lock);
  SizeClass& c = p.classes[class_index(size)];
  void* memory;
  if (c.free) {
    FreeSlot* head = c.free;
    // release() poisoned the whole slot, so the link must be unpoisoned before it is read.
    GALLOWS_UNPOISON(head, sizeof(FreeSlot));
    c.free = head->next;
    memory = head;
  } else {
    if (c.fresh == c.fresh_end) add_chunk(c, slot);
    memory = c.fresh;
    c.fresh += slot;
  }
  ++c.in_use;
  // Only the requested bytes are opened, so the sanitizer can catch an overrun into the slot's
  // tail.
  GALLOWS_UNPOISON(memory, size ? size : 1);
  return memory;
}

// The size must fall in the same class as the one given to allocate(): blocks carry no header, and
// size alone picks the free list or the global delete.
void ObjectPool::release(void* memory, size_t size) noexcept {
  if (!memory) return;
  if (size > kLargest) {
    // Unsized: clang does not offer the sized global delete unless asked to.
    ::operator delete(memory);
    return;
  }
  const size_t slot = slot_size(size);
  Pools& p = pools();
  std::lock_guard<std::mutex> guard(p.lock);
  SizeClass& c = p.classes[class_index(size)];
  GALLOWS_UNPOISON(memory, slot);
  auto* freed = static_cast<FreeSlot*>(memory);
  freed->next = c.free;
  c.free = freed;
  --c.in_use;
  GALLOWS_POISON(memory, slot);
}

PoolStats ObjectPool::stats() {
  Pools& p = pools();
  std::lock_guard<std::mutex> guard(p.lock);
  PoolStats total;
  for (const SizeClass& c : p.classes) {
    total.slots += c.slots;
    total.in_use += c.in_use;
    total.chunks += c.chunks.size();
    total.bytes += c.bytes;
  }
  return total;
}

PoolStats ObjectPool::stats_for(size_t size) {
  // Larger sizes have no class, and their index would lie past the end of the array.
  if (size > kLargest) return {};
  Pools& p = pools();
  std::lock_guard<std::mutex> guard(p.lock);
  return stats_of(p.classes[class_index(size)]);
}

}  // namespace gallows
