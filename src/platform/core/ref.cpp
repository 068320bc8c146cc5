/*
 * Backs Ref handles with one table of slots: the Referent constructor claims a slot and stamps a
 * new generation on it, and the destructor empties the slot and puts it on the free list.
 * resolve_slot then checks a handle's slot and generation against that table.
 */
#include "platform/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/core/object_pool.h"

namespace gallows {
namespace {

struct Slot {
  Referent* occupant = nullptr;
  uint32_t generation = 0;
};

struct SlotTable {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used
  std::vector<uint32_t> free_slots;
};

SlotTable& table() {
  static SlotTable t;
  return t;
}

}  // namespace

Referent::Referent() {
  auto& t = table();
  if (!t.free_slots.empty()) {
    slot_ = t.free_slots.back();
    t.free_slots.pop_back();
  } else {
    slot_ = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back({});
  }
  Slot& s = t.slots[slot_];
  // Wrap-around skips 0, since generation 0 marks a Ref that was never set. If slot 3 held
  // generation 1, its next occupant gets 2, so a handle holding (3, 1) no longer matches.
  s.generation = s.generation + 1 == 0 ? 1 : s.generation + 1;
  s.occupant = this;
  generation_ = s.generation;
}

Referent::~Referent() {
  auto& t = table();
  // The generation stays as it is; until the slot is reused, old handles still match it and read
  // this null.
  t.slots[slot_].occupant = nullptr;
  t.free_slots.push_back(slot_);
}

void* Referent::operator new(std::size_t size) {
  return ObjectPool::allocate(size);
}

void Referent::operator delete(void* memory, std::size_t size) noexcept {
  ObjectPool::release(memory, size);
}

namespace detail {

Referent* resolve_slot(uint32_t slot, uint32_t generation) {
  auto& t = table();
  if (slot >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[slot];
  return s.generation == generation ? s.occupant : nullptr;
}

std::string short_type_name(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  if (auto pos = name.rfind("::"); pos != std::string::npos) name = name.substr(pos + 2);
  return name;
}

}  // namespace detail
}  // namespace gallows
