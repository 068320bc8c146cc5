#pragma once

// Memory for the scene's objects and components, by size class.
//
// Every GameObject and Component (through Referent's class-level operator new/delete) takes
// its memory here instead of one heap block each. Sizes are rounded up to 16 bytes; each
// size class carves its slots out of chunks that double in size (4 KB up to 256 KB) and are
// kept for the life of the process, as Box2D keeps its arrays' capacity. So objects made one
// after another lie side by side, a frame that walks many components of a type walks
// neighbouring memory, and a freed slot goes back to its class and is the next one handed
// out. Sizes above kLargest come from the heap as before.
//
// Built with AddressSanitizer, a free slot and the unused rest of a chunk are poisoned, so a
// read through a pointer to a destroyed object is still reported; a slot is unpoisoned,
// exactly to the size asked for, when it is handed out again.
//
// Objects are created and destroyed on the game thread only today (asset loading is
// synchronous, the audio device's thread only mixes samples); the pool takes a lock anyway,
// so that a thread that one day makes objects cannot corrupt it.
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define GALLOWS_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GALLOWS_POOL_ASAN 1
#endif
#endif

namespace gallows {

struct PoolStats {
  size_t slots = 0;   // slots carved out of chunks so far (in use or free)
  size_t in_use = 0;  // slots holding an object now
  size_t chunks = 0;
  size_t bytes = 0;  // chunk memory held
};

class ObjectPool {
 public:
  static constexpr size_t kGranule = 16;
  static constexpr size_t kLargest = 1024;
#ifdef GALLOWS_POOL_ASAN
  static constexpr bool kPoisonsFreeSlots = true;
#else
  static constexpr bool kPoisonsFreeSlots = false;
#endif

  static void* allocate(size_t size);
  // `size` is the one given to allocate().
  static void release(void* memory, size_t size) noexcept;

  // Over every size class.
  static PoolStats stats();
  // Of the size class that serves objects of `size` bytes (all zero above kLargest).
  static PoolStats stats_for(size_t size);
  // The slot size that serves `size` bytes (`size` itself above kLargest).
  static constexpr size_t slot_size(size_t size) {
    if (size > kLargest) return size;
    return ((size ? size - 1 : 0) / kGranule + 1) * kGranule;
  }
};

}  // namespace gallows
