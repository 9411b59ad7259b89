/*
 * Links a button to its GiftPopup controller, which does the work: a tap calls ShowRewardMain, and
 * each enable resets the timers before the kind is checked.
 */
#include "game/offers/GiftPopupOffer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/offers/GiftPopup.h"

namespace game {

void GiftPopupOffer::Fields(engine::FieldVisitor& v) {
  v.Field("gift", gift);
  v.Field("button", button);
}

void GiftPopupOffer::Awake() {
  if (!button) button = GetComponent<engine::Button>();
  if (engine::Button* target = button.Get())
    clickToken_ = target->AddListener([this] {
      if (GiftPopup* controller = gift.Get()) controller->ShowRewardMain();
    });
}

void GiftPopupOffer::OnEnable() {
  if (GiftPopup* controller = gift.Get()) {
    controller->ResetTimers();
    controller->CheckTypeReward();
  }
  // Raised even when no controller is set, so listeners can't take a drawn offer for granted.
  OnGiftPopupOfferOpened.Raise();
}

void GiftPopupOffer::OnDestroy() {
  if (engine::Button* target = button.Get()) target->RemoveListener(clickToken_);
}

}  // namespace game
