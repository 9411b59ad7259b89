#pragma once
// The physics world: trigger pairs and queries over every enabled collider of the runtime.
// Get it with runtime.Service<PhysicsWorld>(); colliders register themselves on enable.
//
// Sections: layers | queries | inspection | frame hooks | registration (colliders only).
//
// Each physics step (after the components' FixedUpdate) the world reads every collider's shape
// from its object's transform, finds the overlapping pairs (true shape overlap; touching counts)
// and compares them with the last step's pairs. Only pairs with at least one trigger, on layers
// that collide (the world's rules and each side's Collider::PairLayers), and of two different
// objects count. The calls are collected first and delivered
// after the step, never while the world is changing, in this order: every exit, then every enter,
// then every stay; within each group by pair (colliders in registration order); each call goes to
// both objects, the earlier registered one first, through GameObject::SendTriggerEnter / Stay /
// Exit with the other side's collider.
//
// A pair ends, and both sides get OnTriggerExit at the next step, when the shapes stop
// overlapping, the layers stop colliding or neither collider is a trigger any more.
// When one collider goes away mid-overlap the pair ends at that moment:
//  - Collider disabled, its object deactivated, or the object or collider destroyed (OnDisable
//    runs at the end of the frame): the OTHER side gets OnTriggerExit with the vanishing
//    collider at once, from the vanishing collider's OnDisable, while both are alive. The
//    vanishing side gets nothing: it is disabled.
//  - Destroy was asked and a physics step comes before the end of the frame: the collider counts
//    as gone from that step on (no new pairs, no query hits) and the other side gets its exit
//    with that step's calls; OnDisable later finds nothing left to end.
//  - Scene unload: the objects of the old scene get no exits; objects kept across loads do.
// A side only ever gets an exit for a pair it got the enter of, and a stay only after its enter.
// Enabling again gives a fresh enter at the next step. Handlers may disable, enable or destroy
// colliders (and load scenes): calls not yet delivered are checked again just before delivery,
// so nothing reaches a disabled collider's object or a deleted collider.
//
// Queries see the colliders where their objects stand now: each query first re-reads the
// transforms that changed since (see SetAutoSyncTransforms) and leaves out colliders waiting for
// destruction. The world listens to its colliders' transforms, so it re-reads only those.
// A ray that starts inside a volume does not hit that volume.

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Broadphase.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WorldShape.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"

namespace engine {

class Collider;
class GameObject;

/// Layer mask with every layer set.
inline constexpr int kAllLayers = ~0;

/// Two colliders that overlap; `a` was registered before `b`.
struct ColliderPair {
  Collider* a = nullptr;
  Collider* b = nullptr;
};

/// Counts of the last physics step.
struct PhysicsStepStats {
  int colliders = 0;  ///< registered during the step
  int pairs = 0;      ///< overlapping after the step
  int enters = 0;     ///< pairs that began
  int stays = 0;      ///< pairs that went on
  int exits = 0;      ///< pairs that ended by the step's own test
};

class PhysicsWorld : public RuntimeService, private Transform::ChangeListener {
 public:
  /// Made by Runtime::Service<PhysicsWorld>(); one per runtime.
  explicit PhysicsWorld(Runtime& runtime);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // --- layers ---
  /// Whether colliders on layers a and b (0 to 31) form pairs; all on by default. Queries use
  /// their own layer masks and ignore this. A change ends or starts pairs at the next step.
  void SetLayerCollision(int a, int b, bool collide);
  /// Whether layers a and b form pairs; false for layers outside 0 to 31.
  bool GetLayerCollision(int a, int b) const;

  // --- queries ---
  // `direction` need not be unit length (zero gives no hit); distances are along it in world
  // units. Only layers set in `layerMask` count; triggers only with `includeTriggers`; `ignore`
  // (for example the prober's own collider) never counts. Hits point into live colliders.

  /// The closest hit within `maxDistance` (may be Mathf::kInfinity); false and `hit` untouched
  /// when there is none. Equal distances go to the earlier registered collider.
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
               int layerMask = kAllLayers, bool includeTriggers = true,
               const Collider* ignore = nullptr);
  /// Replaces `hits` with every hit within `maxDistance`, nearest first; returns their number.
  int RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                 std::vector<RaycastHit>& hits, int layerMask = kAllLayers,
                 bool includeTriggers = true, const Collider* ignore = nullptr);
  /// Raycast along the segment from `from` to `to` (ends included); a zero segment hits nothing.
  bool Linecast(const Vector3& from, const Vector3& to, RaycastHit& hit, int layerMask = kAllLayers,
                bool includeTriggers = true, const Collider* ignore = nullptr);
  /// RaycastAll along the segment from `from` to `to`; returns the number of hits.
  int LinecastAll(const Vector3& from, const Vector3& to, std::vector<RaycastHit>& hits,
                  int layerMask = kAllLayers, bool includeTriggers = true,
                  const Collider* ignore = nullptr);
  /// Replaces `out` with every collider whose volume overlaps or touches the sphere, in
  /// registration order; returns their number.
  int OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& out,
                    int layerMask = kAllLayers, bool includeTriggers = true,
                    const Collider* ignore = nullptr);

  /// Re-reads every collider's transform now (steps and, by default, queries do this).
  void SyncTransforms();
  /// On (default): every query first re-reads the transforms that changed since the last read.
  /// Off: queries see transforms as of the last step or SyncTransforms; layers,
  /// enabling, collider fields and destroy requests show at once all the same.
  void SetAutoSyncTransforms(bool on) { autoSync_ = on; }
  /// Whether queries re-read the transforms first.
  bool AutoSyncTransforms() const { return autoSync_; }

  // --- inspection ---
  /// Colliders registered now.
  int ColliderCount() const { return colliderCount_; }
  /// Replaces `out` with the pairs overlapping as of the last step (minus the ended ones).
  void GetOverlappingPairs(std::vector<ColliderPair>& out) const;
  /// True when a and b form a pair as of the last step (and neither went away since).
  bool AreOverlapping(const Collider& a, const Collider& b) const;
  /// Counts of the last step.
  const PhysicsStepStats& LastStepStats() const { return stats_; }

  // --- frame hooks (runtime only) ---
  /// One step: read the shapes, find the pairs, deliver the enter, stay and exit calls.
  void PhysicsStep(float fixedDeltaTime) override;
  /// From here until AfterSceneLoad only objects kept across the load hear exits.
  void BeforeSceneUnload() override { unloading_ = true; }
  /// The new scene is in place: exits reach everyone again.
  void AfterSceneLoad() override { unloading_ = false; }

 private:
  friend class Collider;

  struct Slot {
    Collider* collider = nullptr;  // nullptr: free slot
    Transform* transform = nullptr;
    GameObject* owner = nullptr;
    uint32_t id = 0;  // registration number; never reused, so it tells registrations apart
    uint32_t nextOnTransform = UINT32_MAX;  // next slot whose collider shares the transform
    bool nonFinite = false;
    bool queued = false;  // on dirtySlots_
  };
  struct Pair {
    uint64_t key = 0;  // (earlier id << 32) | later id
    uint32_t slotA = 0;
    uint32_t slotB = 0;
    uint8_t entered = 0;  // bit 0: A got its enter, bit 1: B got its enter
    bool ended = false;   // ended by an unregister after the step; dropped at the next one
  };
  enum class CallKind : uint8_t { Enter, Stay, Exit };
  struct PendingCall {
    uint64_t key = 0;
    Collider* a = nullptr;
    Collider* b = nullptr;
    Handle handleA;
    Handle handleB;
    uint32_t slotA = 0;
    uint32_t slotB = 0;
    uint32_t idA = 0;
    uint32_t idB = 0;
    uint32_t index = 0;  // where the pair stood in pairs_ after the step (a hint)
    uint8_t entered = 0;
  };
  struct OtherSide {
    Collider* collider = nullptr;
    uint32_t slot = 0;
    uint32_t id = 0;
  };
  struct Candidate {
    uint32_t id = 0;
    Collider* collider = nullptr;
    RaycastHit hit;
  };

  // registration (Collider.cpp calls these)
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Forget(Collider& collider);   // silent removal, for a collider deleted while registered
  void Refresh(Collider& collider);  // a field changed: queries see it at once
  void RemoveSlot(Collider& collider, bool notifyOthers);
  void Listen(uint32_t slot);
  void StopListening(uint32_t slot);
  // A transform of colliders moved: `tag` is the first of their slots.
  void OnTransformChanged(uint32_t tag) override;

  // step parts
  // Re-reads one collider; `force` recomputes the shape even if the transform stayed, `flags`
  // also re-reads layer, trigger and destroy state. True when its proxy changed.
  bool SyncSlot(uint32_t slot, BroadphaseProxy& proxy, bool force, bool flags);
  // Re-reads layer, trigger and destroy state only.
  bool SyncFlags(uint32_t slot, BroadphaseProxy& proxy);
  void SyncShapes(bool flags);
  void SyncMoved();
  void FindPairs();
  void DiffPairs();
  void IndexPairsBySlot();
  void Deliver();
  void DeliverCall(CallKind kind, const PendingCall& call);
  bool SideIsLive(Collider* collider, uint32_t slot, uint32_t id) const;
  bool ReceivesExitNow(Collider& receiver) const;
  Pair* FindPair(uint64_t key, uint32_t hint = UINT32_MAX);
  const Pair* FindPair(uint64_t key) const;

  // query parts
  void PrepareQuery();
  bool Accepts(const BroadphaseProxy& proxy, int layerMask, bool includeTriggers,
               const Collider* ignore) const;
  void CollectRayHits(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask, bool includeTriggers, const Collider* ignore,
                      bool closestOnly);

  std::vector<Slot> slots_;
  std::vector<WorldShape> shapes_;   // by slot
  std::vector<Matrix4x4> matrices_;  // by slot: the world matrix the shape was computed from
  std::vector<uint32_t> freeSlots_;
  std::vector<uint32_t> dirtySlots_;  // slots whose transform changed since their last read
  Broadphase broadphase_;
  uint32_t layerMasks_[32];
  uint32_t nextId_ = 1;
  int colliderCount_ = 0;

  std::vector<Pair> pairs_;  // sorted by key: the pairs as of the last step
  // Each slot's pairs as positions in pairs_, as of the last step: slot s has
  // pairsOfSlot_[pairsOfSlotBegin_[s], pairsOfSlotBegin_[s + 1]).
  std::vector<uint32_t> pairsOfSlotBegin_;
  std::vector<uint32_t> pairsOfSlot_;
  std::vector<uint32_t> slotCursor_;  // IndexPairsBySlot's scratch
  std::vector<Pair> current_;         // scratch of the step
  std::vector<Pair> merged_;          // scratch of the step
  bool retestAllPairs_ = true;        // the layer rules changed: carry no pair over
  std::vector<PendingCall> exitCalls_;
  std::vector<PendingCall> enterCalls_;
  std::vector<PendingCall> stayCalls_;
  std::vector<OtherSide> endedScratch_;  // pairs ended by an unregister, stacked for nesting
  std::vector<Candidate> candidates_;    // query scratch
  PhysicsStepStats stats_;
  bool autoSync_ = true;
  bool delivering_ = false;
  bool unloading_ = false;
};

}  // namespace engine
