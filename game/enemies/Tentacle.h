#pragma once
// Enemies: one of the kraken's tentacles. It rises where the ship stood when it was raised and
// hurts the ship's hull (BaseCharacterCollider) while the hull stays over it, at most once every
// damageTimeFrameMs; sailing off the spot is the defence. The kraken removes it after its
// lifetime; it also goes at once when its kraken dies, so a sinking monster hurts no one.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace game {

class Kraken;

class Tentacle : public engine::Component {
 public:
  /// The kraken that raised it (its level, kind and tick tuning).
  engine::Ref<Kraken> kraken;
  /// Milliseconds since the last tick.
  float damageFrameTimer = 0.0f;
  /// The hull is inside.
  bool isNeedToDamage = false;
  /// Seconds it lives (set by the kraken; the visual sinks back just before).
  float lifeTime = 0.0f;

  /// Seconds of the rise out of the water and of the sinking back.
  static constexpr float kRiseTime = 0.35f;

  /// The ship takes `damage` at the kraken's level and kind.
  void ToDamage(int damage);

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  engine::Routine SinkBeforeTheEnd();
};

}  // namespace game
