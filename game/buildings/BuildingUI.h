#pragma once
// A building's panel: the build/upgrade button with its barrel price, shown while the ship is in
// the building's zone. Touching the joystick away from the zone, or the ship sinking, closes it.

#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/ship/MovementJoystick.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class BuildingBase;

class BuildingUI : public engine::Component {
 public:
  /// Barrels for the next level (set by the building kind).
  int buildPrice = 0;
  /// Not read.
  int updatePrice = 0;
  /// The owner.
  engine::Ref<BuildingBase> building;
  /// The build/upgrade button (a Button on it); its press calls the owner's Upgrade().
  engine::Ref<engine::GameObject> UpgradeButton;
  /// A second button the shipyard, marketplace and brothel drop.
  engine::Ref<engine::GameObject> ActionButton;
  /// Shown while the building is not available.
  engine::Ref<engine::GameObject> NotAvailableImage;
  /// Price icons.
  engine::Ref<engine::GameObject> BarrelImage;
  engine::Ref<engine::GameObject> CoinImage;
  /// Price labels.
  engine::Ref<engine::Text> buildPriceText;
  engine::Ref<engine::Text> updatePriceText;
  /// The sprite and tint of a disabled button.
  std::string grayButton = "button";
  engine::Color grayColor{0.45f, 0.45f, 0.45f, 1.0f};
  /// Hide the panel when it is created.
  bool hideOnCreate = true;
  /// The ship is in the building's zone.
  bool isCharacterInsidePlaceholder = false;
  /// The button's label.
  engine::Ref<engine::Text> upgradeButtonTxt;
  /// The building's name over the panel (optional).
  engine::Ref<engine::Text> nameText;

  /// Shows the "not available" image and the button as the status says; the panel is shown
  /// when either is.
  void Show();
  void Hide();
  /// Hides the panel (the ship sank).
  void HideUI() { Hide(); }
  void ShowNotAvailableImage(bool shown);
  void ShowUpgradeButton(bool shown);
  bool IsShown() const;
  /// Hides the upgrade (action) button and drops it from the panel for the rest of the scene.
  void DropUpgradeButton();
  void DropActionButton();
  /// The last-level look: "max" on the button, no presses, the barrel icon hidden, and the grey
  /// sprite when `graySprite`.
  void SetMaxLevelLook(bool graySprite);
  /// The button reads "Upgrade".
  void SetUpgradeLabel();
  /// Sets buildPrice and its label.
  void SetBuildPrice(int price);

  void Fields(engine::FieldVisitor& v) override;
  /// A reused panel starts outside the zone, with no button wired and no subscription.
  void ResetForReuse();
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetLabel(const char* key);
  bool IsLighthouse() const;

  MovementJoystick joystick_;
  engine::Subscription dieHide_;
  engine::EventToken clickToken_;
  engine::Ref<engine::Button> wiredButton_;
};

}  // namespace game
