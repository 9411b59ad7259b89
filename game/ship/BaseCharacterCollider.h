#pragma once
// Player ship: marks the hull volume that enemy projectiles, the shark's detection zone and the
// kraken's tentacles react to. Carries no data.

#include "engine/scene/Component.h"

namespace game {

class BaseCharacterCollider : public engine::Component {
 public:
  /// Reusable as it is: it has no state.
  void ResetForReuse() {}
};

}  // namespace game
