#pragma once
// One stat row of the ship-upgrade popup: level, current value, increase, experience, price and
// the buy button.

#include <optional>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/buildings/PressableLook.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class BoardShipPopupCell : public engine::Component {
 public:
  engine::Ref<engine::Text> currentValueText;
  engine::Ref<engine::Text> upValueText;
  engine::Ref<engine::Text> experienceValueText;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Button> buyButton;

  /// Shows a row: the live value; the increase, price, experience and level of the next row
  /// (all empty at the last row, which shows "max"); the button takes presses only when `gold`
  /// pays the price.
  void Show(int currentValue, std::optional<int> increase, std::optional<int> price,
            std::optional<int> experience, std::optional<int> level, int gold);

  void Fields(engine::FieldVisitor& v) override;

 private:
  PressableLook buyLook_;
};

}  // namespace game
