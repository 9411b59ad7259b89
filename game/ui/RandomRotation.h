#pragma once
// Turns its object about the vertical axis by a random angle when it starts, so repeated props
// (barrels, rocks, wrecks) do not all face the same way.

#include "engine/scene/Component.h"

namespace game {

class RandomRotation : public engine::Component {
 public:
  /// Adds a turn of -180..180 degrees about the vertical axis.
  void Start() override;
};

}  // namespace game
