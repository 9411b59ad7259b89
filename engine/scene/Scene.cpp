#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Runtime.h"

namespace engine {

Scene::Scene(Runtime& runtime) : runtime_(runtime) {
  updaters_.reserve(256);
  fixedUpdaters_.reserve(256);
  lateUpdaters_.reserve(64);
}

Scene::~Scene() {
  // Runtime shutdown: every object goes, persistent ones too, with the usual calls.
  for (auto& object : objects_)
    if (object && !object->destroyed_ && !object->transform().Parent()) DestroyNow(*object);
}

// ---------------------------------------------------------------------------------------------
// Creation

GameObject& Scene::CreateObject(std::string name, Transform* parent, bool active) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& ref = *object;
  ref.activeSelf_ = active;
  objects_.push_back(std::move(object));
  byId_[ref.GetInstanceID()] = &ref;
  if (parent) {
    ref.transform_.parent_ = parent;
    parent->children_.push_back(&ref.transform_);
    ref.transform_.MarkDirty();
  }
  ref.activeInHierarchy_ = active && (!parent || parent->gameObject().ActiveInHierarchy());
  if (constructionDepth_ > 0) constructed_.push_back(&ref);
  return ref;
}

GameObject* Scene::Instantiate(const Template& tmpl, Transform* parent) {
  GameObject* root = nullptr;
  {
    ConstructionScope scope(*this);
    root = tmpl.Build(*this, parent);
  }
  return root;
}

GameObject* Scene::Instantiate(const Template& tmpl, const Vector3& position,
                               const Quaternion& rotation, Transform* parent) {
  GameObject* root = nullptr;
  {
    ConstructionScope scope(*this);
    root = tmpl.Build(*this, parent);
    if (root) root->transform().SetPositionAndRotation(position, rotation);
  }
  return root;
}

Scene::ConstructionScope::ConstructionScope(Scene& scene) : scene_(scene) {
  ++scene_.constructionDepth_;
}

Scene::ConstructionScope::~ConstructionScope() {
  if (--scene_.constructionDepth_ > 0) return;
  // Activation may create further objects; those get their calls at once (depth is 0 again).
  std::vector<GameObject*> built;
  built.swap(scene_.constructed_);
  std::vector<Handle> handles;
  handles.reserve(built.size());
  for (GameObject* object : built) handles.push_back(object->GetHandle());
  for (size_t i = 0; i < built.size(); ++i) {
    if (Object::Resolve(handles[i]) != built[i]) continue;  // destroyed meanwhile
    if (built[i]->ActiveInHierarchy() && !built[i]->pendingDestroy_)
      scene_.ActivateObject(*built[i]);
  }
}

void Scene::RegisterComponent(Component& component, std::type_index type) {
  component.serial_ = nextSerial_++;
  Bucket*& bucket = bucketByType_[type];
  if (!bucket) {
    buckets_.push_back(std::make_unique<Bucket>(Bucket{type, {}}));
    bucket = buckets_.back().get();
  }
  bucket->items.push_back(&component);
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void Scene::ActivateObject(GameObject& object) {
  // Index loop: Awake or OnEnable may add components to this very object.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (!object.ActiveInHierarchy() || object.pendingDestroy_) return;
    EnableComponent(c);
  }
}

void Scene::EnableComponent(Component& c) {
  if (c.destroyed_ || c.pendingDestroy_) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  if (!c.enabled_ || c.callbacksEnabled_ || !c.owner_->ActiveInHierarchy() || c.destroyed_) return;
  c.callbacksEnabled_ = true;
  if (c.updateMask_ & kUpdates) updaters_.push_back(&c);
  if (c.updateMask_ & kFixedUpdates) fixedUpdaters_.push_back(&c);
  if (c.updateMask_ & kLateUpdates) lateUpdaters_.push_back(&c);
  if (!c.started_) pendingStart_.push_back(&c);
  c.OnEnable();
}

void Scene::DisableComponent(Component& c) {
  if (!c.callbacksEnabled_) return;
  c.callbacksEnabled_ = false;
  auto unlist = [&](std::vector<Component*>& list) {
    auto it = std::find(list.begin(), list.end(), &c);
    if (it != list.end()) {
      *it = nullptr;
      listsHaveHoles_ = true;
    }
  };
  unlist(updaters_);
  unlist(fixedUpdaters_);
  unlist(lateUpdaters_);
  unlist(pendingStart_);
  c.OnDisable();
  runtime_.Routines().StopAll(&c);
}

void Scene::SetActiveRecursive(GameObject& object, bool parentActive) {
  const bool now = parentActive && object.activeSelf_;
  if (now == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = now;
  if (constructionDepth_ == 0) {
    if (now) {
      ActivateObject(object);
    } else {
      for (size_t i = 0; i < object.components_.size(); ++i)
        DisableComponent(*object.components_[i]);
    }
  }
  // Copy: a callback may re-parent children.
  std::vector<Transform*> children = object.transform_.children_;
  for (Transform* child : children) SetActiveRecursive(child->gameObject(), now);
}

// ---------------------------------------------------------------------------------------------
// Destruction

void Scene::Destroy(GameObject& object, float delaySeconds) {
  if (object.destroyed_) return;
  const double due = runtime_.Clock().Time() + std::max(0.0f, delaySeconds);
  pendingDestroys_.push_back(PendingDestroy{&object, object.GetHandle(), due});
  if (delaySeconds <= 0.0f) MarkPendingDestroy(object);
}

void Scene::Destroy(Component& component, float delaySeconds) {
  if (component.destroyed_) return;
  const double due = runtime_.Clock().Time() + std::max(0.0f, delaySeconds);
  pendingDestroys_.push_back(PendingDestroy{&component, component.GetHandle(), due});
  if (delaySeconds <= 0.0f) component.pendingDestroy_ = true;
}

void Scene::MarkPendingDestroy(GameObject& object) {
  object.pendingDestroy_ = true;
  for (auto& c : object.components_) c->pendingDestroy_ = true;
  for (Transform* child : object.transform_.children_) MarkPendingDestroy(child->gameObject());
}

bool Scene::AssignFileId(GameObject& object, int fileId) {
  if (object.GetInstanceID() == fileId) return true;
  auto [it, inserted] = byId_.try_emplace(fileId, &object);
  if (!inserted && it->second != &object) {
    Log::Error("Object id " + std::to_string(fileId) + " is used twice");
    return false;
  }
  byId_.erase(object.GetInstanceID());
  object.SetFileId(fileId);
  return true;
}

void Scene::DontDestroyOnLoad(GameObject& object) {
  if (object.transform().Parent()) object.transform().SetParent(nullptr);
  object.persistent_ = true;
}

size_t Scene::RunPendingDestroys() {
  size_t destroyed = 0;
  const double now = runtime_.Clock().Time();
  // OnDestroy may ask for more destroys; those due now go in this same pass.
  for (int guard = 0; guard < 16; ++guard) {
    std::vector<PendingDestroy> due;
    std::erase_if(pendingDestroys_, [&](const PendingDestroy& p) {
      if (Object::Resolve(p.handle) != p.object) return true;  // already gone
      if (p.dueTime > now) return false;
      due.push_back(p);
      return true;
    });
    if (due.empty()) break;
    for (const PendingDestroy& p : due) {
      if (Object::Resolve(p.handle) != p.object) continue;
      if (auto* object = dynamic_cast<GameObject*>(p.object)) {
        if (!object->destroyed_) {
          DestroyNow(*object);
          ++destroyed;
        }
      } else if (auto* component = dynamic_cast<Component*>(p.object)) {
        DestroyComponentNow(*component);
      }
    }
  }
  Compact();
  return destroyed;
}

void Scene::CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (Transform* child : object.transform_.children_) CollectSubtree(child->gameObject(), out);
}

void Scene::DestroyNow(GameObject& object) {
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  for (GameObject* o : subtree) {
    o->pendingDestroy_ = true;
    for (auto& c : o->components_) c->pendingDestroy_ = true;
  }
  // Parents before children: first every OnDisable, then every OnDestroy.
  for (GameObject* o : subtree)
    for (size_t i = 0; i < o->components_.size(); ++i) DisableComponent(*o->components_[i]);
  for (GameObject* o : subtree) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.awoken_ && !c.destroyed_) {
        c.destroyed_ = true;
        c.OnDestroy();
      }
      c.destroyed_ = true;
    }
  }
  object.transform_.DetachFromParent();
  for (GameObject* o : subtree) {
    for (auto& c : o->components_) {
      runtime_.Routines().StopAll(c.get());
      for (auto& bucket : buckets_) std::erase(bucket->items, c.get());
    }
    o->destroyed_ = true;
    byId_.erase(o->GetInstanceID());
  }
  // Delete children first so no transform points at a deleted parent.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    GameObject* o = *it;
    o->transform_.children_.clear();
    o->components_.clear();
    auto owned = std::find_if(objects_.begin(), objects_.end(),
                              [o](const std::unique_ptr<GameObject>& p) { return p.get() == o; });
    if (owned != objects_.end()) owned->reset();
  }
  objectsHaveHoles_ = true;
}

void Scene::DestroyComponentNow(Component& c) {
  if (c.destroyed_) return;
  c.pendingDestroy_ = true;
  DisableComponent(c);
  if (c.awoken_) {
    c.destroyed_ = true;
    c.OnDestroy();
  }
  c.destroyed_ = true;
  runtime_.Routines().StopAll(&c);
  for (auto& bucket : buckets_) std::erase(bucket->items, &c);
  auto& list = c.owner_->components_;
  std::erase_if(list, [&c](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void Scene::DestroyNonPersistent() {
  std::vector<GameObject*> roots;
  for (auto& object : objects_)
    if (object && !object->destroyed_ && !object->transform().Parent() && !object->persistent_)
      roots.push_back(object.get());
  std::vector<Handle> handles;
  for (GameObject* root : roots) handles.push_back(root->GetHandle());
  for (size_t i = 0; i < roots.size(); ++i)
    if (Object::Resolve(handles[i]) == roots[i] && !roots[i]->destroyed_) DestroyNow(*roots[i]);
  Compact();
}

void Scene::Compact() {
  if (objectsHaveHoles_) {
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& p) { return !p; });
    objectsHaveHoles_ = false;
  }
}

// ---------------------------------------------------------------------------------------------
// Frame phases

namespace {

// Runs `hook` on every listed component that has started; new entries wait for the next frame.
template <class Hook>
void RunList(std::vector<Component*>& list, Hook hook) {
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (c && !c->IsPendingDestroy()) hook(*c);
  }
}

}  // namespace

void Scene::RunFixedUpdate() {
  RunList(fixedUpdaters_, [](Component& c) {
    if (c.started_) c.FixedUpdate();
  });
}

void Scene::RunStart() {
  // Components enabled by a Start get their own Start in this same pass.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (!c) continue;
    pendingStart_[i] = nullptr;
    if (c->started_ || !c->callbacksEnabled_ || c->pendingDestroy_) continue;
    c->started_ = true;
    c->Start();
  }
  pendingStart_.clear();
}

void Scene::RunUpdate() {
  RunList(updaters_, [](Component& c) {
    if (c.started_) c.Update();
  });
}

void Scene::RunLateUpdate() {
  RunList(lateUpdaters_, [](Component& c) {
    if (c.started_) c.LateUpdate();
  });
  if (listsHaveHoles_) {
    auto isNull = [](Component* c) { return c == nullptr; };
    std::erase_if(updaters_, isNull);
    std::erase_if(fixedUpdaters_, isNull);
    std::erase_if(lateUpdaters_, isNull);
    listsHaveHoles_ = false;
  }
}

void Scene::CollectActiveComponents(std::vector<Component*>& out) const {
  for (const auto& object : objects_) {
    if (!object || object->destroyed_) continue;
    for (auto& c : object->components_)
      if (c->IsActiveAndEnabled()) out.push_back(c.get());
  }
}

void Scene::BroadcastApplicationPause(bool paused) {
  // Collected first: a handler may create or destroy objects.
  std::vector<Component*> targets;
  CollectActiveComponents(targets);
  for (Component* c : targets) c->OnApplicationPause(paused);
}

void Scene::BroadcastApplicationFocus(bool focused) {
  std::vector<Component*> targets;
  CollectActiveComponents(targets);
  for (Component* c : targets) c->OnApplicationFocus(focused);
}

// ---------------------------------------------------------------------------------------------
// Lookups

GameObject* Scene::Find(std::string_view nameOrPath) const {
  const size_t slash = nameOrPath.find('/');
  const std::string_view first = nameOrPath.substr(0, slash);
  for (const auto& object : objects_) {
    if (!object || object->destroyed_ || !object->ActiveInHierarchy()) continue;
    if (slash == std::string_view::npos) {
      if (object->Name() == first) return object.get();
    } else if (!object->transform().Parent() && object->Name() == first) {
      if (Transform* t = object->transform().Find(nameOrPath.substr(slash + 1)))
        if (t->gameObject().ActiveInHierarchy()) return &t->gameObject();
    }
  }
  return nullptr;
}

GameObject* Scene::FindById(int instanceId) const {
  auto it = byId_.find(instanceId);
  return it == byId_.end() ? nullptr : it->second;
}

void Scene::AllObjects(std::vector<GameObject*>& out) const {
  for (const auto& object : objects_)
    if (object && !object->destroyed_) out.push_back(object.get());
}

std::vector<GameObject*> Scene::Roots() const {
  std::vector<GameObject*> roots;
  for (const auto& object : objects_)
    if (object && !object->destroyed_ && !object->transform().Parent())
      roots.push_back(object.get());
  return roots;
}

size_t Scene::ObjectCount() const {
  return static_cast<size_t>(std::count_if(objects_.begin(), objects_.end(),
                                           [](const auto& p) { return p && !p->destroyed_; }));
}

}  // namespace engine
