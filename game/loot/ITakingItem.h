#pragma once
// Loot: the base of every pick-up (coins, barrels, lost cargo). The ship's cargo hold hands each
// touch of its volume to the pick-up on the touching object, which decides everything else
// (whether the hold has room, what the wallet gets, removing itself).

#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace game {

class ITakingItem : public engine::Component {
 public:
  /// The ship's hold touched this pick-up; `other` is the pick-up's collider that entered it.
  virtual void TakingItem(engine::Collider& other) = 0;
};

}  // namespace game
