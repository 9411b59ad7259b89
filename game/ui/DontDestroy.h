#pragma once
// Keeps its object (moved to the root when it is a child) alive across every later scene load.

#include "engine/scene/Component.h"

namespace game {

class DontDestroy : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace game
