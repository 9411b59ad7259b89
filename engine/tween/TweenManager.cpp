#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WorldGrowth.h"
#include "engine/tween/TweenSlot.h"

namespace engine {
namespace {

// Timeline entries a new sequence record makes room for at once: a flight of ten icons with
// their delays and its finish needs about this many.
constexpr size_t kSequenceItems = 24;

// Handles name their manager by number, so a handle that outlives its runtime reads as gone
// instead of reaching freed memory. Numbers are never reused.
std::vector<TweenManager*>& Managers() {
  static std::vector<TweenManager*> managers;
  return managers;
}

bool OnPersistentObject(Object* target) {
  GameObject* object = dynamic_cast<GameObject*>(target);
  if (!object) {
    if (auto* component = dynamic_cast<Component*>(target)) object = &component->gameObject();
  }
  return object && object->transform().Root()->gameObject().IsPersistent();
}

}  // namespace

TweenManager::TweenManager(Runtime& runtime) : runtime_(runtime) {
  Managers().push_back(this);
  id_ = static_cast<uint32_t>(Managers().size());
}

TweenManager::~TweenManager() {
  Managers()[id_ - 1] = nullptr;
  // Captured state may run code while it goes; it must find no tweens.
  ++busy_;
  active_.clear();
  pool_.clear();
}

TweenSlot* TweenManager::Lookup(const Tween& handle, TweenManager** manager) {
  if (handle.manager_ == 0 || handle.manager_ > Managers().size()) return nullptr;
  TweenManager* owner = Managers()[handle.manager_ - 1];
  if (!owner || handle.slot_ >= owner->pool_.size()) return nullptr;
  TweenSlot& slot = *owner->pool_[handle.slot_];
  if (!slot.inUse || slot.retired || slot.generation != handle.generation_) return nullptr;
  if (manager) *manager = owner;
  return &slot;
}

TweenSlot& TweenManager::Allocate(bool isSequence) {
  // Sequences take records that were sequences before, so their timelines' storage is reused
  // instead of grown again in a record that only ever held a value.
  std::vector<uint32_t>& preferred = isSequence ? freeSequences_ : free_;
  std::vector<uint32_t>& other = isSequence ? free_ : freeSequences_;
  uint32_t index;
  // More tweens alive at once than ever before: the world grows (WorldGrowth.h).
  GrowthMark growth;
  if (!preferred.empty() || !other.empty()) {
    std::vector<uint32_t>& from = preferred.empty() ? other : preferred;
    index = from.back();
    from.pop_back();
  } else {
    growth.Begin();
    index = static_cast<uint32_t>(pool_.size());
    pool_.push_back(std::make_unique<TweenSlot>());
    pool_.back()->index = index;
  }
  TweenSlot& slot = *pool_[index];
  if (isSequence && slot.items.capacity() < kSequenceItems) slot.items.reserve(kSequenceItems);
  slot.inUse = true;
  slot.isSequence = isSequence;
  slot.ease = defaultEase_;
  slot.createdFrame = runtime_.Clock().FrameCount();
  active_.push_back(Entry{index, slot.generation});
  return slot;
}

Tween TweenManager::HandleOf(const TweenSlot& slot) const {
  return Tween(id_, slot.index, slot.generation);
}

TweenSlot& TweenManager::RootOf(TweenSlot& slot) {
  TweenSlot* at = &slot;
  while (at->parent != kNoSlot) at = pool_[at->parent].get();
  return *at;
}

bool TweenManager::Live(const Entry& entry) const {
  if (entry.index >= pool_.size()) return false;
  const TweenSlot& slot = *pool_[entry.index];
  return slot.inUse && !slot.retired && slot.generation == entry.generation;
}

void TweenManager::Retire(TweenSlot& slot) {
  if (slot.retired || !slot.inUse) return;
  slot.retired = true;
  ++slot.generation;  // every handle reads it as gone from now on
  for (const SequenceItem& item : slot.items)
    if (item.child != kNoSlot) Retire(Slot(item.child));
  retired_.push_back(slot.index);
  if (busy_ == 0) FlushRetired();
}

void TweenManager::FlushRetired() {
  // Records are recycled only when no playback holds them; clearing a record may run
  // destructors of captured state that kill more tweens, hence the pop loop.
  while (!retired_.empty()) {
    const uint32_t index = retired_.back();
    retired_.pop_back();
    TweenSlot& slot = Slot(index);
    const bool wasSequence = slot.isSequence;
    slot.Clear();
    (wasSequence ? freeSequences_ : free_).push_back(index);
  }
}

void TweenManager::Kill(TweenSlot& slot, bool complete) {
  if (slot.retired) return;
  if (slot.parent != kNoSlot) {
    Log::Warning("Tween: a tween inside a sequence is killed with its sequence");
    return;
  }
  if (!complete) {
    Retire(slot);
    return;
  }
  if (slot.driving) {
    slot.completeRequested = true;  // finished once the running playback returns
    return;
  }
  FinishLoops(slot);
  Drive(slot, FullSpan(slot));
}

int TweenManager::KillAll(bool complete) {
  int killed = 0;
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    const Entry entry = active_[i];
    if (!Live(entry) || Slot(entry.index).parent != kNoSlot) continue;
    Kill(Slot(entry.index), complete);
    ++killed;
  }
  return killed;
}

int TweenManager::KillTarget(Ref<Object> target, bool complete) {
  int killed = 0;
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    const Entry entry = active_[i];
    if (!Live(entry)) continue;
    TweenSlot& slot = Slot(entry.index);
    if (slot.parent != kNoSlot || !slot.hasTarget || !(slot.target == target)) continue;
    Kill(slot, complete);
    ++killed;
  }
  return killed;
}

bool TweenManager::IsTweening(Ref<Object> target) const {
  if (!target) return false;
  for (const Entry& entry : active_) {
    if (!Live(entry)) continue;
    const TweenSlot& slot = *pool_[entry.index];
    if (slot.parent == kNoSlot && slot.hasTarget && slot.target == target) return true;
  }
  return false;
}

int TweenManager::ActiveCount() const {
  int count = 0;
  for (const Entry& entry : active_)
    if (Live(entry) && pool_[entry.index]->parent == kNoSlot) ++count;
  return count;
}

void TweenManager::AfterRoutines(float deltaTime) {
  const FrameClock& clock = runtime_.Clock();
  const int64_t frame = clock.FrameCount();
  const double real = clock.UnscaledDeltaTime();
  ++busy_;
  // Tweens created by callbacks during this pass join the next frame.
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    const Entry entry = active_[i];
    if (!Live(entry)) continue;
    TweenSlot& slot = Slot(entry.index);
    if (slot.parent != kNoSlot || slot.paused) continue;
    if (slot.hasTarget && !slot.target) {
      Retire(slot);
      continue;
    }
    // The frame that created a tween had already passed its time before the tween existed.
    const double step = slot.createdFrame == frame ? 0.0 : (slot.unscaled ? real : deltaTime);
    if (step <= 0.0 && slot.started) continue;
    Drive(slot, slot.position + step);
  }
  --busy_;
  FlushRetired();
  std::erase_if(active_,
                [this](const Entry& e) { return !Live(e) || pool_[e.index]->parent != kNoSlot; });
}

void TweenManager::BeforeSceneUnload() {
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    const Entry entry = active_[i];
    if (!Live(entry)) continue;
    TweenSlot& slot = Slot(entry.index);
    if (slot.parent != kNoSlot) continue;
    if (slot.hasTarget && OnPersistentObject(slot.target.Get())) continue;
    Retire(slot);
  }
}

}  // namespace engine
