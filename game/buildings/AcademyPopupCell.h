#pragma once
// One buff row of the academy popup: the value in force, the next level's increase and price.

#include <optional>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class AcademyPopupCell : public engine::Component {
 public:
  engine::Ref<engine::Text> valueText;
  engine::Ref<engine::Text> upValueText;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Button> buyButton;

  /// Percent texts: the current value (none: only "%"), the increase (none: hidden) and the
  /// price (none: "max").
  void Show(std::optional<int> valuePercent, std::optional<float> increasePercent,
            std::optional<int> price);

  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
