/*
 * Plays one scene by polling: after a frame it looks up the objects it needs afresh, and the gift,
 * sea-object and chest steps run one after another, each on its own timers or flags. A flow that
 * spans several frames is carried by members such as the visited object and the gift-panel flag,
 * so a step does what it can now and returns. Nothing is played until the scene's interactive
 * objects have started. Counters of gifts, rewards and chests run on across scenes.
 */
#include "app/sim/OfferPlayer.h"

#include <cstdio>
#include <vector>

#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameData.h"
#include "game/core/Wallet.h"
#include "game/interactive/FlowingObjectInteraction.h"
#include "game/interactive/FolowingObjectnteractionButton.h"
#include "game/interactive/InterractionObjectActionPopup.h"
#include "game/interactive/ObjectInteractionDialogUI.h"
#include "game/interactive/ObjectInteractionUI.h"
#include "game/offers/GiftPopup.h"
#include "game/offers/GiftPopupOffer.h"
#include "game/offers/ShipUpdrageCoinsOffer.h"
#include "game/publisher/Vorlane.h"

namespace app {

OfferPlayer::OfferPlayer(engine::Runtime& runtime, std::function<void(const std::string&)> report)
    : runtime_(runtime), report_(std::move(report)) {}

void OfferPlayer::Report(const std::string& what) {
  if (!report_) return;
  char when[32];
  std::snprintf(when, sizeof when, "t=%.1fs ", runtime_.Clock().Time());
  report_(when + what);
}

std::string OfferPlayer::WalletText() const {
  const game::Wallet* wallet = game::Wallet::Instance();
  if (!wallet) return "no wallet";
  return std::to_string(wallet->GetCount(game::Currency::Gold)) + " gold, " +
         std::to_string(wallet->GetCount(game::Currency::Barrel)) + " barrels, " +
         std::to_string(wallet->GetCount(game::Currency::BlackMark)) + " black marks";
}

// True only when the widget exists and the UI system accepted the click; callers count or report a
// press only then.
bool OfferPlayer::Press(engine::Selectable* widget) {
  return widget && runtime_.Service<engine::UiSystem>().Click(*widget);
}

void OfferPlayer::AfterFrame() {
  game::GameData* data = runtime_.GetScene().FindObjectOfType<game::GameData>();
  if (!data || !game::Vorlane::isInitialized()) return;
  if (reportedScene_.Get() != &data->gameObject()) {  // a new island scene
    // Once every object has started, so its resumed state is known.
    for (game::FlowingObjectInteraction* object :
         runtime_.GetScene().FindObjectsOfType<game::FlowingObjectInteraction>())
      if (!object->dataMediator()) return;
    // Set only after the loop above has passed, so an early return repeats the whole check next
    // frame and no step plays before that.
    reportedScene_ = &data->gameObject();
    visiting_.Reset();
    nextObject_ = 0;
    // Both timers start from now, so the first visit comes 4 s and the first chest 30 s into the
    // scene at the earliest.
    lastVisit_ = lastChest_ = runtime_.Clock().Time();
    ReportResumedStates();
  }
  PlayGift();
  PlayObjects();
  PlayChest();
}

void OfferPlayer::ReportResumedStates() {
  for (game::FlowingObjectInteraction* object :
       runtime_.GetScene().FindObjectsOfType<game::FlowingObjectInteraction>()) {
    const game::FindingObjectState* state = object->currentState();
    Report("interactive object " + object->data.id + " starts in \"" +
           (state ? state->id : std::string("none")) + "\"");
  }
}

void OfferPlayer::PlayGift() {
  game::GiftPopup* gift = runtime_.GetScene().FindObjectOfType<game::GiftPopup>();
  if (!gift) return;
  game::GiftPopupOffer* button = gift->giftPopupOffer.Get();
  if (button && button->gameObject().ActiveInHierarchy()) {
    Press(button->button.Get());
    return;
  }
  if (!gift->IsRewardMainOpen()) {
    // The flag makes the offer and the closing one report each, though the panel stays open for
    // many frames.
    if (giftPanelSeen_) {
      giftPanelSeen_ = false;
      Report("gift panel closed; wallet " + WalletText());
    }
    return;
  }
  if (!giftPanelSeen_) {
    giftPanelSeen_ = true;
    const engine::Text* amount = gift->RewardText.Get();
    Report(std::string("gift offers ") + (amount ? amount->GetText() : "?") +
           (gift->Kind() == game::TypeReward::BlackCoin ? " black marks" : " gold"));
  }
  if (!gift->isNotADS && Press(gift->TakeRewardButton.Get())) ++gifts_;
}

// Stages in order of urgency: reward popup, visit under way, next visit. Each returns, so a
// waiting popup holds back the rest.
void OfferPlayer::PlayObjects() {
  engine::Scene& scene = runtime_.GetScene();
  game::GameData* data = scene.FindObjectOfType<game::GameData>();
  engine::GameObject* ship = data ? data->character.Get() : nullptr;
  if (!ship || !ship->ActiveInHierarchy()) return;
  const float now = runtime_.Clock().Time();

  // A reward popup waits: claim it.
  if (auto* popup = scene.FindObjectOfType<game::InterractionObjectActionPopup>()) {
    if (!popup->closeButtons.empty() && Press(popup->closeButtons.front().Get())) {
      ++rewarded_;
      Report("claimed the reward of " + lastChoiceAt_ + "; wallet " + WalletText());
    }
    return;
  }
  game::FlowingObjectInteraction* object = visiting_.Get();
  if (object) {
    auto* dialog = scene.FindObjectOfType<game::ObjectInteractionDialogUI>(true);
    if (dialog && dialog->IsOpen()) {
      const auto& buttons = dialog->Buttons();
      if (buttons.empty()) return;
      // Plain and advert-paid choices in turn.
      const size_t pick = static_cast<size_t>(choiceCount_++) % buttons.size();
      // The counter is shared by all objects: with two buttons, successive dialogs take 0, 1, 0,
      // 1.
      game::FolowingObjectnteractionButton* choice = buttons[pick].Get();
      // Kept apart from the visit, which ends below, because the reward popup is claimed later and
      // its report needs the id.
      lastChoiceAt_ = object->data.id;
      if (choice && Press(choice->button.Get()))
        Report("at " + object->data.id + " took \"" + choice->buttonTxt + "\"");
      // The visit ends even if the press was refused; the object comes up again on a later round.
      visiting_.Reset();
      return;
    }
    game::ObjectInteractionUI* floating = object->Button();
    if (floating && floating->gameObject().ActiveInHierarchy()) {
      // The ship was put here, and the camera may still be on its way: the button is up, so
      // its own handler is the tap.
      if (engine::Button* button = floating->button.Get()) button->OnClick();
      return;
    }
    // A visit begun at 10.0 s with no dialog or button is dropped just after 13.0 s, and the next
    // may start at 14.0 s.
    if (now - visitStarted_ > kButtonWaitSeconds) visiting_.Reset();  // nothing to do there now
    return;
  }
  // Counted from the start of the previous visit, so after a long dialog the next one follows at
  // once.
  if (now - lastVisit_ < kVisitEverySeconds) return;
  std::vector<game::FlowingObjectInteraction*> objects =
      scene.FindObjectsOfType<game::FlowingObjectInteraction>();
  // Also keeps the modulo below from dividing by zero.
  if (objects.empty()) return;
  game::FlowingObjectInteraction* next =
      objects[static_cast<size_t>(nextObject_++) % objects.size()];
  lastVisit_ = now;
  // Objects that are not ready yet may still wake up on the visit (entered once).
  visiting_ = next;
  visitStarted_ = now;
  ship->transform().SetPosition(next->transform().Position() + engine::Vector3{0, 0, -8});
}

void OfferPlayer::PlayChest() {
  const float now = runtime_.Clock().Time();
  if (now - lastChest_ < kChestEverySeconds) return;
  // Set before the checks, so a look that finds no chest also waits the full interval.
  lastChest_ = now;
  auto* chest = runtime_.GetScene().FindObjectOfType<game::ShipUpdrageCoinsOffer>(true);
  if (!chest || chest->isNotADS || chest->currentCap <= 0) return;
  engine::Button* button = chest->buttonAD.Get();
  if (!button) return;
  // Read before the tap, as the handler may change the wallet; the remaining count is read after
  // it.
  const std::string before = WalletText();
  // The shipyard's panel may be closed; the tap is the chest button's own handler.
  button->OnClick();
  ++chests_;
  Report("opened a coin chest (" + std::to_string(chest->currentCap) + " left); wallet " + before +
         " before the advert");
}

}  // namespace app
