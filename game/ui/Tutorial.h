#pragma once
// The "drag to move" hint: shown once the player has not steered for a while, hidden again as
// soon as the joystick is held. The idle timer is shared (static) so the gunnery, the side boxes
// and the mission celebration can reset it from anywhere.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/ship/MovementJoystick.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Tutorial : public engine::Component {
 public:
  /// Seconds without steering, grown by the frame time; set to 0 to restart the wait.
  static inline float nonAction = 0.0f;
  /// Idle seconds after which the hint shows.
  static constexpr float kIdleSeconds = 10.0f;
  /// Localisation key of the hint text.
  static constexpr const char* kHintKey = "tutorial_drag_to_move";

  /// The hint shown and hidden (a child, so this component keeps counting while it is hidden).
  engine::Ref<engine::GameObject> hint;
  /// The hint's label; set to the localised text on creation.
  engine::Ref<engine::Text> hintText;

  /// True while the hint is shown.
  bool IsHintShown() const;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

 private:
  void SetHintShown(bool shown);

  MovementJoystick joystick_;
};

}  // namespace game
