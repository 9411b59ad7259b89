// Registration, the physics step and the delivery of trigger calls. Queries: PhysicsQueries.cpp.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/VectorRoom.h"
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
  for (Slot& slot : slots_) {
    if (!slot.collider) continue;
    slot.collider->world_ = nullptr;
    slot.transform->SetChangeListener(nullptr, 0);
  }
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
  retestAllPairs_ = true;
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
  Listen(slot);

  BroadphaseProxy proxy;
  proxy.slot = slot;
  SyncSlot(slot, proxy, true, true);
  broadphase_.Add(proxy);
}

void PhysicsWorld::Listen(uint32_t slot) {
  // Colliders on one transform form a list headed by the slot the transform tells.
  Slot& s = slots_[slot];
  Transform& t = *s.transform;
  s.nextOnTransform = t.GetChangeListener() == this ? t.ChangeListenerTag() : UINT32_MAX;
  t.SetChangeListener(this, slot);
}

void PhysicsWorld::StopListening(uint32_t slot) {
  Slot& s = slots_[slot];
  Transform& t = *s.transform;
  if (t.GetChangeListener() != this) return;
  uint32_t head = t.ChangeListenerTag();
  if (head == slot) {
    head = s.nextOnTransform;
  } else {
    for (uint32_t k = head; k != UINT32_MAX; k = slots_[k].nextOnTransform) {
      if (slots_[k].nextOnTransform != slot) continue;
      slots_[k].nextOnTransform = s.nextOnTransform;
      break;
    }
  }
  if (head == UINT32_MAX)
    t.SetChangeListener(nullptr, 0);
  else
    t.SetChangeListener(this, head);
}

void PhysicsWorld::OnTransformChanged(uint32_t tag) {
  for (uint32_t k = tag; k != UINT32_MAX; k = slots_[k].nextOnTransform) {
    if (slots_[k].queued) continue;
    slots_[k].queued = true;
    dirtySlots_.push_back(k);
  }
}

void PhysicsWorld::Refresh(Collider& collider) {
  if (collider.world_ != this) return;
  if (SyncSlot(collider.slot_, broadphase_.ProxyOfSlot(collider.slot_), true, true))
    broadphase_.Changed(collider.slot_);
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
  // The pairs are found through the slot's list from the last step and only marked ended, so
  // this costs the collider's own pairs, not all of them.
  const size_t base = endedScratch_.size();
  const uint32_t id = slots_[slot].id;
  if (slot + 1u < pairsOfSlotBegin_.size()) {
    for (uint32_t k = pairsOfSlotBegin_[slot]; k < pairsOfSlotBegin_[slot + 1u]; ++k) {
      Pair& p = pairs_[pairsOfSlot_[k]];
      const bool selfIsA = p.slotA == slot && static_cast<uint32_t>(p.key >> 32) == id;
      const bool selfIsB = p.slotB == slot && static_cast<uint32_t>(p.key) == id;
      // An ended pair, or one of an earlier collider that had this slot.
      if (p.ended || (!selfIsA && !selfIsB)) continue;
      p.ended = true;
      const uint32_t otherSlot = selfIsA ? p.slotB : p.slotA;
      const uint8_t otherBit = selfIsA ? 2 : 1;
      if (notifyOthers && (p.entered & otherBit))
        endedScratch_.push_back({slots_[otherSlot].collider, otherSlot, slots_[otherSlot].id});
    }
  }

  StopListening(slot);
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
  if (flags || changed) changed |= SyncFlags(slot, proxy);
  proxy.moved |= changed;
  return changed;
}

bool PhysicsWorld::SyncFlags(uint32_t slot, BroadphaseProxy& proxy) {
  const Slot& s = slots_[slot];
  const auto layer = static_cast<uint8_t>(s.owner->Layer());
  const bool trigger = s.collider->IsTrigger();
  const auto pairMask = static_cast<uint32_t>(s.collider->PairLayers());
  const bool active = !s.nonFinite && !s.collider->IsPendingDestroy();
  const bool changed = proxy.layer != layer || proxy.trigger != trigger ||
                       proxy.pairMask != pairMask || proxy.active != active;
  proxy.moved |= changed;
  proxy.slot = slot;
  proxy.layer = layer;
  proxy.trigger = trigger;
  proxy.pairMask = pairMask;
  proxy.active = active;
  return changed;
}

void PhysicsWorld::SyncMoved() {
  for (uint32_t slot : dirtySlots_) {
    Slot& s = slots_[slot];
    // A slot freed (and maybe taken again) since it was queued is read all the same: harmless.
    if (!s.collider || !s.queued) continue;
    s.queued = false;
    if (SyncSlot(slot, broadphase_.ProxyOfSlot(slot), false, false)) broadphase_.Changed(slot);
  }
  dirtySlots_.clear();
}

void PhysicsWorld::SyncShapes(bool flags) {
  SyncMoved();
  if (!flags) return;
  // Layers and destroy requests are not announced: the step reads them for everyone.
  for (uint32_t slot = 0; slot < slots_.size(); ++slot)
    if (slots_[slot].collider && SyncFlags(slot, broadphase_.ProxyOfSlot(slot)))
      broadphase_.Changed(slot);
}

void PhysicsWorld::SyncTransforms() {
  SyncShapes(true);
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
  // Two colliders that stayed as they were since the last step meet exactly as they did then:
  // their pairs are carried over and only pairs with a changed side are tested again.
  const bool retestAll = retestAllPairs_;
  retestAllPairs_ = false;
  current_.clear();
  if (!retestAll) {
    for (const Pair& p : pairs_) {
      if (p.ended) continue;
      if (broadphase_.ProxyOfSlot(p.slotA).moved || broadphase_.ProxyOfSlot(p.slotB).moved)
        continue;
      current_.push_back(p);
    }
  }
  const size_t carried = current_.size();
  // The step's three pair lists take turns (swapped below): each keeps room for all of them.
  KeepRoom(current_, pairs_.size());
  KeepRoom(merged_, pairs_.size());
  broadphase_.ForEachOverlap(
      [this](const BroadphaseProxy& p, const BroadphaseProxy& q) {
        if (!p.trigger && !q.trigger) return;
        if (!((layerMasks_[p.layer] >> q.layer) & (p.pairMask >> q.layer) &
              (q.pairMask >> p.layer) & 1u))
          return;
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
      },
      !retestAll);
  broadphase_.ClearMoved();
  // The carried pairs are in order already; sort the fresh ones and merge.
  auto byKey = [](const Pair& x, const Pair& y) { return x.key < y.key; };
  const auto middle = current_.begin() + static_cast<std::ptrdiff_t>(carried);
  std::sort(middle, current_.end(), byKey);
  merged_.clear();
  std::merge(current_.begin(), middle, middle, current_.end(), std::back_inserter(merged_), byKey);
  current_.swap(merged_);
}

void PhysicsWorld::DiffPairs() {
  exitCalls_.clear();
  enterCalls_.clear();
  stayCalls_.clear();
  // Handles only matter to exits; leaving them out spares reading every staying collider.
  auto call = [this](const Pair& p, size_t index, bool withHandles = false) {
    const Slot& a = slots_[p.slotA];
    const Slot& b = slots_[p.slotB];
    PendingCall c;
    c.key = p.key;
    c.a = a.collider;
    c.b = b.collider;
    if (withHandles) {
      c.handleA = a.collider->GetHandle();
      c.handleB = b.collider->GetHandle();
    }
    c.slotA = p.slotA;
    c.slotB = p.slotB;
    c.idA = a.id;
    c.idB = b.id;
    c.index = static_cast<uint32_t>(index);
    c.entered = p.entered;
    return c;
  };
  // Pairs ended by an unregister since the last step have had their exits already.
  size_t kept = 0;
  for (const Pair& p : pairs_)
    if (!p.ended) pairs_[kept++] = p;
  pairs_.resize(kept);
  size_t i = 0;
  size_t j = 0;
  while (i < pairs_.size() || j < current_.size()) {
    if (j == current_.size() || (i < pairs_.size() && pairs_[i].key < current_[j].key)) {
      exitCalls_.push_back(call(pairs_[i], UINT32_MAX, true));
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
  IndexPairsBySlot();
  stats_.colliders = colliderCount_;
  stats_.pairs = static_cast<int>(pairs_.size());
  stats_.enters = static_cast<int>(enterCalls_.size());
  stats_.stays = static_cast<int>(stayCalls_.size());
  stats_.exits = static_cast<int>(exitCalls_.size());
}

void PhysicsWorld::IndexPairsBySlot() {
  // Counting pass, then fill in pair order so each slot's list stays in key order.
  KeepRoom(pairsOfSlotBegin_, slots_.size() + 1);
  KeepRoom(slotCursor_, slots_.size());
  KeepRoom(pairsOfSlot_, 2 * pairs_.size());
  pairsOfSlotBegin_.assign(slots_.size() + 1, 0);
  for (const Pair& p : pairs_) {
    ++pairsOfSlotBegin_[p.slotA + 1u];
    ++pairsOfSlotBegin_[p.slotB + 1u];
  }
  for (size_t s = 1; s < pairsOfSlotBegin_.size(); ++s)
    pairsOfSlotBegin_[s] += pairsOfSlotBegin_[s - 1];
  pairsOfSlot_.resize(pairsOfSlotBegin_.back());
  slotCursor_.assign(pairsOfSlotBegin_.begin(), pairsOfSlotBegin_.end() - 1);
  for (size_t i = 0; i < pairs_.size(); ++i) {
    pairsOfSlot_[slotCursor_[pairs_[i].slotA]++] = static_cast<uint32_t>(i);
    pairsOfSlot_[slotCursor_[pairs_[i].slotB]++] = static_cast<uint32_t>(i);
  }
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
    const uint32_t slot = side == 0 ? call.slotA : call.slotB;
    const uint32_t id = side == 0 ? call.idA : call.idB;
    // An object holding nothing but this collider has nobody to tell (colliders hear nothing).
    // Asked through the slot, so a side nobody hears costs no look at its collider.
    const bool registered =
        slot < slots_.size() && slots_[slot].collider == self && slots_[slot].id == id;
    const bool heard = registered && slots_[slot].owner->Components().size() > 1;
    if (kind == CallKind::Stay && !heard) continue;
    // Checked per side: the first side's handler may have changed everything.
    if (!SideIsLive(self, slot, id)) continue;
    switch (kind) {
      case CallKind::Exit:
        // The pair is gone, so the other side may be too (a scene loaded by a handler).
        if (Object::Resolve(side == 0 ? call.handleB : call.handleA) != other) break;
        if (heard && (call.entered & bit) && ReceivesExitNow(*self))
          self->gameObject().SendTriggerExit(*other);
        break;
      // A pair still listed means both colliders are registered, hence alive.
      case CallKind::Enter:
        if (Pair* p = FindPair(call.key, call.index)) {
          p->entered |= bit;
          if (heard) self->gameObject().SendTriggerEnter(*other);
        }
        break;
      case CallKind::Stay:
        if (!heard) break;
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
  // Pairs stay in place until the next step (ended ones are only marked), so the hint holds.
  Pair* p = nullptr;
  if (hint < pairs_.size() && pairs_[hint].key == key) {
    p = &pairs_[hint];
  } else {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                               [](const Pair& q, uint64_t k) { return q.key < k; });
    if (it != pairs_.end() && it->key == key) p = &*it;
  }
  return p && !p->ended ? p : nullptr;
}

const PhysicsWorld::Pair* PhysicsWorld::FindPair(uint64_t key) const {
  return const_cast<PhysicsWorld*>(this)->FindPair(key);
}

// ---------------------------------------------------------------------------------------------
// Inspection

void PhysicsWorld::GetOverlappingPairs(std::vector<ColliderPair>& out) const {
  out.clear();
  for (const Pair& p : pairs_)
    if (!p.ended) out.push_back({slots_[p.slotA].collider, slots_[p.slotB].collider});
}

bool PhysicsWorld::AreOverlapping(const Collider& a, const Collider& b) const {
  if (a.world_ != this || b.world_ != this) return false;
  const uint32_t ia = slots_[a.slot_].id;
  const uint32_t ib = slots_[b.slot_].id;
  return FindPair(ia < ib ? PairKey(ia, ib) : PairKey(ib, ia)) != nullptr;
}

}  // namespace engine
