#pragma once
// A tab's switch animation: follows its toggle with the animator bool "Switch".

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Toggle;
}  // namespace engine

namespace game {

class ToggleTween : public engine::Component {
 public:
  static constexpr const char* kSwitchParameter = "Switch";

  /// The animator driven (the one on this object when not set).
  engine::Ref<engine::Animator> animator;
  /// The toggle followed while enabled (the one on this object when not set; may be none).
  engine::Ref<engine::Toggle> toggle;

  /// Sets the animator bool "Switch" to `state`.
  void ToggleChanged(bool state);

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::EventToken token_;
};

}  // namespace game
