/*
 * Play puts the panel at its start, counts the active siblings ahead of it and starts Run, which
 * waits for the panel's turn and then applies both curves frame by frame.
 */
#include "game/ui/SimpleMoveTweeen.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

void SimpleMoveTweeen::Fields(engine::FieldVisitor& v) {
  v.Field("UseOnEnable", UseOnEnable);
  v.Field("group", group);
  v.Field("rect", rect);
  v.Field("startPosition", startPosition);
  v.Field("endPosition", endPosition);
  v.Field("delayPerPosition", delayPerPosition);
  v.Field("Time", Time);
  v.Field("alphaCurve", alphaCurve);
  v.Field("positionCurve", positionCurve);
  v.Field("repeat", repeat);
}

void SimpleMoveTweeen::Awake() {
  if (!group) group = GetComponent<engine::CanvasGroup>();
  if (!rect) rect = GetComponent<engine::RectTransform>();
}

void SimpleMoveTweeen::OnEnable() {
  if (UseOnEnable) Play();
}

void SimpleMoveTweeen::OnDisable() {
  IsFinished = false;
}

void SimpleMoveTweeen::Play() {
  IsFinished = false;
  // Applied before the wait, so a row waiting for its turn holds the start pose instead of showing
  // the one it had last.
  Apply(0.0f);
  int before = 0;
  if (const engine::Transform* parent = transform().Parent()) {
    for (const engine::Transform* sibling : parent->Children()) {
      if (sibling == &transform()) break;
      if (sibling->gameObject().ActiveSelf()) ++before;
    }
  }
  // With delayPerPosition 0.1, a row with three active siblings before it waits 0.3 seconds;
  // hidden siblings do not count.
  StartRoutine(Run(delayPerPosition * static_cast<float>(before)));
}

void SimpleMoveTweeen::Apply(float t) {
  if (engine::CanvasGroup* g = group.Get())
    g->alpha = std::clamp(alphaCurve.Evaluate(t), 0.0f, 1.0f);
  if (engine::RectTransform* r = rect.Get()) {
    // Unlike the alpha, k is not clamped, so a curve may overshoot: from 0 to 100, a k of 1.1
    // gives 110.
    const float k = positionCurve.Evaluate(t);
    r->anchoredPosition = startPosition + (endPosition - startPosition) * k;
  }
}

engine::Routine SimpleMoveTweeen::Run(float wait) {
  if (wait > 0.0f) co_await engine::WaitForSeconds{wait};
  do {
    // A zero or negative time jumps straight to the end.
    for (float elapsed = 0.0f; Time > 0.0f && elapsed < Time;) {
      Apply(elapsed / Time);
      co_await engine::WaitForNextFrame{};
      elapsed += runtime().Clock().DeltaTime();
    }
    // The loop stops once elapsed reaches Time without applying that last step, so this call lands
    // the panel exactly on the end of both curves.
    Apply(1.0f);
  } while (repeat && Time > 0.0f);  // a timeless repeat would never yield
  IsFinished = true;
}

}  // namespace game
