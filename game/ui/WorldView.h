#pragma once
// What the world labels share each frame: the main camera and its view-volume planes, taken from
// GameData (which computes the planes once a frame) so each label does not redo that work.

#include <array>
#include <span>

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace game {

class GameData;

class WorldView {
 public:
  /// GameData's main camera, else the scene's main camera; nullptr without one.
  engine::Camera* MainCamera(engine::Scene& scene);
  /// True when the box meets the view volume: GameData's planes of this frame, or the camera's
  /// own planes before GameData has computed any. False without a camera.
  bool IsVisible(engine::Scene& scene, const engine::Bounds& box);

 private:
  GameData* Data(engine::Scene& scene);

  engine::Ref<GameData> data_;
  std::array<engine::Plane, 6> scratch_;
};

}  // namespace game
