#pragma once
// A node of the scene: name, identity, active flag, layer, tag, transform and components.
// Created, instantiated and destroyed through its Scene, which owns it.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/RecycledMemory.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;
class TemplatePool;
struct TemplateInstance;

class GameObject : public Object {
 public:
  // Objects come and go by the dozen in a fight; their memory is recycled by size.
  static void* operator new(std::size_t size) { return RecycledAllocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { RecycledFree(block, size); }

  /// Use Scene::CreateObject or Scene::Instantiate instead.
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Scene& scene() const { return scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  /// The object's own active flag.
  bool ActiveSelf() const { return activeSelf_; }
  /// Active itself and every ancestor active: only such objects get calls.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  /// Activating runs Awake (first time) and OnEnable on the subtree; deactivating OnDisable.
  void SetActive(bool active);

  /// Physics layer, 0 to 31.
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer < 0 || layer > 31 ? 0 : layer; }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  /// True once Destroy was asked for it (or an ancestor), until the end of that frame.
  bool IsPendingDestroy() const { return pendingDestroy_; }
  /// Survives scene loads (set through Scene::DontDestroyOnLoad).
  bool IsPersistent() const { return persistent_; }

  /// Adds a component; on an active object its Awake and OnEnable run at once.
  template <class T, class... A>
  T& AddComponent(A&&... args) {
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *component;
    Attach(std::move(component), typeid(T), UpdateMaskOf<T>());
    return ref;
  }
  /// Makes room for `count` more components at once (the loader knows how many come).
  void ReserveComponents(size_t count) { components_.reserve(components_.size() + count); }
  /// Content loader path: adds an already created component of the given exact type.
  Component& Attach(std::unique_ptr<Component> component, std::type_index type, unsigned updateMask,
                    std::string_view typeName = {});

  /// First component that is a T, or nullptr. Answers, misses included, are remembered per type
  /// until the object's components change: trigger handlers ask this for every pair every step.
  template <class T>
  T* GetComponent() const {
    const std::type_info& type = typeid(T);
    for (const LookupEntry& entry : lookups_)
      if (entry.type == &type) return static_cast<T*>(entry.found);
    T* found = nullptr;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) {
        found = t;
        break;
      }
    }
    LookupEntry& slot = lookups_[nextLookup_];
    nextLookup_ = (nextLookup_ + 1) % kLookups;
    slot.type = &type;
    slot.found = const_cast<void*>(static_cast<const void*>(found));
    return found;
  }
  /// Every component that is a T, appended to `out`.
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    GetComponents(out);
    return out;
  }
  /// First T on this object or below it (depth first); inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.Children())
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(out);
    for (Transform* child : transform_.Children())
      child->gameObject().GetComponentsInChildren(out, includeInactive);
  }
  /// First T on this object or above it.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->Parent())
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// Delivers a trigger notification to this object's active and enabled components.
  void SendTriggerEnter(Collider& other);
  void SendTriggerStay(Collider& other);
  void SendTriggerExit(Collider& other);

 private:
  friend class Scene;
  friend class TemplatePool;
  friend class Transform;

  void OnParentChanged();
  void SetFileId(int id) { SetInstanceID(id); }
  /// Forgets remembered lookups; called whenever a component is added, destroyed or removed.
  void ForgetLookups() const {
    lookups_ = {};
    nextLookup_ = 0;
  }

  // A remembered GetComponent answer; `found` is kept as void* so any T can be stored.
  struct LookupEntry {
    const std::type_info* type = nullptr;
    void* found = nullptr;
  };
  static constexpr size_t kLookups = 4;
  void RefreshActiveInHierarchy();

  Scene& scene_;
  std::string name_;
  std::string tag_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  size_t objectSlot_ = 0;  // where the scene's object list holds this object
  // The reusable template copy this object belongs to, and its place in it (see TemplatePool).
  TemplateInstance* instance_ = nullptr;
  size_t instanceIndex_ = 0;
  mutable std::array<LookupEntry, kLookups> lookups_{};
  mutable size_t nextLookup_ = 0;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool pendingDestroy_ = false;
  bool destroyed_ = false;
  bool persistent_ = false;
};

namespace detail {
template <class T>
T* ComponentOf(GameObject* object) {
  if constexpr (std::is_same_v<T, GameObject>) {
    return object;
  } else {
    return object ? object->GetComponent<T>() : nullptr;
  }
}
template <class T>
int IdOfRefTarget(const T* target) {
  if (!target) return 0;
  if constexpr (std::is_same_v<T, GameObject>) {
    return target->GetInstanceID();
  } else {
    return target->gameObject().GetInstanceID();
  }
}
}  // namespace detail

template <class T>
T* Component::GetComponent() const {
  return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace engine
