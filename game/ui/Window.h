#pragma once
// An animated panel: plays "IN" when it starts; CloseWindow plays "OUT" and hides the panel once
// that animation has had time to run.

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace game {

class Window : public engine::Component {
 public:
  static constexpr const char* kInState = "IN";
  static constexpr const char* kOutState = "OUT";

  /// Seconds between "OUT" and hiding the panel.
  float TimeToDisable = 0.5f;
  /// The panel's animator (the one on this object when not set).
  engine::Ref<engine::Animator> animator;

  /// When shown: plays "OUT" and hides the panel after TimeToDisable seconds. Asking again while
  /// it closes changes nothing.
  void CloseWindow();
  /// True between CloseWindow and the panel being hidden.
  bool IsClosing() const { return closing_; }

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  engine::Routine HideLater();

  bool closing_ = false;
};

}  // namespace game
