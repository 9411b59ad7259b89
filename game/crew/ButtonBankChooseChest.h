#pragma once
// Crew: a chest button of the bank's first screen: the key price with the key balance, or the
// crystal price when keys fall short; a tap opens the buying screen for its chest type.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/crew/BankChestData.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ButtonBankChooseChest : public engine::Component {
 public:
  BankChestType chestType = BankChestType::Chest;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::GameObject> keyIcon;
  engine::Ref<engine::GameObject> crystalIcon;

  /// Fills the price line from the balances.
  void Refresh();

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

 private:
  engine::EventToken clickToken_;
};

}  // namespace game
