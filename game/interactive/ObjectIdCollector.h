#pragma once
// Interactive sea objects: gathers, once, every ObjectId below this object (inactive ones too)
// into a map from id to their scene objects.

#include "engine/scene/Component.h"
#include "game/interactive/FlowingObjectDataMediator.h"

namespace game {

class ObjectId;

class ObjectIdCollector : public engine::Component {
 public:
  /// The map, gathered on first use.
  const FlowingObjectDataMediator::ObjectsMap& Map();
  /// Adds one more object (a bubble kept outside this subtree, say); ignored when none.
  void TryAddObject(ObjectId* objectId);

 private:
  void Collect();

  FlowingObjectDataMediator::ObjectsMap map_;
  bool collected_ = false;
};

}  // namespace game
