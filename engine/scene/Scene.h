#pragma once
// The world of game objects. Owns every object; creation and destruction go through it.
//
// Rules for game code:
//  - Destroy is deferred: the object stops getting calls at once and is taken apart at the end of
//    the frame (OnDisable, then OnDestroy, parents before children); references then read as none.
//  - Objects created during a frame get Awake and OnEnable at once and Start before their first
//    Update, which is the next Update phase.
//  - Lookups by type use an index kept per component type; they never walk every object.

#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RecycledMemory.h"
#include "engine/scene/TemplatePool.h"
#include "engine/scene/WorldGrowth.h"

namespace engine {

class Runtime;
class Template;

class Scene {
 public:
  explicit Scene(Runtime& runtime);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Runtime& runtime() const { return runtime_; }

  // --- creation ---
  /// A new empty object (active unless `active` is false) under `parent` (nullptr: a root).
  GameObject& CreateObject(std::string name, Transform* parent = nullptr, bool active = true);
  /// A fresh copy of `tmpl` at a world position and rotation, under `parent`; nullptr (logged)
  /// when the template cannot be built. A destroyed copy of a reusable template may come back
  /// instead, made new in every way the game can see (TemplatePool.h).
  GameObject* Instantiate(const Template& tmpl, const Vector3& position, const Quaternion& rotation,
                          Transform* parent = nullptr);
  /// A fresh copy of `tmpl` with its own local pose, under `parent`.
  GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr);

  /// While a construction scope is open, new objects and components get no lifecycle calls; when
  /// the outermost scope closes, the objects built in it are activated in creation order.
  /// Used by loaders so references between new objects are set before any Awake runs.
  class ConstructionScope {
   public:
    explicit ConstructionScope(Scene& scene);
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

   private:
    Scene& scene_;
  };

  // --- destruction ---
  /// Destroys the object and its children at the end of the frame, or after `delaySeconds` of
  /// game time. Asking again is harmless.
  void Destroy(GameObject& object, float delaySeconds = 0.0f);
  void Destroy(Component& component, float delaySeconds = 0.0f);
  /// Gives a placed object its stable id from the scene file; false (and logged) when taken.
  bool AssignFileId(GameObject& object, int fileId);
  /// Keeps `object` (a root; a child is moved to the root first) alive across scene loads.
  void DontDestroyOnLoad(GameObject& object);

  // --- lookups ---
  /// First live T in creation order on an object active in the hierarchy (or any, when asked).
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) {
    Component* best = nullptr;
    ForEachBucketOf<T>([&](std::vector<Component*>& bucket) {
      for (Component* c : bucket) {
        if (!c || !Findable(*c, includeInactive)) continue;
        if (!best || c->serial_ < best->serial_) best = c;
        break;
      }
    });
    return static_cast<T*>(dynamic_cast<T*>(best));
  }
  /// Every live T, in creation order, appended to `out`.
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) {
    const size_t first = out.size();
    ForEachBucketOf<T>([&](std::vector<Component*>& bucket) {
      for (Component* c : bucket)
        if (c && Findable(*c, includeInactive)) out.push_back(dynamic_cast<T*>(c));
    });
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
              [](const T* a, const T* b) { return a->serial_ < b->serial_; });
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    FindObjectsOfType(out, includeInactive);
    return out;
  }
  /// First active object with this name; a '/' path walks down from a root.
  GameObject* Find(std::string_view nameOrPath) const;
  /// The live object with this identity number, or nullptr.
  GameObject* FindById(int instanceId) const;
  /// Every object (roots and children) in creation order, destroyed ones excluded.
  void AllObjects(std::vector<GameObject*>& out) const;
  std::vector<GameObject*> Roots() const;
  size_t ObjectCount() const;
  /// Destroyed copies of `tmpl` kept for reuse right now (for tests).
  size_t KeptCopies(const Template& tmpl) const;

  // --- frame phases (runtime only) ---
  void RunFixedUpdate();
  void RunStart();
  void RunUpdate();
  void RunLateUpdate();
  /// Carries out due destroys; returns how many objects went.
  size_t RunPendingDestroys();
  /// Destroys everything that is not persistent (scene unload).
  void DestroyNonPersistent();
  void BroadcastApplicationPause(bool paused);
  void BroadcastApplicationFocus(bool focused);

 private:
  friend class GameObject;
  friend class Component;
  friend class TemplatePool;

  // Components of one exact type in creation order; a destroyed one leaves a null hole until
  // the end of the frame's destroys.
  struct Bucket {
    std::type_index type;
    std::vector<Component*> items;
    bool hasHoles = false;
    Component* FirstMember() const {
      for (Component* c : items)
        if (c) return c;
      return nullptr;
    }
  };
  enum ListKind { kUpdateList, kFixedList, kLateList, kStartList };
  struct TypeQuery {
    std::vector<Bucket*> matched;
    std::vector<Bucket*> unknown;
    size_t seenBuckets = 0;
  };
  struct PendingDestroy {
    Object* object;  // GameObject or Component
    Handle handle;
    double dueTime;
    bool isObject;
  };

  static bool Findable(const Component& c, bool includeInactive) {
    return !c.destroyed_ && !c.pendingDestroy_ &&
           (includeInactive || c.owner_->ActiveInHierarchy());
  }

  template <class T, class Fn>
  void ForEachBucketOf(Fn&& fn) {
    TypeQuery& query = queries_[std::type_index(typeid(T))];
    for (; query.seenBuckets < buckets_.size(); ++query.seenBuckets)
      query.unknown.push_back(buckets_[query.seenBuckets].get());
    // A bucket's relation to T is learnt from its first member; empty buckets wait.
    for (size_t i = 0; i < query.unknown.size();) {
      Bucket* bucket = query.unknown[i];
      Component* member = bucket->FirstMember();
      if (!member) {
        ++i;
        continue;
      }
      if (dynamic_cast<T*>(member)) query.matched.push_back(bucket);
      query.unknown[i] = query.unknown.back();
      query.unknown.pop_back();
    }
    for (Bucket* bucket : query.matched) fn(bucket->items);
  }

  // lifecycle plumbing used by GameObject and Component
  void RegisterComponent(Component& component, std::type_index type);
  GameObject* BuildOrReuse(const Template& tmpl, Transform* parent, GrowthMark& growth);
  TemplatePool* PoolFor(const Template& tmpl);
  /// Takes back a kept object made new by its pool, as CreateObject takes a new one.
  void Readopt(std::unique_ptr<GameObject> object, ObjectsById::node_type idEntry);
  void ActivateObject(GameObject& object);      // Awake/OnEnable of its components
  void EnableComponent(Component& component);   // Awake if needed, then OnEnable
  void DisableComponent(Component& component);  // OnDisable
  void SetActiveRecursive(GameObject& object, bool parentActive);
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void MarkPendingDestroy(GameObject& object);
  void CollectSubtree(GameObject& object, std::vector<GameObject*>& out);
  void CollectActiveComponents(std::vector<Component*>& out) const;
  void Compact();
  void List(Component& c, ListKind kind);
  void Unlist(Component& c, ListKind kind);
  void CompactList(ListKind kind);
  void Unbucket(Component& c);
  std::vector<Component*>& ListOf(ListKind kind);

  Runtime& runtime_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<Bucket>> buckets_;
  std::unordered_map<std::type_index, uint32_t> bucketByType_;  // index into buckets_
  std::unordered_map<std::type_index, TypeQuery> queries_;
  // Its nodes come and go with every object made and destroyed: kept in recycled memory.
  ObjectsById byId_;

  // Kept copies per reusable template, by the template's serial; released on scene unload.
  std::unordered_map<uint64_t, std::unique_ptr<TemplatePool>> pools_;

  std::vector<Component*> updaters_;
  std::vector<Component*> fixedUpdaters_;
  std::vector<Component*> lateUpdaters_;
  std::vector<Component*> pendingStart_;
  std::vector<PendingDestroy> pendingDestroys_;
  std::vector<GameObject*> constructed_;
  std::vector<GameObject*> scratch_;
  // Buffers lent to the destroy pass and construction scopes between uses.
  std::vector<PendingDestroy> dueSpare_;
  std::vector<GameObject*> subtreeSpare_;
  // One pair per activation nested in another (a ship whose Awake builds its hull), by depth.
  struct ActivationLists {
    std::vector<GameObject*> built;
    std::vector<Handle> handles;
  };
  std::vector<ActivationLists> activationSpares_;
  size_t activationDepth_ = 0;
  std::vector<Transform*> activationStack_;
  int constructionDepth_ = 0;
  uint64_t nextSerial_ = 1;
  bool listsHaveHoles_ = false;
  bool objectsHaveHoles_ = false;
  bool bucketsHaveHoles_ = false;
};

}  // namespace engine
