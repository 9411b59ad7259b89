/*
 * Start collects the animators of the objects below and hides them at once; the ShowOneByOne
 * routine then reveals them in list order, so the list must be complete before it runs.
 */
#include "game/ui/OffsetAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"

namespace game {

void OffsetAnimation::Fields(engine::FieldVisitor& v) {
  v.Field("startDelay", startDelay);
  v.Field("delay", delay);
}

void OffsetAnimation::Start() {
  animators_.clear();
  std::vector<engine::Animator*> found;
  gameObject().GetComponentsInChildren(found, true);
  for (engine::Animator* animator : found) {
    // Only the animators below: this object's own one (if any) plays as usual.
    if (&animator->gameObject() == &gameObject()) continue;
    animator->SetEnabled(false);
    animator->gameObject().SetActive(false);
    animators_.emplace_back(animator);
  }
  StartRoutine(ShowOneByOne());
}

engine::Routine OffsetAnimation::ShowOneByOne() {
  if (startDelay > 0.0f) co_await engine::WaitForSeconds{startDelay};
  for (size_t i = 0; i < animators_.size(); ++i) {
    // The gap comes before each entry except the first: with startDelay 0.5 and delay 0.1, three
    // animators appear at about 0.5, 0.6 and 0.7 seconds.
    if (i > 0 && delay > 0.0f) co_await engine::WaitForSeconds{delay};
    if (engine::Animator* animator = animators_[i].Get()) {
      animator->gameObject().SetActive(true);
      animator->SetEnabled(true);
    }
  }
}

}  // namespace game
