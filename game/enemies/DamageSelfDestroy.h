#pragma once
// Enemies: a floating pop-up text (damage, regeneration, a dodge). It rises at 100 units per
// second along its up axis and removes itself once its vertical scale has shrunk to 0. The shrink
// is the pop-up's own animation: `shrinkSeconds` > 0 plays it here as a scale tween (headless runs
// have no animation clips), 0 leaves it to an animation that scales the object.

#include "engine/scene/Component.h"

namespace game {

class DamageSelfDestroy : public engine::Component {
 public:
  /// Canvas units per second upward.
  float riseSpeed = 100.0f;
  /// Seconds of the shrink to a flat line (0: an animation does it).
  float shrinkSeconds = 0.8f;

  void Fields(engine::FieldVisitor& v) override;
  /// Reusable as it is: its state is its fields.
  void ResetForReuse() {}
  void Start() override;
  void Update() override;
};

}  // namespace game
