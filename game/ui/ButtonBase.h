#pragma once
// Base of the interface's behaviour buttons: finds the Button on its object when created and
// routes every click to OnButtonClick().

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace game {

class ButtonBase : public engine::Component {
 public:
  /// What a click does; nothing here.
  virtual void OnButtonClick() {}

  /// The button found on creation (none when the object has no Button).
  engine::Button* button() const;

  /// Finds the button and listens to it. Subclasses that override Awake call this first.
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Button> button_;
  engine::EventToken token_;
};

}  // namespace game
