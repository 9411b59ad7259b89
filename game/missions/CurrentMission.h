#pragma once
// Missions: a HUD marker of the live mission; it hides itself when enabled on a finished one.

#include "engine/scene/Component.h"

namespace game {

class CurrentMission : public engine::Component {
 public:
  void OnEnable() override;
};

}  // namespace game
