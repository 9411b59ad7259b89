// Registration, the physics step and the delivery of trigger calls. Queries: PhysicsQueries.cpp.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

uint64_t PairKey(uint32_t earlierId, uint32_t laterId) {
  return (static_cast<uint64_t>(earlierId) << 32) | laterId;
}

bool ValidLayer(int layer) {
  return layer >= 0 && layer <= 31;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Runtime& /*runtime*/) {
  std::fill(std::begin(layerMasks_), std::end(layerMasks_), ~0u);
}

PhysicsWorld::~PhysicsWorld() {
  // The scene goes before the services, so this only matters for colliders that outlive it.
  for (Slot& slot : slots_)
    if (slot.collider) slot.collider->world_ = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Layers

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  if (!ValidLayer(a) || !ValidLayer(b)) {
    Log::Warning("PhysicsWorld.SetLayerCollision: layers go from 0 to 31");
    return;
  }
  if (collide) {
    layerMasks_[a] |= 1u << b;
    layerMasks_[b] |= 1u << a;
  } else {
    layerMasks_[a] &= ~(1u << b);
    layerMasks_[b] &= ~(1u << a);
  }
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const {
  if (!ValidLayer(a) || !ValidLayer(b)) return false;
  return (layerMasks_[a] >> b) & 1u;
}

// ---------------------------------------------------------------------------------------------
// Registration

void PhysicsWorld::Register(Collider& collider) {
  if (collider.world_) return;
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
    shapes_.emplace_back();
    matrices_.emplace_back();
  }
  Slot& s = slots_[slot];
  s = Slot{};
  s.collider = &collider;
  s.transform = &collider.transform();
  s.owner = &collider.gameObject();
  s.id = nextId_++;
  collider.world_ = this;
  collider.slot_ = slot;
  ++colliderCount_;

  BroadphaseProxy proxy;
  proxy.slot = slot;
  SyncSlot(slot, proxy, true, true);
  broadphase_.Add(proxy);
}

void PhysicsWorld::Refresh(Collider& collider) {
  if (collider.world_ != this) return;
  if (SyncSlot(collider.slot_, broadphase_.ProxyOfSlot(collider.slot_), true, true))
    broadphase_.Sort();
}

void PhysicsWorld::Unregister(Collider& collider) {
  RemoveSlot(collider, true);
}

void PhysicsWorld::Forget(Collider& collider) {
  RemoveSlot(collider, false);
}

void PhysicsWorld::RemoveSlot(Collider& collider, bool notifyOthers) {
  const uint32_t slot = collider.slot_;
  if (collider.world_ != this || slot >= slots_.size() || slots_[slot].collider != &collider)
    return;

  // End every pair of this collider now; the other sides that saw the enter get their exit.
  const size_t base = endedScratch_.size();
  size_t kept = 0;
  for (size_t i = 0; i < pairs_.size(); ++i) {
    const Pair& p = pairs_[i];
    if (p.slotA != slot && p.slotB != slot) {
      pairs_[kept++] = p;
      continue;
    }
    const bool selfIsA = p.slotA == slot;
    const uint32_t otherSlot = selfIsA ? p.slotB : p.slotA;
    const uint8_t otherBit = selfIsA ? 2 : 1;
    if (notifyOthers && (p.entered & otherBit))
      endedScratch_.push_back({slots_[otherSlot].collider, otherSlot, slots_[otherSlot].id});
  }
  pairs_.resize(kept);

  broadphase_.Remove(slot);
  slots_[slot] = Slot{};
  shapes_[slot] = WorldShape{};
  matrices_[slot] = Matrix4x4{};
  freeSlots_.push_back(slot);
  --colliderCount_;
  collider.world_ = nullptr;

  // Handlers may unregister more colliders; those stack their own entries above `end`.
  const size_t end = endedScratch_.size();
  for (size_t i = base; i < end; ++i) {
    const OtherSide other = endedScratch_[i];
    if (SideIsLive(other.collider, other.slot, other.id) && ReceivesExitNow(*other.collider))
      other.collider->gameObject().SendTriggerExit(collider);
  }
  endedScratch_.resize(base);
}

// ---------------------------------------------------------------------------------------------
// The step

bool PhysicsWorld::SyncSlot(uint32_t slot, BroadphaseProxy& proxy, bool force, bool flags) {
  Slot& s = slots_[slot];
  const Matrix4x4& matrix = s.transform->LocalToWorldMatrix();
  bool changed = false;
  if (force || matrix != matrices_[slot]) {
    WorldShape& shape = shapes_[slot];
    shape = s.collider->ComputeWorldShape();
    matrices_[slot] = matrix;
    changed = true;
    const bool nonFinite = !shape.IsFinite();
    if (nonFinite && !s.nonFinite)
      Log::Warning("Collider on '" + s.owner->Name() +
                   "' has a non-finite transform or size; physics ignores it until that is fixed");
    s.nonFinite = nonFinite;
    const Vector3 lo = nonFinite ? Vector3::Zero() : shape.min;
    const Vector3 hi = nonFinite ? Vector3::Zero() : shape.max;
    proxy.lo[0] = lo.x;
    proxy.lo[1] = lo.y;
    proxy.lo[2] = lo.z;
    proxy.hi[0] = hi.x;
    proxy.hi[1] = hi.y;
    proxy.hi[2] = hi.z;
  }
  if (flags || changed) {
    const auto layer = static_cast<uint8_t>(s.owner->Layer());
    const bool trigger = s.collider->IsTrigger();
    const bool active = !s.nonFinite && !s.collider->IsPendingDestroy();
    changed |= proxy.layer != layer || proxy.trigger != trigger || proxy.active != active;
    proxy.slot = slot;
    proxy.layer = layer;
    proxy.trigger = trigger;
    proxy.active = active;
  }
  return changed;
}

void PhysicsWorld::SyncShapes(bool flags) {
  bool changed = false;
  // Slot order keeps the world's own arrays in sequence; only the transforms are far apart.
  for (uint32_t slot = 0; slot < slots_.size(); ++slot) {
    if (!slots_[slot].collider) continue;
    // Between steps only the transform is read; the proxy is touched when something changed.
    if (!flags && slots_[slot].transform->LocalToWorldMatrix() == matrices_[slot]) continue;
    changed |= SyncSlot(slot, broadphase_.ProxyOfSlot(slot), false, flags);
  }
  // Nothing moved (queries in a row, a world at rest): the order still holds.
  if (changed) broadphase_.Sort();
}

void PhysicsWorld::SyncTransforms() {
  SyncShapes(true);
  syncedTransforms_ = Transform::ChangeCount();
}

void PhysicsWorld::PhysicsStep(float /*fixedDeltaTime*/) {
  if (delivering_) {
    Log::Error("PhysicsWorld: a physics step cannot run from inside a trigger call");
    return;
  }
  SyncTransforms();
  FindPairs();
  DiffPairs();
  Deliver();
}

void PhysicsWorld::FindPairs() {
  current_.clear();
  broadphase_.ForEachOverlap([this](const BroadphaseProxy& p, const BroadphaseProxy& q) {
    if (!p.trigger && !q.trigger) return;
    if (!((layerMasks_[p.layer] >> q.layer) & 1u)) return;
    if (!ShapesOverlap(shapes_[p.slot], shapes_[q.slot])) return;
    const Slot& a = slots_[p.slot];
    const Slot& b = slots_[q.slot];
    if (a.owner == b.owner) return;
    Pair pair;
    const bool aFirst = a.id < b.id;
    pair.key = aFirst ? PairKey(a.id, b.id) : PairKey(b.id, a.id);
    pair.slotA = aFirst ? p.slot : q.slot;
    pair.slotB = aFirst ? q.slot : p.slot;
    current_.push_back(pair);
  });
  std::sort(current_.begin(), current_.end(),
            [](const Pair& x, const Pair& y) { return x.key < y.key; });
}

void PhysicsWorld::DiffPairs() {
  exitCalls_.clear();
  enterCalls_.clear();
  stayCalls_.clear();
  auto call = [this](const Pair& p, size_t index) {
    const Slot& a = slots_[p.slotA];
    const Slot& b = slots_[p.slotB];
    PendingCall c;
    c.key = p.key;
    c.a = a.collider;
    c.b = b.collider;
    c.handleA = a.collider->GetHandle();
    c.handleB = b.collider->GetHandle();
    c.slotA = p.slotA;
    c.slotB = p.slotB;
    c.idA = a.id;
    c.idB = b.id;
    c.index = static_cast<uint32_t>(index);
    c.entered = p.entered;
    return c;
  };
  size_t i = 0;
  size_t j = 0;
  while (i < pairs_.size() || j < current_.size()) {
    if (j == current_.size() || (i < pairs_.size() && pairs_[i].key < current_[j].key)) {
      exitCalls_.push_back(call(pairs_[i], UINT32_MAX));
      ++i;
    } else if (i == pairs_.size() || current_[j].key < pairs_[i].key) {
      enterCalls_.push_back(call(current_[j], j));
      ++j;
    } else {
      current_[j].entered = pairs_[i].entered;
      stayCalls_.push_back(call(current_[j], j));
      ++i;
      ++j;
    }
  }
  pairs_.swap(current_);
  stats_.colliders = colliderCount_;
  stats_.pairs = static_cast<int>(pairs_.size());
  stats_.enters = static_cast<int>(enterCalls_.size());
  stats_.stays = static_cast<int>(stayCalls_.size());
  stats_.exits = static_cast<int>(exitCalls_.size());
}

void PhysicsWorld::Deliver() {
  delivering_ = true;
  // Nothing below adds to these lists: handlers only reach the pair list and the scratch stack.
  for (size_t i = 0; i < exitCalls_.size(); ++i) DeliverCall(CallKind::Exit, exitCalls_[i]);
  for (size_t i = 0; i < enterCalls_.size(); ++i) DeliverCall(CallKind::Enter, enterCalls_[i]);
  for (size_t i = 0; i < stayCalls_.size(); ++i) DeliverCall(CallKind::Stay, stayCalls_[i]);
  delivering_ = false;
}

void PhysicsWorld::DeliverCall(CallKind kind, const PendingCall& pending) {
  const PendingCall call = pending;
  for (int side = 0; side < 2; ++side) {
    Collider* self = side == 0 ? call.a : call.b;
    Collider* other = side == 0 ? call.b : call.a;
    const uint8_t bit = side == 0 ? 1 : 2;
    // Checked per side: the first side's handler may have changed everything.
    if (!SideIsLive(self, side == 0 ? call.slotA : call.slotB, side == 0 ? call.idA : call.idB))
      continue;
    switch (kind) {
      case CallKind::Exit:
        // The pair is gone, so the other side may be too (a scene loaded by a handler).
        if (Object::Resolve(side == 0 ? call.handleB : call.handleA) != other) break;
        if ((call.entered & bit) && ReceivesExitNow(*self))
          self->gameObject().SendTriggerExit(*other);
        break;
      // A pair still listed means both colliders are registered, hence alive.
      case CallKind::Enter:
        if (Pair* p = FindPair(call.key, call.index)) {
          p->entered |= bit;
          self->gameObject().SendTriggerEnter(*other);
        }
        break;
      case CallKind::Stay:
        if (const Pair* p = FindPair(call.key, call.index); p && (p->entered & bit))
          self->gameObject().SendTriggerStay(*other);
        break;
    }
  }
}

bool PhysicsWorld::SideIsLive(Collider* collider, uint32_t slot, uint32_t id) const {
  // Pointer and id are compared before any use: the collider may have been deleted meanwhile.
  return slot < slots_.size() && slots_[slot].collider == collider && slots_[slot].id == id &&
         collider && !collider->IsPendingDestroy();
}

bool PhysicsWorld::ReceivesExitNow(Collider& receiver) const {
  if (!unloading_) return true;
  // The old scene is being taken apart: only objects kept across the load hear about it.
  return receiver.transform().Root()->gameObject().IsPersistent();
}

PhysicsWorld::Pair* PhysicsWorld::FindPair(uint64_t key, uint32_t hint) {
  // Unless a handler ended pairs meanwhile, the pair is still where the step put it.
  if (hint < pairs_.size() && pairs_[hint].key == key) return &pairs_[hint];
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                             [](const Pair& p, uint64_t k) { return p.key < k; });
  return it != pairs_.end() && it->key == key ? &*it : nullptr;
}

const PhysicsWorld::Pair* PhysicsWorld::FindPair(uint64_t key) const {
  return const_cast<PhysicsWorld*>(this)->FindPair(key);
}

// ---------------------------------------------------------------------------------------------
// Inspection

void PhysicsWorld::GetOverlappingPairs(std::vector<ColliderPair>& out) const {
  out.clear();
  for (const Pair& p : pairs_) out.push_back({slots_[p.slotA].collider, slots_[p.slotB].collider});
}

bool PhysicsWorld::AreOverlapping(const Collider& a, const Collider& b) const {
  if (a.world_ != this || b.world_ != this) return false;
  const uint32_t ia = slots_[a.slot_].id;
  const uint32_t ib = slots_[b.slot_].id;
  return FindPair(ia < ib ? PairKey(ia, ib) : PairKey(ib, ia)) != nullptr;
}

}  // namespace engine
