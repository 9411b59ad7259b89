#pragma once
// Crew: opens the crew screen when the crew tab it sits on is pressed.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

class ButtonCrew : public engine::Component {
 public:
  void Awake() override;

 private:
  engine::EventToken clickToken_;
};

}  // namespace game
