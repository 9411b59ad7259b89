#pragma once
// Destroyed copies of one template in one scene, kept and handed out again by the next
// Scene::Instantiate of that template: cannonballs, shots, effects, pop-ups and bars come and go
// every second of a fight, and building each from its template's JSON costs time and memory.
//
// Reuse instead of copying a prototype: a copy allocates as much as a build, a reused object
// allocates nothing. What the game sees of a reused copy is a new one: a fresh id and handle for
// every object and component (references to the old life read as none from its destruction on),
// the serialised fields, names, tags, layers, active and enabled flags and local poses as the
// template built them, each component's own runtime state reset by its opt-in hook
// (ComponentReuse.h), and the lifecycle of a new object: Awake, OnEnable, Start, colliders
// registered again.
//
// A copy is kept only when each of its objects went through destruction (objects detached and
// destroyed on their own, like a trail left to fade, count when they go). Components added during
// its life are deleted with that life; one of its own destroyed during its life (a builder that
// removes itself once its work is done) is kept aside with the copy and put back in its place, so
// the next life starts with every component the template built.
// The first copy built is the record of the template's values; a template with a component type
// that has not opted in is never reused.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/content/FieldSnapshot.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentReuse.h"
#include "engine/scene/RecycledMemory.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

/// The scene's live objects by runtime id. A kept copy keeps its objects' entries (taken out of
/// the index), so coming back costs no allocation.
using ObjectsById = std::unordered_map<int, GameObject*, std::hash<int>, std::equal_to<int>,
                                       RecyclingAllocator<std::pair<const int, GameObject*>>>;

/// One built copy of a template and the bookkeeping to take it back: its objects in build order
/// (parents first), what each was built with and, once destroyed, the objects kept.
class TemplatePool;
struct TemplateInstance {
  TemplatePool* pool = nullptr;
  std::vector<GameObject*> objects;
  std::vector<Handle> components;                  // every component's handle, object by object
  std::vector<std::unique_ptr<GameObject>> kept;   // by object index; set once destroyed
  std::vector<std::unique_ptr<Component>> parked;  // by component index; set once destroyed
  std::vector<ObjectsById::node_type> idEntries;   // by object index; set once destroyed
  size_t keptCount = 0;
  size_t slot = 0;  // in the pool's list
};

class TemplatePool {
 public:
  /// Destroyed copies kept at most; one more is deleted. Below it a pool keeps as many as were
  /// ever alive at once, so the next burst of that size (a sale's hundred coins) is served
  /// whole; the memory is what the burst held anyway, and it goes with the scene.
  static constexpr size_t kMaxIdle = 1024;

  explicit TemplatePool(Scene& scene) : scene_(scene) {}
  ~TemplatePool();
  TemplatePool(const TemplatePool&) = delete;
  TemplatePool& operator=(const TemplatePool&) = delete;

  /// Takes note of a copy just built (inside its construction scope) so it can come back; the
  /// first one also records the template's values.
  void Adopt(GameObject& root);
  /// A kept copy made new under `parent`, or nullptr when none is kept. Inside a construction
  /// scope: its objects are activated when the scope closes.
  GameObject* TakeIdle(Transform* parent);
  /// After `object`'s OnDestroy: keeps it (taking it from `owner`, and its entry taken out of the
  /// scene's index) when its copy may come back; false when the caller deletes it as usual.
  bool Keep(GameObject& object, std::unique_ptr<GameObject>& owner,
            ObjectsById::node_type& idEntry);
  /// After the OnDestroy of a component destroyed on its own: keeps it aside (taking it from
  /// `owner`) when it is one the copy was built with; otherwise `owner` keeps it, to be deleted.
  void Park(Component& component, std::unique_ptr<Component>& owner);
  /// Whether a copy built now would be more than were ever alive at once (WorldGrowth.h).
  bool NextBuildGrows() const { return state_ != State::Never && copies_.size() >= mostCopies_; }
  /// Copies kept now (for tests).
  size_t IdleCount() const { return idle_.size(); }

 private:
  // What the template built, object by object and component by component.
  struct ObjectValues {
    std::string name;
    std::string tag;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    int parent = -1;  // index in the copy; -1 for the root
    int layer = 0;
    size_t firstComponent = 0;
    size_t componentCount = 0;
    bool active = true;
  };
  struct ComponentValues {
    const std::type_info* type = nullptr;
    ReuseReset reset = nullptr;
    bool enabled = true;
  };

  void Record(const std::vector<GameObject*>& objects);
  bool SameShape(const std::vector<GameObject*>& objects) const;
  bool Restore(TemplateInstance& copy);
  void Relink(TemplateInstance& copy, Transform* parent);
  void Forget(TemplateInstance& copy);
  void Delete(TemplateInstance& copy);
  static void CollectObjects(GameObject& root, std::vector<GameObject*>& out);

  Scene& scene_;
  enum class State { Unknown, Reusable, Never } state_ = State::Unknown;
  std::vector<ObjectValues> objectValues_;
  std::vector<ComponentValues> componentValues_;
  FieldSnapshot fields_;
  std::vector<std::unique_ptr<TemplateInstance>> copies_;  // alive, destroyed in part, or idle
  std::vector<TemplateInstance*> idle_;
  size_t mostCopies_ = 0;
  std::vector<GameObject*> scratch_;
};

}  // namespace engine
