/*
 * Lets destroyed copies of a template come back as new ones without being built again. The first
 * copy passed to Adopt is recorded as the reference, and each adopted copy gets a TemplateInstance
 * whose arrays are indexed by build order. Destruction feeds that record piece by piece through
 * Keep and Park, and once the last object of a copy is in, the copy waits in idle_. TakeIdle then
 * restores the recorded values, rebuilds the hierarchy and hands the objects back to the scene.
 * Ownership moves between scene and copy, and a null entry in kept means the object is out in the
 * world.
 */
#include "engine/scene/TemplatePool.h"

#include <algorithm>
#include <typeinfo>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

TemplatePool::~TemplatePool() {
  // Scene unload: kept objects go, and live ones no longer belong to a copy that can come back.
  for (auto& copy : copies_) {
    // A null kept entry marks an object still owned elsewhere, so it must outlive this loop. The
    // kept ones are deleted with copies_.
    for (size_t i = 0; i < copy->objects.size(); ++i)
      if (!copy->kept[i]) copy->objects[i]->instance_ = nullptr;
  }
}

// Walks depth first, parent before children: a root with children A and C, where A has child B,
// gives root, A, B, C. These positions are the object indexes used throughout the pool, and Record
// and Relink need parents to come first.
void TemplatePool::CollectObjects(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.transform_.children_) CollectObjects(child->gameObject(), out);
}

void TemplatePool::Adopt(GameObject& root) {
  if (state_ == State::Never) return;
  scratch_.clear();
  CollectObjects(root, scratch_);
  // Record settles the state as Reusable or Never, so this runs for one copy only.
  if (state_ == State::Unknown) Record(scratch_);
  if (state_ != State::Reusable || !SameShape(scratch_)) return;
  auto copy = std::make_unique<TemplateInstance>();
  copy->pool = this;
  copy->objects = scratch_;
  copy->kept.resize(scratch_.size());
  // Sized by the component count of the whole copy, since parked uses one running index across all
  // objects, like componentValues_ and components.
  copy->parked.resize(componentValues_.size());
  copy->idEntries.resize(scratch_.size());
  copy->components.reserve(componentValues_.size());
  for (size_t i = 0; i < scratch_.size(); ++i) {
    GameObject& object = *scratch_[i];
    object.instance_ = copy.get();
    object.instanceIndex_ = i;
    for (const auto& c : object.components_) copy->components.push_back(c->GetHandle());
  }
  copy->slot = copies_.size();
  copies_.push_back(std::move(copy));
  // The peak never falls when copies are deleted. With room for 4 and a peak of 5, the idle list
  // below grows to 8 at once, and never past kMaxIdle through this reserve.
  mostCopies_ = std::max(mostCopies_, copies_.size());
  // Room for all of them to come back, made while the world grows rather than when they do.
  if (idle_.capacity() < std::min(mostCopies_, kMaxIdle))
    idle_.reserve(std::min(kMaxIdle, std::max(mostCopies_, 2 * idle_.capacity())));
}

void TemplatePool::Record(const std::vector<GameObject*>& objects) {
  // Set first so that the early return below leaves the template marked as not reusable; the
  // half-filled record is then never compared with another copy.
  state_ = State::Never;
  for (size_t i = 0; i < objects.size(); ++i) {
    const GameObject& object = *objects[i];
    const Transform& t = object.transform_;
    ObjectValues values{object.name_, object.tag_, t.localPosition_, t.localRotation_,
                        t.localScale_};
    // Only earlier objects need searching because parents come first. The root finds no match,
    // even when it hangs under an object outside the copy, and keeps -1.
    for (size_t p = 0; p < i; ++p)
      if (t.parent_ == &objects[p]->transform_) values.parent = static_cast<int>(p);
    values.layer = object.layer_;
    values.active = object.activeSelf_;
    // Start of this object's run in the flat component list: objects with 2, 0 and 3 components
    // start at 0, 2 and 2.
    values.firstComponent = componentValues_.size();
    values.componentCount = object.components_.size();
    objectValues_.push_back(std::move(values));
    for (const auto& c : object.components_) {
      const Component& component = *c;
      const ReuseReset reset = FindReuseReset(typeid(component));
      if (!reset || !fields_.Append(*c, objects)) return;
      componentValues_.push_back(ComponentValues{&typeid(component), reset, c->enabled_});
    }
  }
  state_ = State::Reusable;
}

// Requires the same object count and, at each position, the same component count and exact types.
// The index arithmetic in Keep, Park and Restore relies on this match.
bool TemplatePool::SameShape(const std::vector<GameObject*>& objects) const {
  if (objects.size() != objectValues_.size()) return false;
  for (size_t i = 0; i < objects.size(); ++i) {
    const ObjectValues& values = objectValues_[i];
    const auto& components = objects[i]->components_;
    if (components.size() != values.componentCount) return false;
    for (size_t k = 0; k < components.size(); ++k) {
      const Component& component = *components[k];
      if (typeid(component) != *componentValues_[values.firstComponent + k].type) return false;
    }
  }
  return true;
}

// Puts one object back as it was built. Say it was built with A, B, C, then B was parked and D
// gained: the list is A, C, D. The check finds A and C in order, so live is 2, D is cut off, and
// the refill gives A, B, C.
bool TemplatePool::Keep(GameObject& object, std::unique_ptr<GameObject>& owner,
                        ObjectsById::node_type& idEntry) {
  TemplateInstance& copy = *object.instance_;
  const size_t index = object.instanceIndex_;
  const ObjectValues& values = objectValues_[index];
  auto& components = object.components_;
  // The components still attached must be the copy's own, in build order, before any gained.
  size_t live = 0;
  bool unchanged = true;
  for (size_t k = 0; unchanged && k < values.componentCount; ++k) {
    const size_t recorded = values.firstComponent + k;
    if (copy.parked[recorded]) continue;
    unchanged =
        live < components.size() && components[live]->GetHandle() == copy.components[recorded];
    ++live;
  }
  if (!unchanged) {
    // The copy can no longer be matched to its record, so it is given up whole. Forget destroys
    // the record, so copy must not be touched after this.
    Forget(copy);
    return false;
  }
  // Components the copy gained in its life (a canvas its Awake adds) go with that life; the
  // next one adds them again, as a new copy would.
  components.resize(live);
  // From now on references to the old life read as none, as for a deleted object.
  object.ReleaseHandle();
  // Parked components had their handles released in Park, so only the attached ones are left to
  // do.
  for (const auto& c : components) c->ReleaseHandle();
  // The ones destroyed on their own go back in their places. The list held them all once, so it
  // has the room.
  components.resize(values.componentCount);
  // Filled from the back so that no component is overwritten before it has moved: from never
  // exceeds k. In the example C moves from 1 to 2, B lands in 1, and A stays.
  for (size_t k = values.componentCount, from = live; k-- > 0;) {
    std::unique_ptr<Component>& parked = copy.parked[values.firstComponent + k];
    if (parked)
      components[k] = std::move(parked);
    else if (--from != k)
      components[k] = std::move(components[from]);
  }
  copy.kept[index] = std::move(owner);
  copy.idEntries[index] = std::move(idEntry);
  // The copy becomes available only when its last object is in; until then the rest may still be
  // alive.
  if (++copy.keptCount < copy.objects.size()) return true;
  if (idle_.size() < kMaxIdle)
    idle_.push_back(&copy);
  else
    Delete(copy);
  // True even when the copy was just deleted, because owner has already been emptied and the
  // caller has nothing left to delete.
  return true;
}

void TemplatePool::Park(Component& component, std::unique_ptr<Component>& owner) {
  const GameObject& object = *component.owner_;
  TemplateInstance& copy = *object.instance_;
  const ObjectValues& values = objectValues_[object.instanceIndex_];
  for (size_t k = 0; k < values.componentCount; ++k) {
    const size_t recorded = values.firstComponent + k;
    if (copy.components[recorded] != component.GetHandle()) continue;
    // Released only after the comparison above, which needs the old handle to recognise the
    // component.
    component.ReleaseHandle();
    copy.parked[recorded] = std::move(owner);
    return;
  }
  // Gained during this life: it goes with it.
}

GameObject* TemplatePool::TakeIdle(Transform* parent) {
  if (idle_.empty()) return nullptr;
  TemplateInstance& copy = *idle_.back();
  idle_.pop_back();
  if (!Restore(copy)) {
    // The fields no longer walk as recorded: build afresh from now on.
    Delete(copy);
    state_ = State::Never;
    return nullptr;
  }
  // Hierarchy and active flags are settled before the scene gets any object back.
  Relink(copy, parent);
  for (size_t i = 0; i < copy.objects.size(); ++i)
    scene_.Readopt(std::move(copy.kept[i]), std::move(copy.idEntries[i]));
  // Moving the owners out left the kept entries null, so with the count at zero the copy can be
  // collected again.
  copy.keptCount = 0;
  return copy.objects.front();
}

// Works in two passes: every object and component is renewed and reset first, then the recorded
// fields are written. Fields therefore overwrite whatever a reset hook leaves, and are restored
// when all handles in the copy are already the new ones.
bool TemplatePool::Restore(TemplateInstance& copy) {
  size_t component = 0;
  for (size_t i = 0; i < copy.objects.size(); ++i) {
    GameObject& object = *copy.objects[i];
    const ObjectValues& values = objectValues_[i];
    object.Renew();
    object.name_.assign(values.name);
    object.tag_.assign(values.tag);
    object.layer_ = values.layer;
    object.activeSelf_ = values.active;
    object.pendingDestroy_ = false;
    object.destroyed_ = false;
    object.persistent_ = false;
    object.ForgetLookups();
    for (const auto& c : object.components_) {
      c->Renew();
      c->awoken_ = false;
      c->started_ = false;
      c->callbacksEnabled_ = false;
      c->pendingDestroy_ = false;
      c->destroyed_ = false;
      for (uint32_t& slot : c->listSlots_) slot = Component::kNotListed;
      const ComponentValues& recorded = componentValues_[component++];
      c->enabled_ = recorded.enabled;
      recorded.reset(*c);
    }
  }
  // Carried across all calls, so components must be visited in the order Record appended them.
  size_t cursor = 0;
  size_t handle = 0;
  for (GameObject* object : copy.objects) {
    for (const auto& c : object->components_) {
      if (!fields_.RestoreNext(*c, copy.objects, cursor)) return false;
      // Keep and Park recognise components by these handles, so the ones from the last life must
      // be replaced.
      copy.components[handle++] = c->GetHandle();
    }
  }
  return true;
}

// Rebuilds the links from the recorded parent indexes. Attaching in build order also restores the
// order of siblings, whatever the last life did to it.
void TemplatePool::Relink(TemplateInstance& copy, Transform* parent) {
  for (GameObject* object : copy.objects) object->transform_.children_.clear();
  for (size_t i = 0; i < copy.objects.size(); ++i) {
    const ObjectValues& values = objectValues_[i];
    GameObject& object = *copy.objects[i];
    Transform& t = object.transform_;
    t.parent_ = values.parent < 0 ? parent : &copy.objects[values.parent]->transform_;
    if (t.parent_) t.parent_->children_.push_back(&t);
    t.localPosition_ = values.position;
    t.localRotation_ = values.rotation;
    t.localScale_ = values.scale;
    t.dirty_ = true;
    // Reads the parent's flag, which is already up to date because parents are handled first.
    object.activeInHierarchy_ =
        object.activeSelf_ && (!t.parent_ || t.parent_->gameObject().ActiveInHierarchy());
  }
  // The loop set dirty_ directly, which tells no listener; this call raises the root's change
  // count and notifies its listener.
  copy.objects.front()->transform_.MarkDirty();
}

// Objects still alive lose their link to the copy and are later destroyed like ordinary ones;
// those already kept are deleted now.
void TemplatePool::Forget(TemplateInstance& copy) {
  for (size_t i = 0; i < copy.objects.size(); ++i)
    if (!copy.kept[i]) copy.objects[i]->instance_ = nullptr;
  Delete(copy);
}

void TemplatePool::Delete(TemplateInstance& copy) {
  for (auto& object : copy.kept) object.reset();
  // Read before the record goes: the assignment below, or pop_back, destroys copy. With 4 copies
  // and slot 1, the one in slot 3 moves to 1 and its slot is updated. Callers make sure copy is
  // not in idle_.
  const size_t slot = copy.slot;
  if (slot + 1 != copies_.size()) {
    copies_[slot] = std::move(copies_.back());
    copies_[slot]->slot = slot;
  }
  copies_.pop_back();
}

}  // namespace engine
