/*
 * Connects one object's floating button to the shared dialog. Initialize stores the object, its
 * choices and the apply callback; nothing is shown until a tap runs OpenDialogScreen, which hands
 * all three to the dialog. The interaction must therefore be set before a tap has any effect.
 */
#include "game/interactive/ObjectInteractionUI.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/core/GameData.h"
#include "game/interactive/FlowingObjectInteraction.h"
#include "game/ui/UILinkToWorldPosition.h"

namespace game {

void ObjectInteractionUI::Fields(engine::FieldVisitor& v) {
  v.Field("pos", pos);
  v.Field("dialog", dialog);
  v.Field("button", button);
}

void ObjectInteractionUI::ResetForReuse() {
  // With no interaction, OpenDialogScreen returns at once, so a tap cannot open the previous
  // object's dialog.
  interaction_ = nullptr;
  actions_.clear();
  onActionApply_ = nullptr;
  clickToken_ = engine::EventToken{};
}

void ObjectInteractionUI::Awake() {
  // References set by content win; only missing ones are looked up on this same object.
  if (!button) button = GetComponent<engine::Button>();
  if (!pos) pos = GetComponent<UILinkToWorldPosition>();
  if (engine::Button* target = button.Get())
    clickToken_ = target->AddListener([this] { OpenDialogScreen(); });
}

void ObjectInteractionUI::OnDestroy() {
  if (engine::Button* target = button.Get()) target->RemoveListener(clickToken_);
}

void ObjectInteractionUI::Initialize(FlowingObjectInteraction& interaction,
                                     std::vector<std::shared_ptr<ActionMediator>> actions,
                                     ObjectInteractionDialogUI::ApplyCallback onActionApply) {
  interaction_ = &interaction;
  actions_ = std::move(actions);
  onActionApply_ = std::move(onActionApply);
}

void ObjectInteractionUI::OpenDialogScreen() {
  FlowingObjectInteraction* interaction = interaction_.Get();
  // Both the object and the dialog are checked before the interface is hidden, since without a
  // dialog nothing would follow to bring it back.
  if (!interaction) return;
  if (!dialog) dialog = scene().FindObjectOfType<ObjectInteractionDialogUI>(true);
  ObjectInteractionDialogUI* window = dialog.Get();
  if (!window) return;
  if (GameData* data = scene().FindObjectOfType<GameData>(true)) data->SwithActiveGUI(false);
  window->Show();
  // The choices are passed as a copy, so this button keeps its own list and can open the dialog
  // again.
  window->Initialize(*interaction, actions_, onActionApply_);
  if (engine::GameObject* cam = interaction->cam.Get()) cam->SetActive(true);
  if (engine::GameObject* marker = interaction->alarmObj.Get()) marker->SetActive(false);
  interaction->OnDialogOpened();
}

}  // namespace game
