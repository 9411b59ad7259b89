/*
 * Fills one shared dialog window for whichever object opened it and routes the player's choice
 * back through the apply callback. Initialize replaces the previous object's buttons, text and
 * picture, and each new button leads to OnPressed, which applies the choice and then calls Close.
 * CloseButton is the separate way out without a choice. Both exits switch the object's camera off,
 * hide the window and finally tell the interaction that the dialog closed.
 */
#include "game/interactive/ObjectInteractionDialogUI.h"

#include "engine/content/ContentLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsWrap.h"
#include "game/core/GameData.h"
#include "game/interactive/ActionMediator.h"
#include "game/interactive/FlowingObjectInteraction.h"
#include "game/interactive/FolowingObjectnteractionButton.h"
#include "game/publisher/Vorlane.h"
#include "game/ship/CharacterHealth.h"

namespace game {

void ObjectInteractionDialogUI::Fields(engine::FieldVisitor& v) {
  v.Field("window", window);
  v.Field("buttonsRoot", buttonsRoot);
  v.Field("button", button);
  v.Field("adsButton", adsButton);
  v.Field("buttonSpacing", buttonSpacing);
  v.Field("description", description);
  v.Field("portrait", portrait);
  v.Field("closeButton", closeButton);
}

void ObjectInteractionDialogUI::Awake() {
  if (engine::Button* target = closeButton.Get())
    closeToken_ = target->AddListener([this] { CloseButton(); });
  // The event belongs to the CharacterHealth class, not to this dialog, and the handler captures
  // this, so OnDestroy must unsubscribe it. The IsOpen test keeps a sinking ship from sending
  // OnDialogClosed for a dialog that is not showing.
  dieToken_ = CharacterHealth::CharacterDie.Subscribe([this] {
    if (IsOpen()) Close();
  });
}

void ObjectInteractionDialogUI::OnDestroy() {
  if (engine::Button* target = closeButton.Get()) target->RemoveListener(closeToken_);
  CharacterHealth::CharacterDie.Unsubscribe(dieToken_);
}

// Falls back to this component's own object when no window is set, so callers always have
// something to show or hide.
engine::GameObject& ObjectInteractionDialogUI::Window() const {
  engine::GameObject* shown = window.Get();
  return shown ? *shown : gameObject();
}

bool ObjectInteractionDialogUI::IsOpen() const {
  return Window().ActiveSelf();
}

void ObjectInteractionDialogUI::Show() {
  if (!IsOpen()) Window().SetActive(true);
}

// Destroys only the buttons that still exist; a reference whose button is already gone reads as
// null and is just dropped from the list.
void ObjectInteractionDialogUI::ClearButtons() {
  for (const engine::Ref<FolowingObjectnteractionButton>& made : buttons_)
    if (FolowingObjectnteractionButton* live = made.Get()) scene().Destroy(live->gameObject());
  buttons_.clear();
}

void ObjectInteractionDialogUI::Initialize(
    FlowingObjectInteraction& interaction,
    const std::vector<std::shared_ptr<ActionMediator>>& actions, ApplyCallback onActionApply) {
  // The old buttons go first, which also empties buttons_, whose size places the new ones below.
  ClearButtons();
  interaction_ = &interaction;
  actions_ = actions;
  onActionApply_ = std::move(onActionApply);
  engine::GameObject* root = buttonsRoot.Get() ? buttonsRoot.Get() : &Window();
  for (const std::shared_ptr<ActionMediator>& mediator : actions_) {
    std::shared_ptr<const engine::Template> look;
    // The look is chosen in order: the choice's own template, then adsButton if the choice is paid
    // by advert, then the default button. A choice with none of these gets no button.
    if (!mediator->buttonTemplate.empty())
      look = runtime().Content().LoadTemplate(mediator->buttonTemplate);
    if (!look && mediator->IsAdvertPaid() && adsButton) look = adsButton.value;
    if (!look) look = button.value;
    if (!look) continue;
    engine::GameObject* object = scene().Instantiate(*look, &root->transform());
    if (!object) continue;
    object->transform().SetLocalScale(engine::Vector3{1, 1, 1});
    // The offset counts the buttons made so far, so a skipped choice leaves no gap. With a spacing
    // of 140 the first three buttons sit at 0, -140 and -280.
    if (auto* rect = object->GetComponent<engine::RectTransform>())
      rect->anchoredPosition = {0.0f, -buttonSpacing * static_cast<float>(buttons_.size())};
    auto* choice = object->GetComponent<FolowingObjectnteractionButton>();
    if (!choice) continue;
    // The button holds the choice weakly, so it does not prolong its life; a tap after the choice
    // is gone does nothing.
    const std::weak_ptr<ActionMediator> weak = mediator;
    choice->Initialize(
        [this, weak] {
          std::shared_ptr<ActionMediator> live = weak.lock();
          if (!live) return;
          // With no advert ready the tap only plays the loading animation and the dialog stays:
          // closing it would leave the interface hidden with no popup coming to restore it.
          if (live->IsAdvertPaid() && !Vorlane::isRewardedAvailable(AdsActionMediator::kPlacement))
            return;
          OnPressed(live);
        },
        mediator->buttonTxt);
    buttons_.emplace_back(choice);
  }
  if (engine::Text* text = description.Get()) text->SetText(interaction.Description());
  if (engine::Image* picture = portrait.Get()) {
    // An empty sprite name hides the picture, so the portrait of the previously shown object
    // cannot linger.
    const bool shown = !interaction.portraitSprite.empty();
    if (shown) picture->SetSprite(interaction.portraitSprite);
    if (picture->gameObject().ActiveSelf() != shown) picture->gameObject().SetActive(shown);
  }
  AnalyticsWrap::SendRewardedOfferEvent(AdsActionMediator::kPlacement);
}

void ObjectInteractionDialogUI::OnPressed(const std::shared_ptr<ActionMediator>& mediator) {
  // The callback runs from a local copy, so it stays valid even if applying the choice leads to
  // another Initialize that replaces the member. Close comes after it, so the interaction hears of
  // the closing once the choice has been applied.
  if (auto apply = onActionApply_) apply(mediator);
  Close();
}

void ObjectInteractionDialogUI::SetCameraActive(bool active) const {
  // The camera belongs to the interaction, so a missing interaction or one without a camera makes
  // this a no-op.
  FlowingObjectInteraction* interaction = interaction_.Get();
  engine::GameObject* cam = interaction ? interaction->cam.Get() : nullptr;
  if (cam && cam->ActiveSelf() != active) cam->SetActive(active);
}

void ObjectInteractionDialogUI::Close() {
  SetCameraActive(false);
  if (IsOpen()) Window().SetActive(false);
  if (FlowingObjectInteraction* interaction = interaction_.Get()) interaction->OnDialogClosed();
}

// Repeats the steps of Close rather than calling it, adding the marker and the interface before
// the final OnDialogClosed, so the interaction is notified when both are already back.
void ObjectInteractionDialogUI::CloseButton() {
  SetCameraActive(false);
  FlowingObjectInteraction* interaction = interaction_.Get();
  if (interaction)
    if (engine::GameObject* marker = interaction->alarmObj.Get()) marker->SetActive(true);
  if (IsOpen()) Window().SetActive(false);
  if (GameData* data = scene().FindObjectOfType<GameData>(true)) data->SwithActiveGUI(true);
  if (interaction) interaction->OnDialogClosed();
}

}  // namespace game
