/*
 * Start begins the vertical shrink, and Update moves the object until its height reaches zero,
 * then destroys it. That height is the only end signal, so without a shrink the object stays.
 */
#include "game/enemies/DamageSelfDestroy.h"

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

namespace game {

void DamageSelfDestroy::Fields(engine::FieldVisitor& v) {
  v.Field("riseSpeed", riseSpeed);
  v.Field("shrinkSeconds", shrinkSeconds);
}

void DamageSelfDestroy::Start() {
  if (shrinkSeconds <= 0.0f) return;
  engine::Transform& t = transform();
  const engine::Vector3 scale = t.LocalScale();
  engine::Tweens::Scale(t, engine::Vector3{scale.x, 0.0f, scale.z}, shrinkSeconds)
      .SetEase(engine::Ease::InQuad);
}

void DamageSelfDestroy::Update() {
  engine::Transform& t = transform();
  const float dt = runtime().Clock().DeltaTime();
  // Up is turned by the local rotation, so tilted text drifts along its tilt.
  t.SetLocalPosition(t.LocalPosition() +
                     t.LocalRotation() * engine::Vector3::Up() * (riseSpeed * dt));
  if (t.LocalScale().y <= 0.0f) scene().Destroy(gameObject());
}

}  // namespace game
