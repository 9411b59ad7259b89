#pragma once
// Enemies: the burning end of the reptile's beam, a trigger that burns the ship's hull while it
// touches: once on first touch when the reptile says so, then every timeBetweenDamageMs, at the
// reptile's level and kind. The beam moves it and removes it.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace game {

class Godzilla;

class LaserDamageObject : public engine::Component {
 public:
  /// The reptile whose beam this is.
  engine::Ref<Godzilla> godzilla;
  /// Seconds the hull has been inside since the last burn.
  float timer = 0.0f;

  void Fields(engine::FieldVisitor& v) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;

 private:
  void Burn();
};

}  // namespace game
