/*
 * Gives an object's animator its own cycle offset and speed by writing two random float parameters
 * in Start; the parameter names and ranges are fields.
 */
#include "game/ui/AnimationRandomOffset.h"

#include "engine/anim/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace game {

void AnimationRandomOffset::Fields(engine::FieldVisitor& v) {
  v.Field("animator", animator);
  v.Field("offsetName", offsetName);
  v.Field("randomOffsetValue", randomOffsetValue);
  v.Field("speedName", speedName);
  v.Field("randomSpeedValue", randomSpeedValue);
}

void AnimationRandomOffset::Start() {
  if (!animator) animator = GetComponent<engine::Animator>();
  engine::Animator* anim = animator.Get();
  // An object without an animator is left alone.
  if (!anim) return;
  engine::Random& rng = runtime().Rng();
  anim->SetFloat(offsetName, rng.Range(0.0f, randomOffsetValue));
  // The range is centred on 1, so the default 0.1 gives 0.9 to 1.1.
  anim->SetFloat(speedName, rng.Range(1.0f - randomSpeedValue, 1.0f + randomSpeedValue));
}

}  // namespace game
