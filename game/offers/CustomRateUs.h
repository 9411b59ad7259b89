#pragma once
// Offers: the game's own five-star rating popup, shown once early on the first island by the
// missions panel. Choosing stars enables the rate button, which opens the game's store page; the
// close button appears after 3 seconds. While it is open the interface and the joystick are off.

#include <string>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/ship/MovementJoystick.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class CustomRateUs : public engine::Component {
 public:
  /// The five star buttons, index 0 to 4 (each with an Image on its object).
  std::vector<engine::Ref<engine::Button>> stars;
  /// Star sprites.
  std::string grayStar = "star_gray";
  std::string yellowStar = "star_yellow";
  engine::Ref<engine::Button> Close;
  engine::Ref<engine::Button> RateUsButton;
  /// Hidden while the popup lives; may be none.
  engine::Ref<engine::GameObject> PopupUpgradeShip;
  /// Seconds since the popup opened.
  float timeCloseButton = 0.0f;
  /// The store link the rate button opens (the publishing account's application id).
  std::string storeUrl = "market://details?id=com.sevenisles.game";

  /// Seconds before the close button shows.
  static constexpr float kCloseButtonDelay = 3.0f;
  /// The rate button's colour when usable and before a star is chosen.
  static constexpr engine::Color kRateColor{0.35f, 0.75f, 0.4f, 1.0f};
  static constexpr engine::Color kRateLockedColor{0.42f, 0.45f, 0.5f, 1.0f};

  /// Bound to star `count`: enables the rate button and colours stars 0..count.
  void ChangeSrite(int count);
  /// Opens the store page; the popup stays open and the rating goes nowhere.
  void RateUs();
  /// Closes the popup: the interface and the joystick come back.
  void ClosePopUp();

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void SetRateUsable(bool usable);

  std::vector<engine::EventToken> starTokens_;
  engine::EventToken rateToken_, closeToken_;
  MovementJoystick joystick_;
  bool closed_ = false;
};

}  // namespace game
