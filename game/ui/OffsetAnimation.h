#pragma once
// Staggered entrance of a group: on start every animator below is stopped and hidden; after
// `startDelay` seconds they are shown and started one by one, `delay` seconds apart.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace game {

class OffsetAnimation : public engine::Component {
 public:
  float startDelay = 0.0f;
  float delay = 0.1f;

  /// The animators it runs, in hierarchy order (found on start).
  const std::vector<engine::Ref<engine::Animator>>& Animators() const { return animators_; }

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

 private:
  engine::Routine ShowOneByOne();
  std::vector<engine::Ref<engine::Animator>> animators_;
};

}  // namespace game
