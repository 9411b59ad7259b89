#pragma once
// A reward button that pulses only while it can be pressed: when shown, its animator runs if the
// button is interactable; otherwise the animator stops and the button is back at scale 1.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace game {

class TakeRewardButtonBounds : public engine::Component {
 public:
  /// Both found on this object when not set.
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Animator> animator;

  void Fields(engine::FieldVisitor& v) override;
  void OnEnable() override;
};

}  // namespace game
