#pragma once
// Interactive sea objects: the dialog of an object, one per scene. It shows the object's text
// and one button per choice; a choice is applied (and marked applied) and the dialog closes
// with the interface left hidden, for the reward popup that follows to restore it. The close
// button instead restores the interface and the object's attention marker. The dialog also
// closes when the player ship sinks.

#include <functional>
#include <memory>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ActionMediator;
class FlowingObjectInteraction;
class FolowingObjectnteractionButton;

class ObjectInteractionDialogUI : public engine::Component {
 public:
  using ApplyCallback = std::function<void(const std::shared_ptr<ActionMediator>&)>;

  /// The visible dialog, shown and hidden (this object stays active to keep listening).
  engine::Ref<engine::GameObject> window;
  /// Where the choice buttons are created, stacked from the top.
  engine::Ref<engine::GameObject> buttonsRoot;
  /// The default choice button (a FolowingObjectnteractionButton) ...
  engine::TemplateRef button;
  /// ... and the one for advert-paid choices; none uses the default.
  engine::TemplateRef adsButton;
  /// Distance between the centres of stacked buttons.
  float buttonSpacing = 140.0f;
  /// The object's text, and its picture (hidden for an object without one).
  engine::Ref<engine::Text> description;
  engine::Ref<engine::Image> portrait;
  /// The close button.
  engine::Ref<engine::Button> closeButton;

  /// Rebuilds the choice buttons for `interaction` and shows its text; reports the offer.
  void Initialize(FlowingObjectInteraction& interaction,
                  const std::vector<std::shared_ptr<ActionMediator>>& actions,
                  ApplyCallback onActionApply);
  /// A choice was tapped: apply it, then Close().
  void OnPressed(const std::shared_ptr<ActionMediator>& mediator);
  /// Hides the dialog and the close-up camera; the interface stays hidden.
  void Close();
  /// Hides the dialog and the camera, shows the object's marker and restores the interface.
  void CloseButton();
  /// Shows the dialog.
  void Show();
  bool IsOpen() const;
  /// The buttons made by the last Initialize.
  const std::vector<engine::Ref<FolowingObjectnteractionButton>>& Buttons() const {
    return buttons_;
  }

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::GameObject& Window() const;
  void ClearButtons();
  void SetCameraActive(bool active) const;

  engine::Ref<FlowingObjectInteraction> interaction_;
  std::vector<std::shared_ptr<ActionMediator>> actions_;
  ApplyCallback onActionApply_;
  std::vector<engine::Ref<FolowingObjectnteractionButton>> buttons_;
  engine::EventToken closeToken_;
  engine::EventToken dieToken_;
};

}  // namespace game
