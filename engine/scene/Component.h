#pragma once
// Behaviour attached to a game object. The engine calls the lifecycle hooks below, in this order:
//   Awake once when the object is first active (at creation, instantiation or first activation),
//   OnEnable whenever the component becomes active and enabled, Start once before its first
//   Update, then every frame Update and LateUpdate and every physics step FixedUpdate,
//   OnDisable whenever it stops being active and enabled (also before destruction), and
//   OnDestroy once when destroyed (only if Awake ran). Inactive objects get no calls at all.
// Hooks are public so the engine can call them; game code never calls them directly.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scene/RecycledMemory.h"

namespace engine {

class Collider;
class FieldVisitor;
class GameObject;
class Runtime;
class Scene;
class Transform;

/// Which per-frame hooks a component type overrides, found at compile time, so the frame loop
/// only visits components that have work to do.
enum UpdateMask : unsigned {
  kUpdatesNone = 0,
  kUpdates = 1,
  kFixedUpdates = 2,
  kLateUpdates = 4,
};

class Component : public Object {
 public:
  // Components come and go by the dozen in a fight; their memory is recycled by size.
  static void* operator new(std::size_t size) { return RecycledAllocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { RecycledFree(block, size); }

  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;
  Runtime& runtime() const;

  /// The component's own switch; the object's active state also applies.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object active in the hierarchy, and not waiting for destruction.
  bool IsActiveAndEnabled() const;
  /// True between a Destroy request and the end of the frame that carries it out.
  bool IsPendingDestroy() const { return pendingDestroy_; }

  /// Component of type T on the same object (first in order), or nullptr.
  template <class T>
  T* GetComponent() const;

  // --- routines ---
  /// Runs `routine` at once until its first wait; it then resumes in the frame loop. Refused (with
  /// a warning) when the component is not active and enabled. Stops when the component is
  /// disabled or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  /// Stops one routine of this component (no-op when already finished).
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // --- serialised fields ---
  /// Declares the fields that scene and template files set, once, for reading and writing.
  virtual void Fields(FieldVisitor&) {}
  /// Name under which the component type is registered for content files.
  std::string_view TypeName() const { return typeName_; }

  // --- lifecycle hooks (called by the engine only) ---
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class TemplatePool;

  static constexpr uint32_t kNotListed = UINT32_MAX;

  GameObject* owner_ = nullptr;
  std::string_view typeName_;
  // Where the scene lists this component (update, fixed update, late update, pending start) and
  // which type bucket holds it at which slot, so taking it out needs no search.
  uint32_t listSlots_[4] = {kNotListed, kNotListed, kNotListed, kNotListed};
  uint32_t bucket_ = 0;
  uint32_t bucketSlot_ = 0;
  unsigned updateMask_ = kUpdatesNone;
  uint64_t serial_ = 0;  // creation order, for "first of type" lookups
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool callbacksEnabled_ = false;  // OnEnable delivered and OnDisable not yet
  bool pendingDestroy_ = false;
  bool destroyed_ = false;
};

/// Compile-time mask of the per-frame hooks that T (or a base between T and Component) declares.
template <class T>
constexpr unsigned UpdateMaskOf() {
  unsigned mask = kUpdatesNone;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kUpdates;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
    mask |= kFixedUpdates;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
    mask |= kLateUpdates;
  return mask;
}

}  // namespace engine
