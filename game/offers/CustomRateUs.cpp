/*
 * Drives the rating popup from creation to its own destruction. Awake locks the rate button, hides
 * the close button and connects the listeners; FixedUpdate counts the time until closing is
 * offered. Choosing a star unlocks the rate button, and ClosePopUp gives control back to the game
 * and destroys the object.
 */
#include "game/offers/CustomRateUs.h"

#include "engine/input/Joystick.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/missions/Missions.h"

namespace game {

void CustomRateUs::Fields(engine::FieldVisitor& v) {
  v.Field("stars", stars);
  v.Field("grayStar", grayStar);
  v.Field("yellowStar", yellowStar);
  v.Field("Close", Close);
  v.Field("RateUsButton", RateUsButton);
  v.Field("PopupUpgradeShip", PopupUpgradeShip);
  v.Field("storeUrl", storeUrl);
}

void CustomRateUs::Awake() {
  for (size_t i = 0; i < stars.size(); ++i) {
    engine::Button* star = stars[i].Get();
    const int index = static_cast<int>(i);
    // A missing star still gets an empty token, keeping starTokens_ in step with stars for
    // OnDestroy.
    starTokens_.push_back(star ? star->AddListener([this, index] { ChangeSrite(index); })
                               : engine::EventToken{});
  }
  if (engine::Button* b = RateUsButton.Get()) {
    SetRateUsable(false);
    rateToken_ = b->AddListener([this] { RateUs(); });
  }
  if (engine::Button* b = Close.Get()) {
    b->gameObject().SetActive(false);
    closeToken_ = b->AddListener([this] { ClosePopUp(); });
  }
  if (engine::GameObject* other = PopupUpgradeShip.Get()) other->SetActive(false);
}

void CustomRateUs::OnDestroy() {
  for (size_t i = 0; i < stars.size() && i < starTokens_.size(); ++i)
    if (engine::Button* star = stars[i].Get()) star->RemoveListener(starTokens_[i]);
  if (engine::Button* b = RateUsButton.Get()) b->RemoveListener(rateToken_);
  if (engine::Button* b = Close.Get()) b->RemoveListener(closeToken_);
}

void CustomRateUs::FixedUpdate() {
  timeCloseButton += runtime().Clock().FixedDeltaTime();
  engine::Button* close = Close.Get();
  // The delay must be exceeded, not just reached. The ActiveSelf test keeps later steps from
  // activating the button again.
  if (close && timeCloseButton > kCloseButtonDelay && !close->gameObject().ActiveSelf())
    close->gameObject().SetActive(true);
}

void CustomRateUs::ChangeSrite(int count) {
  SetRateUsable(true);
  for (size_t i = 0; i < stars.size(); ++i) {
    engine::Button* star = stars[i].Get();
    engine::Image* image = star ? star->gameObject().GetComponent<engine::Image>() : nullptr;
    // Choosing index 2 turns stars 0, 1 and 2 yellow and the rest grey, so a lower choice later
    // also takes stars back.
    if (image) image->SetSprite(static_cast<int>(i) <= count ? yellowStar : grayStar);
  }
}

void CustomRateUs::SetRateUsable(bool usable) {
  engine::Button* button = RateUsButton.Get();
  if (!button) return;
  // The flag blocks or allows the press and the colour below shows it, so both are set here
  // together.
  button->interactable = usable;
  // Grey until a star is chosen, so the player sees what to do first.
  if (engine::Image* image = button->gameObject().GetComponent<engine::Image>())
    image->color = usable ? kRateColor : kRateLockedColor;
}

void CustomRateUs::RateUs() {
  engine::Application::Current().OpenURL(storeUrl);
}

void CustomRateUs::ClosePopUp() {
  // Lets the closing steps run once, even if another press arrives before the object is gone.
  if (closed_) return;
  closed_ = true;
  // Awake hid this object already; hiding it again covers the case where it was shown while the
  // popup was open.
  if (engine::GameObject* other = PopupUpgradeShip.Get()) other->SetActive(false);
  if (GameData* data = runtime().GetScene().FindObjectOfType<GameData>())
    data->SwithActiveGUI(true);
  if (engine::Joystick* stick = joystick_.Get()) stick->SetEnabled(true);
  // Comes last, because the steps above still use this component's members.
  scene().Destroy(gameObject());
}

}  // namespace game
