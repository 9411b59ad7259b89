#pragma once
// Missions: the celebration when an island's last mission is done. The map button starts it as
// it accents itself; it rains until the screen is pressed, and switching it off lets the ship
// sail again (the island's end stops it).

#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/ship/MovementJoystick.h"

namespace engine {
class GameObject;
}

namespace game {

class ConfettiEffects : public engine::Component {
 public:
  /// The three looks and which of them play.
  engine::Ref<engine::GameObject> rain;
  std::vector<engine::Ref<engine::GameObject>> bombs;
  std::vector<engine::Ref<engine::GameObject>> fountains;
  bool isTypeRain = true;
  bool isTypeBomb = false;
  bool isTypeFountain = false;
  /// Canvas units per second at which the rain's pieces fall, and the height they wrap over.
  float fallSpeed = 420.0f;
  float wrapHeight = 2200.0f;

  /// Shows the switched-on looks.
  void ActivatingConfetti();
  /// Hides them; on a done island the ship may sail again.
  void SwitchOffConfetti();
  /// True while any look is shown.
  bool IsPlaying() const { return playing_; }

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;

  /// Name of the developer menu's object; while it exists a press does not end the confetti.
  static constexpr const char* kCheatBaseName = "CheatBase";

 private:
  void SetShown(bool shown);
  void Fall(float deltaTime);

  MovementJoystick joystick_;
  bool playing_ = false;
};

}  // namespace game
