#pragma once
// Crew: the bank's buying screen for one chest type: one chest, or several at once (ten, or as
// many as the balance pays), in keys or, when keys fall short, crystals. A purchase takes the
// price, collects the drawn pirates and shows them in the result popup.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/crew/BankChestData.h"
#include "game/crew/BankOffer.h"
#include "game/ui/BasePopup.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class BankOpenChestPopup : public BasePopup {
 public:
  engine::Ref<engine::Text> header;
  engine::Ref<engine::Image> chestPicture;
  engine::Ref<engine::Text> keyBalanceText;
  engine::Ref<engine::Button> singleButton;
  engine::Ref<engine::Text> singleLabel;
  engine::Ref<engine::Text> singlePriceText;
  engine::Ref<engine::Image> singleCurrencyIcon;
  engine::Ref<engine::Button> severalButton;
  engine::Ref<engine::Text> severalLabel;
  engine::Ref<engine::Text> severalPriceText;
  engine::Ref<engine::Image> severalCurrencyIcon;
  engine::Ref<engine::Toggle> tenToggle;
  engine::Ref<engine::Toggle> maxToggle;
  engine::Ref<engine::Text> tenLabel;
  engine::Ref<engine::Text> maxLabel;

  /// The chest type and offer worked out by the last Init.
  BankChestType chestType = BankChestType::Chest;
  BankOffer offer;

  /// Works out the offer for `type` and fills the screen.
  void Init(BankChestType type);
  /// Buys and opens `count` chests; false (nothing taken) when the balance falls short or the
  /// chest cannot be drawn from.
  bool OpenChests(int count);

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;

 private:
  void Fill();
  engine::EventToken singleToken_, severalToken_, tenToken_, maxToken_;
};

}  // namespace game
