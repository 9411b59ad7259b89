#pragma once
// Missions: one slot of the reward list, a currency icon and its amount.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/Currency.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class MissionRewardSlot : public engine::Component {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> amount;

  /// Shows `count` of `currency` with the currency's icon from the currency table.
  void Set(Currency currency, int count);

  void Fields(engine::FieldVisitor& v) override;
  /// Reusable as it is: what it shows is set again by Set.
  void ResetForReuse() {}
};

}  // namespace game
