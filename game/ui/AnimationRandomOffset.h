#pragma once
// Desynchronises looping animations of identical objects (floating barrels, gulls): a random
// cycle offset and a slightly random speed, set once when the object starts.

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace game {

class AnimationRandomOffset : public engine::Component {
 public:
  /// The animator (the one on this object when not set).
  engine::Ref<engine::Animator> animator;
  /// Float parameter set to a value from 0 to randomOffsetValue.
  std::string offsetName = "CircleOffset";
  float randomOffsetValue = 1.0f;
  /// Float parameter set to a value from 1 - randomSpeedValue to 1 + randomSpeedValue.
  std::string speedName = "Speed";
  float randomSpeedValue = 0.1f;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
};

}  // namespace game
