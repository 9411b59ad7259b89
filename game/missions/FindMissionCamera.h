#pragma once
// Missions: the mission camera. The find button of a build or kill mission enables it on a
// target; a high-priority virtual camera on the same object then flies the view there. It ends
// (the game camera takes over again) on any new press, or after the target has been in view for
// `delayCameraTime` seconds. A target beyond the lighthouse's range also shows the warning that
// the lighthouse needs upgrading.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class VirtualCamera;
}  // namespace engine

namespace game {

class FindMissionCamera : public engine::Component {
 public:
  /// Seconds the target stays in view before the camera ends itself.
  float delayCameraTime = 2.5f;
  /// Seconds the target has been in view.
  float timer = 0.0f;

  /// The followed target, or nullptr.
  engine::GameObject* Target() const;
  /// True when the ray from the main camera along this camera's forward axis meets the target
  /// (a target without a collider counts when its centre is in the middle of the screen).
  bool IsTargetInView() const;

  /// Enables the scene's mission camera (GameData.missionCamera) following `target`.
  static void FlyTo(engine::GameObject* target);
  /// Clears the scene's mission camera's target.
  static void ClearTarget();
  /// The sailing range the lighthouse has opened: the ship's range from the island, or no limit
  /// without a ship.
  static float LighthouseRange();
  /// The player's ship position (the island's centre without a ship).
  static engine::Vector3 ShipPosition();

  void Fields(engine::FieldVisitor& v) override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::VirtualCamera* Camera() const;
  static bool PressedThisFrame();

  bool warned_ = false;
};

}  // namespace game
