#pragma once
// The name and description of one buff row in the academy popup, set from its kind on creation.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/BuffType.h"

namespace engine {
class Text;
}

namespace game {

class AcademyPopupLocalization : public engine::Component {
 public:
  BuffType buffType = BuffType::None;
  engine::Ref<engine::Text> buffNameTxt;
  engine::Ref<engine::Text> buffDescription;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
};

}  // namespace game
