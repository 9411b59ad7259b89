#pragma once
// Base of the full-screen popups: shown and hidden as a whole object, with an optional close
// button that hides it.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace game {

class BasePopup : public engine::Component {
 public:
  /// Hides the popup when pressed (optional).
  engine::Ref<engine::Button> closeButton;

  /// Shows the popup.
  virtual void Open();
  /// Hides the popup.
  virtual void Close();
  /// True while the popup's object is shown.
  bool IsOpen() const;

  void Fields(engine::FieldVisitor& v) override;
  /// Wires the close button. Subclasses that override Awake call this first.
  void Awake() override;
  void OnDestroy() override;

 protected:
  /// The fields every popup shares; subclasses call it from their Fields().
  void BasePopupFields(engine::FieldVisitor& v);

 private:
  engine::EventToken closeToken_;
};

}  // namespace game
