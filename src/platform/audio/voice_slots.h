#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace gallows {

// The voices of a mixer, kept in one vector that holds its capacity: a footstep every
// half second starts and ends a voice without touching the heap once the game has
// played its busiest moment. Lookups scan the few voices that sound at once; removal
// moves the last voice into the gap, so the order is not kept.
template <class Voice>
class VoiceSlots {
 public:
  VoiceSlots() { slots_.reserve(kExpectedVoices); }

  Voice* find(uint64_t id) {
    for (Slot& slot : slots_)
      if (slot.id == id) return &slot.voice;
    return nullptr;
  }
  const Voice* find(uint64_t id) const { return const_cast<VoiceSlots*>(this)->find(id); }

  uint64_t add(Voice voice) {
    const uint64_t id = next_++;
    slots_.push_back({id, std::move(voice)});
    return id;
  }
  void erase(uint64_t id) {
    for (size_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].id == id) return erase_at(i);
  }
  // Visits every voice; those for which `keep` returns false are let go.
  template <class F>
  void retain(F&& keep) {
    for (size_t i = 0; i < slots_.size();) {
      if (keep(slots_[i].voice)) {
        ++i;
      } else {
        erase_at(i);
      }
    }
  }
  size_t size() const { return slots_.size(); }

 private:
  static constexpr size_t kExpectedVoices = 64;
  struct Slot {
    uint64_t id;
    Voice voice;
  };
  void erase_at(size_t i) {
    if (i + 1 != slots_.size()) slots_[i] = std::move(slots_.back());
    slots_.pop_back();
  }

  std::vector<Slot> slots_;
  uint64_t next_ = 1;  // 0 stays "no voice"
};

}  // namespace gallows
