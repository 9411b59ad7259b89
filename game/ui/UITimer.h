#pragma once
// A label that follows a world point: each frame after the world has moved it sits on the
// point's screen position. Unlike UILinkToWorldPosition it never hides itself.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/ui/WorldView.h"

namespace engine {
class GameObject;
}

namespace game {

class UITimer : public engine::Component {
 public:
  /// The followed object; none leaves the label where it is.
  engine::Ref<engine::GameObject> WorldPoint;

  void Fields(engine::FieldVisitor& v) override;
  /// Sorts the label beneath the interface (see UILinkToWorldPosition).
  void Awake() override;
  void LateUpdate() override;

 private:
  WorldView view_;
};

}  // namespace game
