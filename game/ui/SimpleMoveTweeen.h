#pragma once
// A panel that fades and slides in along two curves: over `Time` seconds its group's alpha
// follows `alphaCurve` and its rectangle moves from `startPosition` to `endPosition` by
// `positionCurve` (both read over 0..1). With `UseOnEnable` it restarts whenever it is shown,
// after `delayPerPosition` seconds per active sibling before it, so a list slides in row by row.

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class SimpleMoveTweeen : public engine::Component {
 public:
  bool UseOnEnable = true;
  engine::Ref<engine::CanvasGroup> group;
  engine::Ref<engine::RectTransform> rect;
  engine::Vector2 startPosition;
  engine::Vector2 endPosition;
  float delayPerPosition = 0.0f;
  float Time = 1.0f;
  engine::AnimationCurve alphaCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve positionCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  bool repeat = false;
  /// Set when a run has ended; cleared when hidden.
  bool IsFinished = false;

  /// Puts the panel at its start (alpha 0, start position) and plays.
  void Play();
  /// Applies the curves at `t` (0..1).
  void Apply(float t);

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Run(float wait);
};

}  // namespace game
