/*
 * Backs weak references with a table of slots whose generation rises on each release, so a handle
 * from an earlier occupant no longer matches.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

// Slot 0 is reserved so a default Handle never resolves.
std::vector<Slot>& Slots() {
  static std::vector<Slot> slots(1);
  return slots;
}

std::vector<uint32_t>& FreeSlots() {
  static std::vector<uint32_t> free;
  return free;
}

int nextRuntimeId = -1;

}  // namespace

Object::Object() : instanceId_(NextRuntimeId()) {
  TakeSlot();
}

Object::~Object() {
  ReleaseHandle();
}

void Object::ReleaseHandle() {
  // Slot 0 means the handle was already given up, so an early release followed by the destructor
  // frees the slot once.
  if (handle_.slot == 0) return;
  auto& slot = Slots()[handle_.slot];
  slot.object = nullptr;
  // A handle {5, 1} stops resolving here, because slot 5 moves on to generation 2 before its next
  // owner arrives.
  ++slot.generation;
  FreeSlots().push_back(handle_.slot);
  handle_ = {};
}

void Object::Renew() {
  ReleaseHandle();
  instanceId_ = NextRuntimeId();
  TakeSlot();
}

void Object::TakeSlot() {
  auto& slots = Slots();
  auto& free = FreeSlots();
  uint32_t index;
  if (free.empty()) {
    index = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
  } else {
    index = free.back();
    free.pop_back();
  }
  // Indexed only after the table has grown, since growth can move the slots.
  slots[index].object = this;
  handle_ = Handle{index, slots[index].generation};
}

Object* Object::Resolve(Handle handle) {
  const auto& slots = Slots();
  if (handle.slot == 0 || handle.slot >= slots.size()) return nullptr;
  const Slot& slot = slots[handle.slot];
  return slot.generation == handle.generation ? slot.object : nullptr;
}

int Object::NextRuntimeId() {
  return nextRuntimeId--;
}

}  // namespace engine
