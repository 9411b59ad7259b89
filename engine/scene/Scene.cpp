/*
 * Owns the game objects of a runtime and decides when their components get each lifecycle call.
 * New objects gather in constructed_ while a ConstructionScope is open; closing the outermost one
 * activates them and puts their components on the lists that the Run methods walk each frame.
 * Destroy only marks and queues, and RunPendingDestroys later works through DestroyNow, which
 * deletes an object or leaves it with its template's pool for another life. Removed entries become
 * nulls so that indexes stay right while callbacks run, and Compact and CompactList close the gaps
 * between phases.
 */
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
  // The object's index in objects_, which lets DestroyNow reach the owning pointer without a
  // search. Compact rewrites it when entries move.
  ref.objectSlot_ = objects_.size();
  objects_.push_back(std::move(object));
  byId_[ref.GetInstanceID()] = &ref;
  if (parent) {
    ref.transform_.parent_ = parent;
    parent->children_.push_back(&ref.transform_);
    ref.transform_.MarkDirty();
  }
  // Set directly, not through SetActiveRecursive: a new object has no components to notify yet.
  ref.activeInHierarchy_ = active && (!parent || parent->gameObject().ActiveInHierarchy());
  // While a scope is open, the object waits here for its Awake until the outermost scope closes.
  if (constructionDepth_ > 0) constructed_.push_back(&ref);
  return ref;
}

GameObject* Scene::Instantiate(const Template& tmpl, Transform* parent) {
  GameObject* root = nullptr;
  GrowthMark growth;  // outlives the scope: the activation belongs to the build
  {
    // Inside another construction the activation waits for the outermost scope, so the root can be
    // returned before its Awake has run.
    ConstructionScope scope(*this);
    root = BuildOrReuse(tmpl, parent, growth);
  }
  return root;
}

GameObject* Scene::Instantiate(const Template& tmpl, const Vector3& position,
                               const Quaternion& rotation, Transform* parent) {
  GameObject* root = nullptr;
  GrowthMark growth;
  {
    ConstructionScope scope(*this);
    root = BuildOrReuse(tmpl, parent, growth);
    // Placed while the scope is still open, so Awake and OnEnable already see the final position.
    if (root) root->transform().SetPositionAndRotation(position, rotation);
  }
  return root;
}

// Tries an idle copy first and builds only when the pool has none. A template that is not reusable
// has no pool and is built each time; a build that returns null is passed on and not adopted.
GameObject* Scene::BuildOrReuse(const Template& tmpl, Transform* parent, GrowthMark& growth) {
  TemplatePool* pool = PoolFor(tmpl);
  if (pool) {
    if (GameObject* reused = pool->TakeIdle(parent)) return reused;
    if (pool->NextBuildGrows()) growth.Begin();
  }
  GameObject* root = tmpl.Build(*this, parent);
  if (root && pool) pool->Adopt(*root);
  return root;
}

TemplatePool* Scene::PoolFor(const Template& tmpl) {
  if (!tmpl.Reusable()) return nullptr;
  std::unique_ptr<TemplatePool>& pool = pools_[tmpl.Serial()];
  if (!pool) pool = std::make_unique<TemplatePool>(*this);
  return pool.get();
}

size_t Scene::KeptCopies(const Template& tmpl) const {
  // Looked up with find, so asking about a template that was not used yet gives 0 without creating
  // a pool for it.
  auto it = pools_.find(tmpl.Serial());
  return it == pools_.end() ? 0 : it->second->IdleCount();
}

// Puts a kept object back among the live ones, at the end of objects_. The map node that
// DestroyNow extracted is used again under the object's present id, which saves an allocation; an
// empty node falls back to a normal insert.
void Scene::Readopt(std::unique_ptr<GameObject> object, ObjectsById::node_type idEntry) {
  GameObject& ref = *object;
  ref.objectSlot_ = objects_.size();
  objects_.push_back(std::move(object));
  if (idEntry) {
    idEntry.key() = ref.GetInstanceID();
    idEntry.mapped() = &ref;
    byId_.insert(std::move(idEntry));
  } else {
    byId_[ref.GetInstanceID()] = &ref;
  }
  for (const auto& c : ref.components_) {
    // typeid on a reference gives the component's real class, which picks its bucket. Registering
    // anew is needed because Unbucket removed it at the end of its last life.
    const Component& component = *c;
    RegisterComponent(*c, std::type_index(typeid(component)));
  }
  if (constructionDepth_ > 0) constructed_.push_back(&ref);
}

Scene::ConstructionScope::ConstructionScope(Scene& scene) : scene_(scene) {
  ++scene_.constructionDepth_;
}

Scene::ConstructionScope::~ConstructionScope() {
  if (--scene_.constructionDepth_ > 0) return;
  // Activation may create further objects; those get their calls at once (depth is 0 again).
  // The lists are borrowed from the scene, one pair per activation nested in this one, and
  // handed back, so a steady game reuses them.
  const size_t level = scene_.activationDepth_++;
  // Example: the outermost activation borrows level 0, and an Awake that instantiates something
  // borrows level 1, so the two never share a list.
  if (scene_.activationSpares_.size() <= level) scene_.activationSpares_.resize(level + 1);
  std::vector<GameObject*> built;
  built.swap(scene_.activationSpares_[level].built);
  built.swap(scene_.constructed_);
  std::vector<Handle> handles;
  handles.swap(scene_.activationSpares_[level].handles);
  handles.clear();
  // All handles are taken before the first callback, because a later pointer may be stale by the
  // time its turn comes.
  for (GameObject* object : built) handles.push_back(object->GetHandle());
  for (size_t i = 0; i < built.size(); ++i) {
    if (Object::Resolve(handles[i]) != built[i]) continue;  // destroyed meanwhile
    if (built[i]->ActiveInHierarchy() && !built[i]->pendingDestroy_)
      scene_.ActivateObject(*built[i]);
  }
  built.clear();
  // Fetched afresh, since a nested activation may have resized activationSpares_ and moved its
  // elements.
  ActivationLists& spare = scene_.activationSpares_[level];
  spare.built.swap(built);
  spare.handles.swap(handles);
  --scene_.activationDepth_;
}

void Scene::RegisterComponent(Component& component, std::type_index type) {
  component.serial_ = nextSerial_++;
  // The index offered is the one a new bucket will get: with three buckets, a new type is given 3
  // and then pushed as buckets_[3]. A known type keeps its index.
  auto [it, added] = bucketByType_.try_emplace(type, static_cast<uint32_t>(buckets_.size()));
  if (added) buckets_.push_back(std::make_unique<Bucket>(Bucket{type, {}}));
  Bucket& bucket = *buckets_[it->second];
  component.bucket_ = it->second;
  component.bucketSlot_ = static_cast<uint32_t>(bucket.items.size());
  bucket.items.push_back(&component);
}

// Nulls the slot instead of erasing it, so the slots of the other members stay right until
// Compact. The pointer check makes a second call for the same component do nothing.
void Scene::Unbucket(Component& c) {
  Bucket& bucket = *buckets_[c.bucket_];
  if (c.bucketSlot_ < bucket.items.size() && bucket.items[c.bucketSlot_] == &c) {
    bucket.items[c.bucketSlot_] = nullptr;
    bucket.hasHoles = true;
    bucketsHaveHoles_ = true;
  }
}

std::vector<Component*>& Scene::ListOf(ListKind kind) {
  switch (kind) {
    case kUpdateList:
      return updaters_;
    case kFixedList:
      return fixedUpdaters_;
    case kLateList:
      return lateUpdaters_;
    case kStartList:
      break;
  }
  return pendingStart_;
}

// The component must not be on this list already, or its older entry would lose its slot.
// EnableComponent ensures this through callbacksEnabled_.
void Scene::List(Component& c, ListKind kind) {
  std::vector<Component*>& list = ListOf(kind);
  c.listSlots_[kind] = static_cast<uint32_t>(list.size());
  list.push_back(&c);
}

void Scene::Unlist(Component& c, ListKind kind) {
  uint32_t& slot = c.listSlots_[kind];
  if (slot == Component::kNotListed) return;
  // A null leaves the other entries in place, so a component may be disabled while RunList or
  // RunStart is walking the list.
  ListOf(kind)[slot] = nullptr;
  slot = Component::kNotListed;
  listsHaveHoles_ = true;
}

// Closes the holes of a list, keeping its order and each member's slot.
void Scene::CompactList(ListKind kind) {
  std::vector<Component*>& list = ListOf(kind);
  // Example: A, null, B, null, C becomes A, B, C, and the slots of B and C go from 2 and 4 to 1
  // and 2.
  size_t kept = 0;
  for (Component* c : list) {
    if (!c) continue;
    c->listSlots_[kind] = static_cast<uint32_t>(kept);
    list[kept++] = c;
  }
  list.resize(kept);
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void Scene::ActivateObject(GameObject& object) {
  // Index loop: Awake or OnEnable may add components to this very object.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    // Checked before each component, as an earlier callback may have switched the object off or
    // destroyed it. The remaining components then get no Awake in this pass.
    if (!object.ActiveInHierarchy() || object.pendingDestroy_) return;
    EnableComponent(c);
  }
}

void Scene::EnableComponent(Component& c) {
  if (c.destroyed_ || c.pendingDestroy_) return;
  if (!c.awoken_) {
    // Set before the call, so enabling the component again from inside its Awake does not run
    // Awake twice. A disabled component on an active object is awoken too; only OnEnable waits for
    // enabled_.
    c.awoken_ = true;
    c.Awake();
  }
  // Tested after Awake, which may have disabled or destroyed the component, switched its object
  // off, or already enabled it through a nested call.
  if (!c.enabled_ || c.callbacksEnabled_ || !c.owner_->ActiveInHierarchy() || c.destroyed_) return;
  c.callbacksEnabled_ = true;
  if (c.updateMask_ & kUpdates) List(c, kUpdateList);
  if (c.updateMask_ & kFixedUpdates) List(c, kFixedList);
  if (c.updateMask_ & kLateUpdates) List(c, kLateList);
  // A component that is switched off and on again after its Start is not queued a second time.
  if (!c.started_) List(c, kStartList);
  c.OnEnable();
}

void Scene::DisableComponent(Component& c) {
  if (!c.callbacksEnabled_) return;
  c.callbacksEnabled_ = false;
  Unlist(c, kUpdateList);
  Unlist(c, kFixedList);
  Unlist(c, kLateList);
  Unlist(c, kStartList);
  c.OnDisable();
  // Comes after OnDisable, so routines started in that callback are stopped as well.
  runtime_.Routines().StopAll(&c);
}

void Scene::SetActiveRecursive(GameObject& object, bool parentActive) {
  const bool now = parentActive && object.activeSelf_;
  // No change here means none below either, since the children's state follows from this one.
  if (now == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = now;
  // Inside a construction only the flags change; the closing scope activates new objects by the
  // flags they have then.
  if (constructionDepth_ == 0) {
    if (now) {
      ActivateObject(object);
    } else {
      for (size_t i = 0; i < object.components_.size(); ++i)
        DisableComponent(*object.components_[i]);
    }
  }
  // The children as they are now (a callback may re-parent them), on a stack the nested calls
  // share, so switching a subtree on or off allocates nothing once the stack has grown.
  const size_t first = activationStack_.size();
  const auto& children = object.transform_.children_;
  activationStack_.insert(activationStack_.end(), children.begin(), children.end());
  const size_t end = activationStack_.size();
  // Nested calls push above end and cut back to where they began, so entries first to end stay
  // intact. With 4 entries on the stack, three children take 4 to 6 and the next level starts at
  // 7. Reading by index matters because growth may move the storage.
  for (size_t i = first; i < end; ++i) SetActiveRecursive(activationStack_[i]->gameObject(), now);
  activationStack_.resize(first);
}

// ---------------------------------------------------------------------------------------------
// Destruction

void Scene::Destroy(GameObject& object, float delaySeconds) {
  if (object.destroyed_) return;
  // A negative delay counts as zero: at time 10, a delay of 2.5 is due at 12.5 and one of -1 at
  // 10.
  const double due = runtime_.Clock().Time() + std::max(0.0f, delaySeconds);
  pendingDestroys_.push_back(PendingDestroy{&object, object.GetHandle(), due, true});
  // Without a delay the whole subtree is marked at once, so the frame phases skip it from now on,
  // though its memory stays until RunPendingDestroys. With a delay it runs on normally until due.
  if (delaySeconds <= 0.0f) MarkPendingDestroy(object);
}

void Scene::Destroy(Component& component, float delaySeconds) {
  if (component.destroyed_) return;
  const double due = runtime_.Clock().Time() + std::max(0.0f, delaySeconds);
  pendingDestroys_.push_back(PendingDestroy{&component, component.GetHandle(), due, false});
  if (delaySeconds <= 0.0f) component.pendingDestroy_ = true;
}

void Scene::MarkPendingDestroy(GameObject& object) {
  object.pendingDestroy_ = true;
  for (auto& c : object.components_) c->pendingDestroy_ = true;
  for (Transform* child : object.transform_.children_) MarkPendingDestroy(child->gameObject());
}

bool Scene::AssignFileId(GameObject& object, int fileId) {
  if (object.GetInstanceID() == fileId) return true;
  // The new id is claimed before the old one is given up, so on a clash the object keeps its
  // former id and entry.
  auto [it, inserted] = byId_.try_emplace(fileId, &object);
  if (!inserted && it->second != &object) {
    Log::Error("Object id " + std::to_string(fileId) + " is used twice");
    return false;
  }
  // Must come before SetFileId, while GetInstanceID still returns the old key.
  byId_.erase(object.GetInstanceID());
  object.SetFileId(fileId);
  return true;
}

void Scene::DontDestroyOnLoad(GameObject& object) {
  // DestroyNonPersistent looks at the flag on roots only, so a child left under its parent would
  // go with it.
  if (object.transform().Parent()) object.transform().SetParent(nullptr);
  object.persistent_ = true;
}

size_t Scene::RunPendingDestroys() {
  size_t destroyed = 0;
  const double now = runtime_.Clock().Time();
  // OnDestroy may ask for more destroys; those due now go in this same pass.
  std::vector<PendingDestroy> due;
  due.swap(dueSpare_);
  // The limit ends a chain of OnDestroy calls that keep asking for more; what is left stays queued
  // for the next call.
  for (int guard = 0; guard < 16; ++guard) {
    due.clear();
    // Due entries are moved out before any callback runs, since OnDestroy may add to
    // pendingDestroys_ and move its storage.
    std::erase_if(pendingDestroys_, [&](const PendingDestroy& p) {
      if (Object::Resolve(p.handle) != p.object) return true;  // already gone
      if (p.dueTime > now) return false;
      due.push_back(p);
      return true;
    });
    if (due.empty()) break;
    for (const PendingDestroy& p : due) {
      // Resolved again because an earlier entry of this batch may have taken it along, as a parent
      // does its child.
      if (Object::Resolve(p.handle) != p.object) continue;
      if (p.isObject) {
        auto* object = static_cast<GameObject*>(p.object);
        if (!object->destroyed_) {
          DestroyNow(*object);
          // Counts requests that destroyed an object: a subtree counts once, a component not at
          // all.
          ++destroyed;
        }
      } else {
        DestroyComponentNow(*static_cast<Component*>(p.object));
      }
    }
  }
  due.clear();
  dueSpare_.swap(due);
  Compact();
  return destroyed;
}

void Scene::CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
  // Each parent lands before its children. DestroyNow needs this order for its callbacks and,
  // reversed, for deletion.
  out.push_back(&object);
  for (Transform* child : object.transform_.children_) CollectSubtree(child->gameObject(), out);
}

void Scene::DestroyNow(GameObject& object) {
  std::vector<GameObject*> subtree;  // borrowed from the scene, as in ConstructionScope
  subtree.swap(subtreeSpare_);
  subtree.clear();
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
      // A component that never had its Awake gets no OnDestroy.
      const bool awake = c.awoken_ && !c.destroyed_;
      c.destroyed_ = true;
      o->ForgetLookups();
      if (awake) c.OnDestroy();
    }
  }
  // Done after the callbacks, so OnDestroy can still see the parent.
  object.transform_.DetachFromParent();
  for (GameObject* o : subtree) {
    for (auto& c : o->components_) {
      // Stopped once more, as OnDestroy may have started routines after DisableComponent stopped
      // the earlier ones.
      runtime_.Routines().StopAll(c.get());
      Unbucket(*c);
    }
    o->destroyed_ = true;
  }
  // Delete children first so no transform points at a deleted parent.
  // An object of a reusable template copy may be kept by its pool instead.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    GameObject* o = *it;
    o->transform_.children_.clear();
    o->ForgetLookups();
    const bool owned = o->objectSlot_ < objects_.size() && objects_[o->objectSlot_].get() == o;
    // Extracted, not erased, so that a pool keeping the object can keep the map node with it for
    // Readopt.
    ObjectsById::node_type idEntry = byId_.extract(o->GetInstanceID());
    if (owned && o->instance_ && o->instance_->pool->Keep(*o, objects_[o->objectSlot_], idEntry))
      continue;
    // Components are deleted while their object still exists.
    o->components_.clear();
    if (owned) objects_[o->objectSlot_].reset();
  }
  // The emptied slots stay until Compact, so the objectSlot_ of the other objects remains valid.
  objectsHaveHoles_ = true;
  subtree.clear();
  subtreeSpare_.swap(subtree);
}

void Scene::DestroyComponentNow(Component& c) {
  if (c.destroyed_) return;
  c.pendingDestroy_ = true;
  DisableComponent(c);
  c.destroyed_ = true;
  c.owner_->ForgetLookups();
  if (c.awoken_) c.OnDestroy();
  runtime_.Routines().StopAll(&c);
  Unbucket(c);
  // Taken now because c may be deleted by the erase below, while the owner is still used after it.
  GameObject& owner = *c.owner_;
  auto& components = owner.components_;
  const auto it = std::find_if(components.begin(), components.end(),
                               [&c](const std::unique_ptr<Component>& p) { return p.get() == &c; });
  if (it != components.end()) {
    // One a reusable copy was built with is kept aside for its next life.
    if (owner.instance_) owner.instance_->pool->Park(c, *it);
    components.erase(it);
  }
  owner.ForgetLookups();
}

void Scene::DestroyNonPersistent() {
  // Collected first, because callbacks may create objects and make objects_ grow during the loop.
  std::vector<GameObject*> roots;
  for (auto& object : objects_)
    if (object && !object->destroyed_ && !object->transform().Parent() && !object->persistent_)
      roots.push_back(object.get());
  std::vector<Handle> handles;
  for (GameObject* root : roots) handles.push_back(root->GetHandle());
  for (size_t i = 0; i < roots.size(); ++i)
    if (Object::Resolve(handles[i]) == roots[i] && !roots[i]->destroyed_) DestroyNow(*roots[i]);
  Compact();
  // Dropped last: DestroyNow calls into the pools and may leave objects with them.
  pools_.clear();
}

// Closes the gaps and rewrites the slots to match, keeping the order. It moves entries, so it must
// not run while objects_ or a bucket is being walked.
void Scene::Compact() {
  if (objectsHaveHoles_) {
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& p) { return !p; });
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->objectSlot_ = i;
    objectsHaveHoles_ = false;
  }
  if (bucketsHaveHoles_) {
    for (auto& bucket : buckets_) {
      if (!bucket->hasHoles) continue;
      std::erase(bucket->items, nullptr);
      for (size_t i = 0; i < bucket->items.size(); ++i)
        bucket->items[i]->bucketSlot_ = static_cast<uint32_t>(i);
      bucket->hasHoles = false;
    }
    bucketsHaveHoles_ = false;
  }
}

// ---------------------------------------------------------------------------------------------
// Frame phases

namespace {

// Runs `hook` on every listed component that has started; new entries wait for the next frame.
template <class Hook>
void RunList(std::vector<Component*>& list, Hook hook) {
  // The count is fixed up front, and entries are read by index because a hook may append to the
  // list and move it. A null is a component that was unlisted.
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (c && !c->IsPendingDestroy()) hook(*c);
  }
}

}  // namespace

void Scene::RunFixedUpdate() {
  RunList(fixedUpdaters_, [](Component& c) {
    // A component enabled during a physics step is listed before its Start, so it sits out the
    // remaining steps until RunStart has reached it.
    if (c.started_) c.FixedUpdate();
  });
}

void Scene::RunStart() {
  // Components enabled by a Start get their own Start in this same pass.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (!c) continue;
    // Entry and slot are cleared before Start, so a component that disables itself there finds
    // nothing left to unlist.
    pendingStart_[i] = nullptr;
    c->listSlots_[kStartList] = Component::kNotListed;
    // A component queued for destruction leaves the queue here without a Start.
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
  // No list is being walked at this point, so entries may move. The start list is left out because
  // RunStart empties it itself.
  if (listsHaveHoles_) {
    CompactList(kUpdateList);
    CompactList(kFixedList);
    CompactList(kLateList);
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
  // The targets are fixed before the first call: a component that an earlier handler disabled is
  // still told, and one created meanwhile is not.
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
  // A plain name matches an active object at any depth, but a path must begin at a root. For
  // "Canvas/Panel/Title", "Panel/Title" is looked up below each active root named "Canvas" until
  // one has it active.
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
  // Inactive objects are found too, and so are those queued for destruction until DestroyNow takes
  // out their entry.
  auto it = byId_.find(instanceId);
  return it == byId_.end() ? nullptr : it->second;
}

void Scene::AllObjects(std::vector<GameObject*>& out) const {
  // Appends to out without clearing it; inactive objects are included.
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
  // Counted one by one because objects_ may hold emptied slots until the next Compact.
  return static_cast<size_t>(std::count_if(objects_.begin(), objects_.end(),
                                           [](const auto& p) { return p && !p->destroyed_; }));
}

}  // namespace engine
