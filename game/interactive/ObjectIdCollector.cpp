/*
 * Builds its id map lazily: both public entry points run Collect first, and Collect feeds every
 * ObjectId found back through TryAddObject, so gathered and hand-added objects pass the same
 * duplicate check.
 */
#include "game/interactive/ObjectIdCollector.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/interactive/ObjectId.h"

namespace game {

const FlowingObjectDataMediator::ObjectsMap& ObjectIdCollector::Map() {
  Collect();
  return map_;
}

void ObjectIdCollector::Collect() {
  if (collected_) return;
  // Set before the loop, because TryAddObject calls Collect again and would otherwise recurse
  // without end.
  collected_ = true;
  std::vector<ObjectId*> ids;
  gameObject().GetComponentsInChildren(ids, true);
  for (ObjectId* objectId : ids) TryAddObject(objectId);
}

void ObjectIdCollector::TryAddObject(ObjectId* objectId) {
  if (!objectId) return;
  Collect();
  std::vector<engine::Ref<engine::GameObject>>& list = map_[objectId->id];
  engine::GameObject* object = &objectId->gameObject();
  // Several objects may share an id, but each is listed once under it.
  const bool known = std::any_of(list.begin(), list.end(),
                                 [object](const auto& ref) { return ref.Get() == object; });
  if (!known) list.emplace_back(object);
}

}  // namespace game
