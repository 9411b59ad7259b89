#pragma once
// The on-screen joystick named "Movement" that steers the ship, looked up once and again only
// after it went away, so per-frame reads stay cheap.

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/input/Joystick.h"

namespace game {

class MovementJoystick {
 public:
  static constexpr std::string_view kName = "Movement";

  /// The joystick, or nullptr when the scene has none.
  engine::Joystick* Get() {
    if (engine::Joystick* live = cached_.Get()) return live;
    cached_ = engine::Joystick::Find(kName);
    return cached_.Get();
  }
  /// True while the joystick is held (false without one).
  bool IsHeld() {
    engine::Joystick* joystick = Get();
    return joystick && joystick->IsHeld();
  }

 private:
  engine::Ref<engine::Joystick> cached_;
};

}  // namespace game
