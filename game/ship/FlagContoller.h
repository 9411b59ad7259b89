#pragma once
// Ship appearance: a follower that makes flags and similar parts trail behind their target.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class FlagContoller : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;
  /// Fraction per second (times frame time) of the gap closed each frame.
  float speed = 0.0f;
  /// Not used by any rule.
  float distance = 10.0f;

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;
};

}  // namespace game
