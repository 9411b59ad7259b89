#pragma once
// The first-island hint that moves away once the player touches the screen: its animator is off
// at first; on the first touch (or joystick hold), after `startTime` seconds the animator runs,
// a second later OnIUMoved is raised and the animator stops. It reacts once.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace game {

class UIIntutorialIsland : public engine::Component {
 public:
  /// Raised once the hint has moved away.
  static engine::Event<> OnIUMoved;

  float startTime = 1.0f;
  /// The hint's animator (the one on this object when not set).
  engine::Ref<engine::Animator> animator;

  /// True once the first touch was seen.
  bool HasReacted() const { return reacted_; }

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

 private:
  engine::Routine MoveAway();
  bool reacted_ = false;
};

}  // namespace game
