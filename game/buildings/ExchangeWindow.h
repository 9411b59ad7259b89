#pragma once
// The marketplace's window: three deals (one barrel, a batch, every barrel held) with the gold
// each pays; a deal's button takes presses only while the hold can pay for it.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/buildings/PressableLook.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class ExchangeResources;

class ExchangeWindow : public engine::Component {
 public:
  engine::Ref<engine::Text> header;
  engine::Ref<engine::Text> allTxt;
  engine::Ref<engine::Text> minCurrentBarrel;
  engine::Ref<engine::Text> minFinalGold;
  engine::Ref<engine::Text> midCurrentBarrel;
  engine::Ref<engine::Text> midFinalGold;
  engine::Ref<engine::Text> allFinalGold;
  engine::Ref<engine::Button> minExchengeButton;
  engine::Ref<engine::Button> midExchengeButton;
  engine::Ref<engine::Button> allExchengeButton;
  engine::Ref<engine::Button> closeButton;
  /// The exchange (on this window's object when not set).
  engine::Ref<ExchangeResources> exchange;

  /// Buttons and labels for the barrels held now.
  void UpdateUI();
  void IsActivedSlots();
  void MinExchanged();
  void MidExchanged();
  void AllExchanged();

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override { UpdateUI(); }

 private:
  ExchangeResources* Exchange() const;

  PressableLook minLook_;
  PressableLook midLook_;
  PressableLook allLook_;
};

}  // namespace game
