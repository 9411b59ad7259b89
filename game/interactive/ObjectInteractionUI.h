#pragma once
// Interactive sea objects: the floating button over an object, shown while the ship is in the
// object's range and the object allows interaction. A tap opens the object's dialog.

#include <memory>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/interactive/ObjectInteractionDialogUI.h"

namespace engine {
class Button;
}

namespace game {

class ActionMediator;
class FlowingObjectInteraction;
class UILinkToWorldPosition;

class ObjectInteractionUI : public engine::Component {
 public:
  /// Keeps the button over the object.
  engine::Ref<UILinkToWorldPosition> pos;
  /// The dialog it opens; none finds the scene's dialog on opening.
  engine::Ref<ObjectInteractionDialogUI> dialog;
  /// The button itself.
  engine::Ref<engine::Button> button;

  /// Remembers the object, its choices and the apply callback.
  void Initialize(FlowingObjectInteraction& interaction,
                  std::vector<std::shared_ptr<ActionMediator>> actions,
                  ObjectInteractionDialogUI::ApplyCallback onActionApply);
  /// Hides the interface, opens the dialog for the object, switches to the close-up camera and
  /// hides the attention marker and this button.
  void OpenDialogScreen();

  void Fields(engine::FieldVisitor& v) override;
  /// A reused button belongs to no object until initialised again.
  void ResetForReuse();
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Ref<FlowingObjectInteraction> interaction_;
  std::vector<std::shared_ptr<ActionMediator>> actions_;
  ObjectInteractionDialogUI::ApplyCallback onActionApply_;
  engine::EventToken clickToken_;
};

}  // namespace game
