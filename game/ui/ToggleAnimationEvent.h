#pragma once
// Keeps a switch's animation in step with its toggle: the "on" state while on, the "off" state
// while off, from the start and after every change.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Toggle;
}  // namespace engine

namespace game {

class ToggleAnimationEvent : public engine::Component {
 public:
  /// The toggle followed (the one on this object when not set).
  engine::Ref<engine::Toggle> toggle;
  /// The animator played (the one on this object when not set).
  engine::Ref<engine::Animator> animator;
  /// States played for on and off.
  std::string stateOn = "ON";
  std::string stateOff = "OFF";

  /// Plays the state that matches the toggle now.
  void Refresh();

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::EventToken token_;
};

}  // namespace game
