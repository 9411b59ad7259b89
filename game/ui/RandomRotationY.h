#pragma once
// The same random turn about the vertical axis as RandomRotation, kept as its own type because
// content names both.

#include "engine/scene/Component.h"

namespace game {

class RandomRotationY : public engine::Component {
 public:
  /// Adds a turn of -180..180 degrees about the vertical axis.
  void Start() override;
};

}  // namespace game
