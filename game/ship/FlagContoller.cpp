/*
 * Moves its object part of the way to the target each frame; without a target it stays put.
 */
#include "game/ship/FlagContoller.h"

#include "engine/content/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace game {

void FlagContoller::Fields(engine::FieldVisitor& v) {
  v.Field("target", target);
  v.Field("speed", speed);
  v.Field("distance", distance);
}

void FlagContoller::Update() {
  engine::GameObject* follow = target.Get();
  if (!follow) return;
  // Clamped so a long frame cannot overshoot. Speed 5 at 0.02 s closes a tenth of the gap.
  const float t = engine::Mathf::Clamp01(runtime().Clock().DeltaTime() * speed);
  transform().SetPosition(
      engine::Vector3::Lerp(transform().Position(), follow->transform().Position(), t));
}

}  // namespace game
