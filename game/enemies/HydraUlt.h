#pragma once
// Enemies: the hydra's charge zone, a trigger around the charging hydra. It follows the hydra
// along the sea and tells it, once, when the ship's hull comes inside (the heavy blow).
//
// It is not the hydra's child: the ship treats every volume under an enemy as the enemy's body.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace game {

class Hydra;

class HydraUlt : public engine::Component {
 public:
  /// The charging hydra.
  engine::Ref<Hydra> hydra;

  /// The zone's height above the sea.
  static constexpr float kHeight = 1.0f;

  void Fields(engine::FieldVisitor& v) override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  bool struck_ = false;
};

}  // namespace game
