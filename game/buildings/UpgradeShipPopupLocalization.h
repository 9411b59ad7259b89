#pragma once
// The name label of one stat in the ship-upgrade popup, set from its stat kind on creation.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/ship/ShipParamentersType.h"

namespace engine {
class Text;
}

namespace game {

class UpgradeShipPopupLocalization : public engine::Component {
 public:
  engine::Ref<engine::Text> parameterName;
  ShipParamentersType paramentersType = ShipParamentersType::None;

  /// The localisation key of a stat's name; nullptr for kinds without one.
  static const char* Key(ShipParamentersType type);

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
};

}  // namespace game
