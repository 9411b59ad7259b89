/*
 * Each Update polls the child count and, after a short quiet period, has the enabler re-evaluate;
 * a slower, optional count of active children does the same without the delay.
 */
#include "game/ui/ScrollListener.h"

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "game/ui/ScrollEnabler.h"

namespace game {

void ScrollListener::Fields(engine::FieldVisitor& v) {
  v.Field("enabler", enabler);
  v.Field("countActiveChildren", countActiveChildren);
}

void ScrollListener::Start() {
  if (!enabler) enabler = gameObject().GetComponentInParent<ScrollEnabler>();
  // Taking both counts here keeps rows already present at the start from being reported as a
  // change.
  childCount_ = transform().ChildCount();
  activeCount_ = ActiveChildren();
}

void ScrollListener::Update() {
  const float dt = runtime().Clock().DeltaTime();
  // Children are polled: the scene has no "children changed" notification, and a count is cheap.
  if (const int count = transform().ChildCount(); count != childCount_) {
    childCount_ = count;
    // A further change restarts the wait, so a burst of new rows leads to one Evaluate: after
    // changes at 0 and 0.05 seconds it runs at about 0.15.
    pending_ = kDelay;
  } else if (pending_ >= 0.0f) {
    pending_ -= dt;
    if (pending_ <= 0.0f) {
      pending_ = -1.0f;
      Notify();
    }
  }
  if (!countActiveChildren) return;
  countTimer_ += dt;
  if (countTimer_ < kCountPeriod) return;
  countTimer_ = 0.0f;
  if (const int active = ActiveChildren(); active != activeCount_) {
    activeCount_ = active;
    Notify();
  }
}

int ScrollListener::ActiveChildren() const {
  int active = 0;
  for (const engine::Transform* child : transform().Children())
    active += child->gameObject().ActiveSelf() ? 1 : 0;
  return active;
}

void ScrollListener::Notify() {
  if (ScrollEnabler* target = enabler.Get()) target->Evaluate();
}

}  // namespace game
