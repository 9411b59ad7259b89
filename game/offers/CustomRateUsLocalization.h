#pragma once
// Offers: the rating popup's texts, set from the localisation table on creation.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class CustomRateUsLocalization : public engine::Component {
 public:
  engine::Ref<engine::Text> headerTxt;
  engine::Ref<engine::Text> buttonTxt;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
};

}  // namespace game
